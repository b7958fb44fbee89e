#pragma once

#include <QLoggingCategory>

// The program's one logging category; enable debug lines with
// QT_LOGGING_RULES="orvalen.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcOrvalen)
