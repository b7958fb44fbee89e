/*
 * Makes an empty widget and passes its parent to QWidget.
 */
#include "app/VCOutputSetting.h"

VCOutputSetting::VCOutputSetting(QWidget *parent) : QWidget(parent)
{
}
