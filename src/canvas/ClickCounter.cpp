/*
 * Compares each press with the stored time, place and count of the previous one, then stores its
 * own.
 */
#include "canvas/ClickCounter.h"

#include <QGuiApplication>
#include <QStyleHints>

int ClickCounter::press(quint64 timestamp, const QPoint &screenPos)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    // Checking the order first keeps the unsigned subtraction from wrapping.
    const bool follows = m_count > 0 && timestamp >= m_lastTimestamp
        && timestamp - m_lastTimestamp <= quint64(hints->mouseDoubleClickInterval())
        && (screenPos - m_lastPos).manhattanLength() <= hints->mouseDoubleClickDistance();
    m_count = follows ? m_count + 1 : 1;
    m_lastTimestamp = timestamp;
    m_lastPos = screenPos;
    return m_count;
}
