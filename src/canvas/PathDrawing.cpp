/*
 * Holds one line width for the whole program, 1.0 until somebody sets another.
 */
#include "canvas/PathDrawing.h"

namespace {

double s_defaultLineWidth = 1.0;

} // namespace

double PathDrawing::defaultLineWidth()
{
    return s_defaultLineWidth;
}

void PathDrawing::setDefaultLineWidth(double width)
{
    s_defaultLineWidth = width;
}
