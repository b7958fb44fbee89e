/*
 * Changes only the accept button's text; QFileDialog does the rest.
 */
#include "controls/VoOpenPanel.h"

#include "platform/Localization.h"

VoOpenPanel::VoOpenPanel(QWidget *parent) : QFileDialog(parent)
{
    setLabelText(QFileDialog::Accept, Localization::text("Save"));
}
