#pragma once

#include "controls/CurrentMouseEvent.h"
#include "platform/RgbaColor.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QColorDialog;

// The program's one colour panel: a single QColorDialog with alpha that every colour
// well, gradient tile and the text colour command share. It serves one target at a
// time, the one that opened it last; only that target hears the colours the user
// picks, each with the mouse event it came with. A target that is destroyed, or that
// the panel stops serving, hears nothing more; closing the panel on behalf of a target
// it no longer serves leaves it open for the one it serves.
class SharedColorPanel : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const RgbaColor &color, CurrentMouseEvent event)>;

    // Made on first use; the dialog goes away with the application.
    static SharedColorPanel &shared();

    // Makes the target the one the panel serves, shows the colour when one is given and
    // brings the panel to the front without taking the keyboard focus from the window
    // the user works in. Neither the target let go nor the new one hears the colour
    // that the panel is set to.
    void open(QObject *target, const std::optional<RgbaColor> &color, Receiver receiver);
    // Stops serving the target, if it is the one served; the panel stays open.
    void release(const QObject *target);
    // Hides the panel, but only while it serves the target.
    void close(const QObject *target);

    bool serves(const QObject *target) const;
    QObject *target() const { return m_target; }
    bool isOpen() const;
    RgbaColor color() const;
    // The dialog itself, made on first use.
    QColorDialog *dialog();

Q_SIGNALS:
    // The panel serves another target, or none.
    void targetChanged(QObject *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SharedColorPanel() = default;
    ~SharedColorPanel() override;

    static void destroyShared();
    void createDialog();
    void setTarget(QObject *target, Receiver receiver);
    void targetDestroyed();
    void colorPicked(const QColor &color);
    void trackInput(const QEvent *event);
    void deliver(const RgbaColor &color, CurrentMouseEvent event);

    QColorDialog *m_dialog = nullptr;
    QPointer<QObject> m_target;
    Receiver m_receiver;
    QMetaObject::Connection m_targetDestroyed;
    CurrentMouseEvent m_currentEvent = CurrentMouseEvent::Other;
    bool m_settingColor = false;
    bool m_leftButtonDown = false;
    bool m_changedSincePress = false;
};
