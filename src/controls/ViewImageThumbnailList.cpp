#include "controls/ViewImageThumbnailList.h"

#include "controls/WidgetFrame.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// The table's outline: the desktop's dark grey, a third of white.
const QColor kTableBorder = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);

} // namespace

ViewImageThumbnailList::ViewImageThumbnailList(QWidget *parent)
    : QWidget(parent),
      m_viewPanelDesign(new QWidget(this)),
      m_tableViewImageThumbnails(new QTableView(this)),
      m_model(new QStandardItemModel(this))
{
    QTableView *table = m_tableViewImageThumbnails;
    table->setModel(m_model);
    table->setShowGrid(false);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setMinimumSectionSize(1);
    // Always shown, so the viewport's width, and with it the square rows, stay put.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A list picked with the pointer; the style's focus mark would stripe every current row.
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameStyle(QFrame::Box | QFrame::Plain);
    table->setLineWidth(1);
    QPalette palette = table->palette();
    palette.setColor(QPalette::WindowText, kTableBorder);
    palette.setColor(QPalette::Base, Qt::transparent);
    table->setPalette(palette);
    initSubView();
}

void ViewImageThumbnailList::setBCompareMode(bool compareMode)
{
    m_bCompareMode = compareMode;
    initSubView();
    reloadData();
}

void ViewImageThumbnailList::setArrayImages(const QList<QImage> &images)
{
    m_arrayImages = images;
    initSubView();
    reloadData();
}

void ViewImageThumbnailList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void ViewImageThumbnailList::initSubView()
{
    const double w = width();
    const double h = height();
    const double tableHeight = std::min(m_bCompareMode ? 2 * w : w, h);
    WidgetFrame::setFrame(m_viewPanelDesign, QRectF(0, tableHeight, w, h - tableHeight));
    WidgetFrame::setFrame(m_tableViewImageThumbnails, QRectF(0, 0, w, tableHeight));
    const int row = rowHeight();
    m_tableViewImageThumbnails->verticalHeader()->setDefaultSectionSize(row);
    m_tableViewImageThumbnails->setIconSize(QSize(row, row));
}

void ViewImageThumbnailList::reloadData()
{
    m_model->clear();
    m_model->setColumnCount(1);
    for (const QImage &image : std::as_const(m_arrayImages)) {
        auto *item = new QStandardItem;
        item->setData(QIcon(QPixmap::fromImage(image)), Qt::DecorationRole);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_model->appendRow(item);
    }
}

int ViewImageThumbnailList::rowHeight() const
{
    // The viewport's width (the always shown scroll bar is taken off), worked out from the
    // table's own size, so it holds also before the table has laid its viewport out.
    const int side = m_tableViewImageThumbnails->maximumViewportSize().width();
    return std::max(1, m_bCompareMode ? side / 2 : side);
}
