#include "app/TemplateLibrary.h"

#include "app/HnSettingListView.h"
#include "app/WindowTextTemplates.h"
#include "canvas/WqWatermarkView.h"
#include "design/DesignFileThread.h"
#include "platform/Localization.h"
#include "platform/MainThread.h"
#include "store/TemplateStore.h"

#include <QThreadPool>

#include <memory>

TemplateLibrary::TemplateLibrary(QWidget *window, std::function<WqWatermarkView *()> designCanvas)
    : QObject(window), m_window(window), m_designCanvas(std::move(designCanvas))
{
}

// The library window lists this object as its delegate, so it goes first.
TemplateLibrary::~TemplateLibrary()
{
    delete m_windowTextTemplates;
}

// The canvas reports every save it finishes; this one waits for its own design's.
void TemplateLibrary::saveProjectAsTemplate()
{
    WqWatermarkView *canvas = m_designCanvas();
    if (canvas == nullptr) {
        showTextTemplateLibWindow();
        return;
    }
    const QString settingId = canvas->saveViewsToDictSetting();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(canvas, &WqWatermarkView::designSaved, this,
                          [this, connection, settingId](const QString &savedId, bool saved) {
                              if (savedId != settingId)
                                  return;
                              disconnect(*connection);
                              designSaved(saved);
                          });
}

void TemplateLibrary::designSaved(bool saved)
{
    showTextTemplateLibWindow();
    if (!saved)
        report(Localization::text("The design could not be saved as a template."));
}

void TemplateLibrary::report(const QString &message)
{
    if (m_windowTextTemplates != nullptr)
        m_windowTextTemplates->showFailure(message);
    Q_EMIT failed(message);
}

void TemplateLibrary::showTextTemplateLibWindow()
{
    if (m_windowTextTemplates == nullptr)
        m_windowTextTemplates = new WindowTextTemplates(m_window);
    m_windowTextTemplates->showWindow();
    m_windowTextTemplates->loadSettings();
    m_windowTextTemplates->viewSettingList()->setDelegate(this);
}

// The row may show a design that another program, or another window, has deleted since
// the listing: its texts and pictures are gone, and applying it would replace the
// canvas's objects by empty ones. The look runs on the design file thread, before the
// canvas reads the design's files there. The library window stays open.
void TemplateLibrary::HnSettingListViewDelegateDelegateApplySetting(const QVariantMap &design)
{
    if (m_designCanvas() == nullptr)
        return;
    const quint64 request = ++m_applyRequest;
    const QPointer<TemplateLibrary> library(this);
    const QString folder = design.value(QStringLiteral("SettingId")).toString();
    DesignFileThread::pool()->start([library, request, design, folder] {
        const bool found = TemplateStore::loadWatermarkSetting(folder).has_value();
        MainThread::runAsync([library, request, design, found] {
            if (library != nullptr)
                library->applyFoundDesign(request, design, found);
        });
    });
}

// The canvas may have gone with its cell meanwhile; it is asked for again.
void TemplateLibrary::applyFoundDesign(quint64 request, const QVariantMap &design, bool found)
{
    if (request != m_applyRequest)
        return;
    if (!found) {
        report(Localization::text("The template could not be read; it may have been deleted."));
        return;
    }
    WqWatermarkView *canvas = m_designCanvas();
    if (canvas == nullptr)
        return;
    connect(
        canvas, &WqWatermarkView::designRestored, this,
        [this, request] {
            if (request == m_applyRequest)
                Q_EMIT applied();
        },
        Qt::SingleShotConnection);
    canvas->restoreViewsFromDict(design);
}
