/*
 * Lays out two number fields and a button, and turns what is typed into grid copies on a canvas. A
 * click runs through controlValueChanged to the delegate, which is given the window and can call
 * duplicateSelectedObjects with its canvas. The fields are parsed afresh at each read, so no
 * parsed number is kept that could differ from the text.
 */
#include "app/WindowMatrixDuplicateSetting.h"

#include "app/DarkAppearance.h"
#include "app/WindowMatrixDuplicateSettingDelegate.h"
#include "canvas/WqWatermarkView.h"
#include "panels/FieldNumber.h"
#include "platform/Localization.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kFirstCount = QStringLiteral("3");

} // namespace

WindowMatrixDuplicateSetting::WindowMatrixDuplicateSetting(QWidget *parent) : QWidget(parent, Qt::Window)
{
    windowDidLoad();
}

void WindowMatrixDuplicateSetting::windowDidLoad()
{
    setWindowTitle(Localization::text("Duplicate as Grid"));
    DarkAppearance::setBlackBackground(this);

    m_textFieldRows = new QLineEdit(kFirstCount, this);
    m_textFieldCols = new QLineEdit(kFirstCount, this);
    m_buttonApply = new QPushButton(Localization::text("Apply"), this);
    // The lambda passes the button along because clicked itself does not say who sent it.
    connect(m_buttonApply, &QPushButton::clicked, this, [this] { controlValueChanged(m_buttonApply); });

    auto *fields = new QFormLayout;
    fields->addRow(Localization::text("Rows:"), m_textFieldRows);
    fields->addRow(Localization::text("Columns:"), m_textFieldCols);
    auto *cap = new QLabel(Localization::text("Rows and columns, each at most:") + QLatin1Char(' ')
                               + QString::number(WqWatermarkView::kMatrixDuplicateMaximum),
                           this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(cap);
    layout->addWidget(m_buttonApply, 0, Qt::AlignRight);
}

qint64 WindowMatrixDuplicateSetting::rows() const
{
    return gridCount(m_textFieldRows->text());
}

qint64 WindowMatrixDuplicateSetting::cols() const
{
    return gridCount(m_textFieldCols->text());
}

qint64 WindowMatrixDuplicateSetting::gridCount(const QString &text)
{
    // Only the upper end is cut, so "-2" stays -2 and text without leading digits gives 0.
    return std::min<qint64>(FieldNumber::leadingInteger(text), WqWatermarkView::kMatrixDuplicateMaximum);
}

void WindowMatrixDuplicateSetting::duplicateSelectedObjects(WqWatermarkView &canvas) const
{
    const WqWatermarkView::Objects selected = canvas.getArrayBySelectedStatus(true, ObjectTypeAny);
    if (!selected.isEmpty())
        canvas.matrixDuplicateObjectsArray(selected, rows(), cols());
}

void WindowMatrixDuplicateSetting::controlValueChanged(QObject *sender)
{
    // Without a delegate a click does nothing. The pointer is not owned, so it must be reset
    // before the delegate is destroyed.
    if (sender == m_buttonApply && m_delegateSetting != nullptr)
        m_delegateSetting->WindowMatrixDuplicateSettingDelegateApply(this);
}
