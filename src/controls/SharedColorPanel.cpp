#include "controls/SharedColorPanel.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>

namespace {

SharedColorPanel *sharedPanel = nullptr;

} // namespace

SharedColorPanel &SharedColorPanel::shared()
{
    if (sharedPanel == nullptr) {
        sharedPanel = new SharedColorPanel();
        // Post routines run at the start of the application's destructor, while widgets
        // can still be deleted.
        qAddPostRoutine(&SharedColorPanel::destroyShared);
    }
    return *sharedPanel;
}

void SharedColorPanel::destroyShared()
{
    delete sharedPanel;
    sharedPanel = nullptr;
}

SharedColorPanel::~SharedColorPanel()
{
    delete m_dialog;
}

QColorDialog *SharedColorPanel::dialog()
{
    if (m_dialog == nullptr)
        createDialog();
    return m_dialog;
}

void SharedColorPanel::createDialog()
{
    // A live panel like the desktop's colour panels: every pick applies at once, so it
    // has no OK or Cancel, and it is the same dialog on every desktop.
    m_dialog = new QColorDialog();
    m_dialog->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::NoButtons
                         | QColorDialog::DontUseNativeDialog);
    m_dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    m_dialog->installEventFilter(this);
    const QList<QWidget *> parts = m_dialog->findChildren<QWidget *>();
    for (QWidget *part : parts)
        part->installEventFilter(this);
    connect(m_dialog, &QColorDialog::currentColorChanged, this, &SharedColorPanel::colorPicked);
}

void SharedColorPanel::open(QObject *target, const std::optional<RgbaColor> &color, Receiver receiver)
{
    QColorDialog *panel = dialog();
    if (color) {
        m_settingColor = true;
        panel->setCurrentColor(color->toQColor());
        m_settingColor = false;
    }
    setTarget(target, std::move(receiver));
    panel->show();
    panel->raise();
}

void SharedColorPanel::release(const QObject *target)
{
    if (target != nullptr && serves(target))
        setTarget(nullptr, Receiver());
}

void SharedColorPanel::close(const QObject *target)
{
    if (target == nullptr || !serves(target))
        return;
    setTarget(nullptr, Receiver());
    m_dialog->hide();
}

bool SharedColorPanel::serves(const QObject *target) const
{
    return target != nullptr && m_target == target;
}

bool SharedColorPanel::isOpen() const
{
    return m_dialog != nullptr && m_dialog->isVisible();
}

RgbaColor SharedColorPanel::color() const
{
    return m_dialog != nullptr ? RgbaColor::fromQColor(m_dialog->currentColor()) : RgbaColor();
}

void SharedColorPanel::setTarget(QObject *target, Receiver receiver)
{
    const bool changed = m_target != target;
    disconnect(m_targetDestroyed);
    m_target = target;
    m_receiver = std::move(receiver);
    if (target != nullptr)
        m_targetDestroyed = connect(target, &QObject::destroyed, this, &SharedColorPanel::targetDestroyed);
    if (changed)
        Q_EMIT targetChanged(target);
}

// The guarded pointer is already empty here, so the change is announced without comparing.
void SharedColorPanel::targetDestroyed()
{
    disconnect(m_targetDestroyed);
    m_receiver = Receiver();
    Q_EMIT targetChanged(nullptr);
}

bool SharedColorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dialog && event->type() == QEvent::Hide)
        setTarget(nullptr, Receiver());
    else
        trackInput(event);
    return QObject::eventFilter(watched, event);
}

// The dialog reports a pick while it handles the input that made it, so the input seen
// last tells which event a pick came with. Only the first pick of a press counts as the
// press; a release after picks reports the colour once more, the way a desktop colour
// panel sends its final value with the release.
void SharedColorPanel::trackInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const bool left = static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
        m_leftButtonDown = left;
        m_changedSincePress = false;
        m_currentEvent = left ? CurrentMouseEvent::LeftMouseDown : CurrentMouseEvent::Other;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_leftButtonDown && static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_leftButtonDown = false;
            if (m_changedSincePress)
                deliver(color(), CurrentMouseEvent::LeftMouseUp);
        }
        m_currentEvent = CurrentMouseEvent::Other;
        break;
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        m_currentEvent = CurrentMouseEvent::Other;
        break;
    default:
        break;
    }
}

void SharedColorPanel::colorPicked(const QColor &color)
{
    if (m_settingColor)
        return;
    const CurrentMouseEvent event = m_currentEvent;
    m_currentEvent = CurrentMouseEvent::Other;
    m_changedSincePress = m_changedSincePress || m_leftButtonDown;
    deliver(RgbaColor::fromQColor(color), event);
}

void SharedColorPanel::deliver(const RgbaColor &color, CurrentMouseEvent event)
{
    // A receiver may open the panel for another target while it runs.
    const Receiver receiver = m_receiver;
    if (m_target != nullptr && receiver)
        receiver(color, event);
}
