/*
 * Configures a horizontal splitter whose columns resize live during a drag.
 */
#include "framework/widgets/VoSplitView.h"

VoSplitView::VoSplitView(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setHandleWidth(1);
    setChildrenCollapsible(false);
    setOpaqueResize(true);
}
