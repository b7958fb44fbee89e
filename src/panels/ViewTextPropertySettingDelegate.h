#pragma once

class QWidget;

// Told by the Properties tab at the moments an undo snapshot of the selected objects is
// due: when a slider or colour well reports a value with a left-button press or release
// (before that value is applied), when a field's editing begins, and when an edit ended
// with Return has been applied. The argument is the control that sent it. Non-owning;
// the main window implements it.
class ViewTextPropertySettingDelegate
{
public:
    virtual ~ViewTextPropertySettingDelegate() = default;

    virtual void ViewTextPropertySettingSliderMouseDown(QWidget *sender) = 0;
    virtual void ViewTextPropertySettingSliderMouseUp(QWidget *sender) = 0;
    virtual void ViewTextPropertySettingTextFieldEditingBegin(QWidget *sender) = 0;
    virtual void ViewTextPropertySettingTextFieldEditingEnd(QWidget *sender) = 0;
};
