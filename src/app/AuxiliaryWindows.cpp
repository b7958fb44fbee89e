/*
 * Creates three tool windows on demand and brings them to the front through one shared routine.
 * The pointers are QPointers, which turn null by themselves if a window is deleted, for example
 * along with its parent, so the null checks also cover making a window anew.
 */
#include "app/AuxiliaryWindows.h"

#include "app/WCOutputSetting.h"
#include "app/WindowMatrixDuplicateSetting.h"
#include "app/WindowPreviewImage.h"

AuxiliaryWindows::AuxiliaryWindows(QWidget *opener, WindowMatrixDuplicateSettingDelegate *gridDelegate)
    : m_opener(opener), m_gridDelegate(gridDelegate)
{
}

void AuxiliaryWindows::showPreviewWindow(const QImage &imageOrigin, const CanvasDesign &design)
{
    WindowPreviewImage &window = previewWindow();
    // The window is shown first and given its picture afterwards, so the preview is set on a
    // window that is already visible.
    present(&window);
    window.showPreview(imageOrigin, design);
}

void AuxiliaryWindows::showPreviewWindow()
{
    present(&previewWindow());
}

void AuxiliaryWindows::showMatrixDuplicateWindow()
{
    if (m_windowMatrixDuplicateSetting.isNull()) {
        m_windowMatrixDuplicateSetting = new WindowMatrixDuplicateSetting(m_opener);
        // Set only on creation; later commands reuse the window with the delegate it has.
        m_windowMatrixDuplicateSetting->setDelegateSetting(m_gridDelegate);
    }
    present(m_windowMatrixDuplicateSetting);
}

void AuxiliaryWindows::showOutputSetting()
{
    if (m_outputSetting.isNull())
        m_outputSetting = new WCOutputSetting(m_opener);
    present(m_outputSetting);
}

WindowPreviewImage *AuxiliaryWindows::windowPreviewImage() const
{
    return m_windowPreviewImage;
}

WindowMatrixDuplicateSetting *AuxiliaryWindows::windowMatrixDuplicateSetting() const
{
    return m_windowMatrixDuplicateSetting;
}

WCOutputSetting *AuxiliaryWindows::outputSetting() const
{
    return m_outputSetting;
}

// Returns a reference because the window exists in either case once the check has run.
WindowPreviewImage &AuxiliaryWindows::previewWindow()
{
    if (m_windowPreviewImage.isNull())
        m_windowPreviewImage = new WindowPreviewImage(m_opener);
    return *m_windowPreviewImage;
}

void AuxiliaryWindows::present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
