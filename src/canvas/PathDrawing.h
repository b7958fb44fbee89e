#pragma once

// The line width that outlines drawn without a width of their own use. Drop-target
// highlights set it and it stays in force for every later outline, in every view.
class PathDrawing
{
public:
    PathDrawing() = delete;

    static double defaultLineWidth();
    static void setDefaultLineWidth(double width);
};
