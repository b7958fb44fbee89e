#pragma once

class WindowMatrixDuplicateSetting;

// Told when Apply is clicked in the rows-and-columns window; reads the grid from it.
class WindowMatrixDuplicateSettingDelegate
{
public:
    virtual ~WindowMatrixDuplicateSettingDelegate() = default;

    virtual void WindowMatrixDuplicateSettingDelegateApply(WindowMatrixDuplicateSetting *window) = 0;
};
