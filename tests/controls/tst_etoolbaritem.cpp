/*
 * Checks the two kinds of EToolbarItem, one shown as an ordinary tool button and one wrapped
 * around a given view with a caption. In both, hiding the label empties label() and what is on
 * screen, and showing it again brings the text back without another setLabel, so the item has to
 * remember it.
 */
#include "controls/EToolbarItem.h"
#include "controls/WidgetFrame.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestEToolbarItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonItemShowsOrHidesItsLabel();
    void viewItemShowsItsLabelUnderTheView();
};

void TestEToolbarItem::buttonItemShowsOrHidesItsLabel()
{
    QToolBar toolbar;
    toolbar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto *item = new EToolbarItem(QStringLiteral("AddText"), &toolbar);
    item->setLabel(QStringLiteral("Add Text"));
    toolbar.addAction(item);
    auto *button = qobject_cast<QToolButton *>(toolbar.widgetForAction(item));
    QVERIFY(button != nullptr);
    QCOMPARE(item->itemIdentifier(), QStringLiteral("AddText"));
    QCOMPARE(button->text(), QStringLiteral("Add Text"));

    item->setHideLabel(true);
    QVERIFY(item->label().isEmpty());
    QVERIFY(button->text().isEmpty());

    item->setHideLabel(false);
    QCOMPARE(button->text(), QStringLiteral("Add Text"));
}

void TestEToolbarItem::viewItemShowsItsLabelUnderTheView()
{
    QToolBar toolbar;
    auto *view = new QWidget;
    view->resize(30, 30);
    // The owner is declared after the toolbar and so is destroyed first; a QAction takes itself
    // off its widgets when it goes.
    std::unique_ptr<EToolbarItem> owner(EToolbarItem::withView(QStringLiteral("saveTo"), view));
    EToolbarItem &item = *owner;
    item.setLabel(QStringLiteral("Export 3 Images"));
    toolbar.addAction(&item);
    QCOMPARE(item.view(), view);
    QCOMPARE(toolbar.widgetForAction(&item), view->parentWidget());
    auto *caption = view->parentWidget()->findChild<QLabel *>();
    QVERIFY(caption != nullptr);
    QCOMPARE(caption->text(), QStringLiteral("Export 3 Images"));
    QVERIFY(!caption->isHidden());
    const QRectF labelled = WidgetFrame::frame(view);
    QCOMPARE(labelled.size(), QSizeF(30, 30));
    // Frames count y upwards from the bottom: the caption sits at the bottom and the view starts
    // where it ends.
    QCOMPARE(labelled.y(), WidgetFrame::frame(caption).height());
    QVERIFY(WidgetFrame::frame(caption).bottom() <= labelled.y());

    item.setHideLabel(true);
    QVERIFY(item.label().isEmpty());
    QVERIFY(caption->isHidden());
    // Without the caption the view is stretched from 30 to 45 high; the check after this expects
    // its old frame back.
    QCOMPARE(WidgetFrame::frame(view), QRectF(0, 8, 30, 45));

    item.setHideLabel(false);
    QCOMPARE(WidgetFrame::frame(view), labelled);
    QCOMPARE(item.label(), QStringLiteral("Export 3 Images"));
}

QTEST_MAIN(TestEToolbarItem)
#include "tst_etoolbaritem.moc"
