#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QButtonGroup;

// A row of image segments of which exactly one is selected, as the toolbar's alignment
// and output-type controls are. The selected segment's image is drawn at full opacity,
// the others at half, so the choice shows without a bezel.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kImageSide = 20;

    // One segment per image name, segment 0 selected.
    explicit SegmentedControl(const QStringList &imageNames, QWidget *parent = nullptr);

    int segmentCount() const;
    int selectedSegment() const;
    // Selects the segment without reporting it; an index outside the row is ignored.
    void setSelectedSegment(int segment);
    // The image segment shows now, at its opacity.
    QImage segmentImage(int segment) const;

Q_SIGNALS:
    // The user chose a segment.
    void segmentChanged(int segment);

private:
    void updateSegmentIcons();

    QStringList m_imageNames;
    QButtonGroup *m_group;
};
