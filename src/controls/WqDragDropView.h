#pragma once

#include <QImage>
#include <QWidget>

class QMimeData;
class WqDragDropViewDelegate;

// An image view that takes files and folders dropped on it: local files whose extension is
// one of the importable ones, and folders. It shows a fixed background picture when it has
// one, and otherwise the image it is given, scaled down to fit and centred. While
// highlighted it draws a frame in the focus colour and shows the pointing-hand cursor.
class WqDragDropView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kHighlightWidth = 6.0;

    explicit WqDragDropView(QWidget *parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool allowDrop() const { return m_allowDrop; }
    void setAllowDrop(bool allowDrop) { m_allowDrop = allowDrop; }
    WqDragDropViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(WqDragDropViewDelegate *delegate) { m_delegate = delegate; }
    QImage imageBackground() const { return m_imageBackground; }
    // Shown from now on, whatever setImage is given.
    void setImageBackground(const QImage &image);
    QImage image() const { return m_image; }
    void setImage(const QImage &image);

    // The dropped local paths that the view takes, in the drag's order.
    static QStringList acceptedPaths(const QMimeData *data);

Q_SIGNALS:
    // A press and release of the left button that moved less than the drag distance.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QRectF imageRect() const;

    bool m_highlighted = false;
    bool m_allowDrop = false;
    WqDragDropViewDelegate *m_delegate = nullptr;
    QImage m_imageBackground;
    QImage m_image;
    QPoint m_pressPosition;
    bool m_pressed = false;
};
