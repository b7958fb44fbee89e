/*
 * Shows a panel in an active window and replaces field texts through simulated key presses.
 */
#include "support/PanelDriver.h"

#include <QLineEdit>
#include <QtTest>

bool PanelDriver::showActive(QWidget *panel, const QSize &size)
{
    panel->resize(size);
    panel->show();
    panel->activateWindow();
    return QTest::qWaitForWindowActive(panel);
}

void PanelDriver::type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // With everything selected, one Backspace empties the field, so an empty text also replaces
    // the old one.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
