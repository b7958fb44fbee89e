#pragma once

#include "colortools/HnGradientColorElementSelectorViewDelegate.h"

#include <QMainWindow>

class HnGradientColorElementSelectorView;
class HnGradientColorView;
class QAction;
class WindowColorSelectorDelegate;

// The "Gradient Color Palette" window: the tile strip in the upper half, a preview of
// its gradient in the lower half, and a toolbar that adds a random colour ("AddColor"),
// clears back to two colours ("Clear"), gives every tile a new random colour
// ("RandomColors") and hands the colours to the delegate ("Apply"). Its opener makes it
// on first use and keeps it; closing the window only hides it, tiles and all.
class WindowColorSelector : public QMainWindow, public HnGradientColorElementSelectorViewDelegate
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 300;
    static constexpr int kMinimumHeight = 100;

    explicit WindowColorSelector(QWidget *parent = nullptr);

    // Shows the window and makes it the active window, in front.
    void showWindow();

    HnGradientColorElementSelectorView *viewColorSelector() const { return m_viewColorSelector; }
    HnGradientColorView *gradientColorPreview() const { return m_gradientColorPreview; }
    WindowColorSelectorDelegate *delegateColorSelector() const { return m_delegateColorSelector; }
    void setDelegateColorSelector(WindowColorSelectorDelegate *delegate) { m_delegateColorSelector = delegate; }

    // The toolbar item with that identifier, or none.
    QAction *toolbarItem(const QString &identifier) const;
    // Carries out an enabled item's command.
    void toolbarItemClicked(QAction *item);
    // Sets the item's size, picture and tooltip and answers whether it is enabled.
    bool validateToolbarItem(QAction *item);

    void HnGradientColorElementSelectorViewDelegateColorChanged(const QList<RgbaColor> &colors) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowDidLoad();
    void makeToolbar();
    void initSubView();
    void validateToolbarItems();
    void apply();

    HnGradientColorView *m_gradientColorPreview = nullptr;
    HnGradientColorElementSelectorView *m_viewColorSelector = nullptr;
    WindowColorSelectorDelegate *m_delegateColorSelector = nullptr;
    QWidget *m_contentView = nullptr;
    QToolBar *m_toolbar = nullptr;
};
