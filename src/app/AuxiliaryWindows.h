#pragma once

#include <QPointer>

class CanvasDesign;
class QImage;
class QWidget;
class WCOutputSetting;
class WindowMatrixDuplicateSetting;
class WindowMatrixDuplicateSettingDelegate;
class WindowPreviewImage;

// The small windows the main window's toolbar opens: the preview, the rows-and-columns
// window of a grid of copies and the output-setting window. Each is made on its first
// command, with the opener as parent (it stays above it and goes with it), and kept:
// closing hides it, and the next command shows the same window, in front and active.
class AuxiliaryWindows
{
public:
    // The grid window's Apply goes to the delegate.
    AuxiliaryWindows(QWidget *opener, WindowMatrixDuplicateSettingDelegate *gridDelegate);

    // The "Preview" command with a current image: the image with the design over it.
    void showPreviewWindow(const QImage &imageOrigin, const CanvasDesign &design);
    // The "Preview" command without one: the window shows what it showed before.
    void showPreviewWindow();
    void showMatrixDuplicateWindow();
    void showOutputSetting();

    // Null until first shown.
    WindowPreviewImage *windowPreviewImage() const;
    WindowMatrixDuplicateSetting *windowMatrixDuplicateSetting() const;
    WCOutputSetting *outputSetting() const;

private:
    WindowPreviewImage &previewWindow();
    static void present(QWidget *window);

    QWidget *m_opener;
    WindowMatrixDuplicateSettingDelegate *m_gridDelegate;
    QPointer<WindowPreviewImage> m_windowPreviewImage;
    QPointer<WindowMatrixDuplicateSetting> m_windowMatrixDuplicateSetting;
    QPointer<WCOutputSetting> m_outputSetting;
};
