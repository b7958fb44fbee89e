#pragma once

#include "app/HnSettingListViewDelegate.h"
#include "app/WindowTextTemplates.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class WqWatermarkView;

// The template library of the main window: stores the design of the board's first cell
// as a template and opens the "Templates" window, which it makes on first use and keeps;
// a design applied there replaces the objects of that cell's canvas, scaled to its
// present size and recorded in its undo history.
//
// The canvas is asked for whenever it is needed: designCanvas gives the canvas of cell 0,
// or none while the board has no cell.
class TemplateLibrary : public QObject, public HnSettingListViewDelegate
{
    Q_OBJECT

public:
    TemplateLibrary(QWidget *window, std::function<WqWatermarkView *()> designCanvas);
    ~TemplateLibrary() override;

    // The "SaveProject" command: stores the design of cell 0's canvas and, once its files
    // are written, opens the library, which then lists it. With no cell it only opens
    // the library. A save that fails is reported in the library window and with failed.
    void saveProjectAsTemplate();
    // The "Templates" command: shows the library window in front and lists the store
    // again.
    void showTextTemplateLibWindow();
    // None before the first opening.
    WindowTextTemplates *windowTextTemplates() const { return m_windowTextTemplates; }

    // Applies the design to cell 0's canvas once its folder is found still in the store;
    // applied or failed follows. With no cell nothing happens.
    void HnSettingListViewDelegateDelegateApplySetting(const QVariantMap &design) override;

Q_SIGNALS:
    // A design stands on cell 0's canvas in place of its objects.
    void applied();
    // A design could not be stored or applied; the message is shown in the window too.
    void failed(const QString &message);

private:
    void designSaved(bool saved);
    void applyFoundDesign(quint64 request, const QVariantMap &design, bool found);
    void report(const QString &message);

    QPointer<QWidget> m_window;
    std::function<WqWatermarkView *()> m_designCanvas;
    QPointer<WindowTextTemplates> m_windowTextTemplates;
    // Counts the applies asked for; only the latest goes on to the canvas.
    quint64 m_applyRequest = 0;
};
