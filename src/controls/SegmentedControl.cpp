/*
 * Lays out checkable tool buttons in an exclusive QButtonGroup and redraws their icons when the
 * selection moves. A button's id in the group is its index in the name list, so the group alone
 * holds the selection and no separate field can disagree with it. Clicks and calls from code both
 * end in updateSegmentIcons(), but only clicks go on to segmentChanged().
 */
#include "controls/SegmentedControl.h"

#include "controls/ImageResources.h"
#include "imaging/ImageMethods.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr double kSelectedOpacity = 1.0;
constexpr double kOtherOpacity = 0.5;

} // namespace

SegmentedControl::SegmentedControl(const QStringList &imageNames, QWidget *parent)
    : QWidget(parent), m_imageNames(imageNames), m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int segment = 0; segment < m_imageNames.size(); ++segment) {
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIconSize(QSize(kImageSide, kImageSide));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_group->addButton(button, segment);
        row->addWidget(button);
    }
    m_group->setExclusive(true);
    // An empty name list has no button 0, so nothing is checked and selectedSegment() gives -1.
    if (QAbstractButton *first = m_group->button(0))
        first->setChecked(true);
    updateSegmentIcons();
    // idClicked comes from clicks and not from setChecked(), which keeps setSelectedSegment()
    // silent. Clicking the segment already selected is reported too.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int segment) {
        updateSegmentIcons();
        Q_EMIT segmentChanged(segment);
    });
}

int SegmentedControl::segmentCount() const
{
    return int(m_imageNames.size());
}

int SegmentedControl::selectedSegment() const
{
    return m_group->checkedId();
}

void SegmentedControl::setSelectedSegment(int segment)
{
    QAbstractButton *button = m_group->button(segment);
    if (button == nullptr)
        return;
    button->setChecked(true);
    updateSegmentIcons();
}

QImage SegmentedControl::segmentImage(int segment) const
{
    // An index outside the row gives a null image.
    if (segment < 0 || segment >= m_imageNames.size())
        return {};
    const QImage image = ImageResources::imageNamed(m_imageNames.at(segment), QSize(kImageSide, kImageSide));
    return ImageMethods::imageWithAlpha(image, segment == selectedSegment() ? kSelectedOpacity : kOtherOpacity);
}

void SegmentedControl::updateSegmentIcons()
{
    for (int segment = 0; segment < m_imageNames.size(); ++segment)
        m_group->button(segment)->setIcon(QIcon(QPixmap::fromImage(segmentImage(segment))));
}
