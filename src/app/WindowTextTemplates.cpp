#include "app/WindowTextTemplates.h"

#include "app/DarkAppearance.h"
#include "app/HnSettingListView.h"
#include "controls/LayerBorderWidget.h"
#include "controls/WidgetFrame.h"
#include "design/DesignFileThread.h"
#include "platform/Localization.h"
#include "platform/MainThread.h"
#include "store/TemplateStore.h"

#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>

namespace {

constexpr int kInitialWidth = 600;
constexpr int kInitialHeight = 400;

} // namespace

WindowTextTemplates::WindowTextTemplates(QWidget *parent) : QWidget(parent, Qt::Window)
{
    windowDidLoad();
}

void WindowTextTemplates::windowDidLoad()
{
    setWindowTitle(Localization::text("Templates"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kInitialWidth, kInitialHeight);
    DarkAppearance::setBlackBackground(this);
    new LayerBorderWidget(this, RgbaColor(0.5, 0.5, 0.5, 1.0), 1.0);
    initSubView();
}

void WindowTextTemplates::initSubView()
{
    if (m_viewSettingList == nullptr) {
        m_viewSettingList = new HnSettingListView(this);
        m_viewSettingList->setColorTextFileName(RgbaColor::lightGray());
        connect(m_viewSettingList, &HnSettingListView::storeChanged, this, &WindowTextTemplates::listAgainIfLoading);
        connect(m_viewSettingList, &HnSettingListView::failed, this, &WindowTextTemplates::showFailure);
    }
    WidgetFrame::setFrame(m_viewSettingList, QRectF(0, 0, width(), height()));
}

void WindowTextTemplates::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void WindowTextTemplates::showWindow()
{
    show();
    raise();
    activateWindow();
}

// The listing runs on the thread that writes the designs, after every save asked for
// before it, so a design just saved is in it.
void WindowTextTemplates::loadSettings()
{
    const quint64 request = ++m_loadRequest;
    m_loading = true;
    const QPointer<WindowTextTemplates> window(this);
    const QString folder = TemplateStore::settingsFolderName();
    DesignFileThread::pool()->start([window, request, folder] {
        const QList<StoredDesign> designs = TemplateStore::loadAllStoredDesigns(folder);
        MainThread::runAsync([window, request, designs] {
            if (window != nullptr)
                window->showSettings(request, designs);
        });
    });
}

// A name still being edited is stored first; when that asks for another listing, this
// one may not hold it and gives way.
void WindowTextTemplates::showSettings(quint64 request, const QList<StoredDesign> &designs)
{
    if (request != m_loadRequest)
        return;
    m_viewSettingList->finishEditing();
    if (request != m_loadRequest)
        return;
    m_loading = false;
    m_viewSettingList->setArrayRootExif(designs);
    Q_EMIT settingsLoaded();
}

// A listing under way may have read the store before the change.
void WindowTextTemplates::listAgainIfLoading()
{
    if (m_loading)
        loadSettings();
}

void WindowTextTemplates::showFailure(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
