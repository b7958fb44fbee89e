#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QStandardItemModel;
class QTableView;

// A design panel above a one-column table of pictures. The table holds the lower L points
// of the view (L = its width, twice that in compare mode, at most the view's height), with
// rows as high as the table is wide (square), half that in compare mode; the design panel
// takes the rest above it. Each row carries its picture for the table's item delegate; a
// double click edits nothing.
class ViewImageThumbnailList : public QWidget
{
    Q_OBJECT

public:
    explicit ViewImageThumbnailList(QWidget *parent = nullptr);

    QWidget *viewPanelDesign() const { return m_viewPanelDesign; }
    QTableView *tableViewImageThumbnails() const { return m_tableViewImageThumbnails; }
    bool bCompareMode() const { return m_bCompareMode; }
    void setBCompareMode(bool compareMode);
    QList<QImage> arrayImages() const { return m_arrayImages; }
    void setArrayImages(const QList<QImage> &images);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initSubView();
    void reloadData();
    int rowHeight() const;

    QWidget *m_viewPanelDesign;
    QTableView *m_tableViewImageThumbnails;
    QStandardItemModel *m_model;
    bool m_bCompareMode = false;
    QList<QImage> m_arrayImages;
};
