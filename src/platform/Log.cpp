/*
 * Defines the logging category; debug messages stay off until enabled.
 */
#include "platform/Log.h"

Q_LOGGING_CATEGORY(lcOrvalen, "orvalen", QtInfoMsg)
