#pragma once

#include <QSize>
#include <QWidgetAction>

class QLabel;

// A toolbar item that keeps its identifier and can hide its label. Without a view the
// toolbar shows the item as a tool button whose text is the label. With a view the item
// shows the view (at the size it had when given) with the label centred under it; while
// the label is hidden the view is 45 points high, 8 points above the item's bottom edge.
class EToolbarItem : public QWidgetAction
{
    Q_OBJECT

public:
    static constexpr double kUnlabelledViewY = 8.0;
    static constexpr double kUnlabelledViewHeight = 45.0;
    static constexpr int kLabelSize = 11;

    explicit EToolbarItem(const QString &itemIdentifier, QObject *parent = nullptr);
    // An item showing the view, which it owns.
    static EToolbarItem *withView(const QString &itemIdentifier, QWidget *view, QObject *parent = nullptr);

    QString itemIdentifier() const { return m_itemIdentifier; }
    // Empty while the label is hidden.
    QString label() const;
    void setLabel(const QString &label);
    bool hideLabel() const { return m_hideLabel; }
    void setHideLabel(bool hideLabel);
    QWidget *view() const { return m_view; }

private:
    void takeView(QWidget *view);
    void layoutItem();

    QString m_itemIdentifier;
    QString m_label;
    bool m_hideLabel = false;
    QWidget *m_view = nullptr;
    QSize m_viewSize;
    QLabel *m_caption = nullptr;
};
