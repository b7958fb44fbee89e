#pragma once

#include <QPoint>
#include <QtGlobal>

// Counts presses into double and triple clicks: a press that follows the previous one
// within the desktop's double-click interval and distance counts one more, any other
// press counts 1. It goes by the events' own time stamps, not the clock.
class ClickCounter
{
public:
    // The count of this press.
    int press(quint64 timestamp, const QPoint &screenPos);

private:
    quint64 m_lastTimestamp = 0;
    QPoint m_lastPos;
    int m_count = 0;
};
