/*
 * Drives a ViewTextPropertySetting panel with QtTest and compares what its controls show, what the
 * selected HnTextView objects hold and what its delegate was told. A test hands the fixture's
 * objects to setArrayObjects, sends input as a signal, mouse event or key, then reads the objects
 * back as a Style. The recording delegate copies the first object's Style at the moment of a call,
 * which tells whether a notification came before or after the change. Scales differ between the
 * parts: a width of 12.5 in the object is 0.125 on the slider, while an alpha of 0.75 reads 75 in
 * its field. Tests that check geometry, type or use the mouse show the fixture first.
 */
#include "canvas/HnTextView.h"
#include "canvas/ItemOwnership.h"
#include "controls/ColorWell.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/ViewTextPropertySetting.h"
#include "panels/ViewTextPropertySettingDelegate.h"
#include "records/AppGlobals.h"
#include "support/PanelDriver.h"

#include <QLabel>
#include <QtTest>

namespace {

using Objects = ViewTextPropertySetting::Objects;

// The frame style an object holds, as the panel edits it.
struct Style
{
    // In degrees and not reduced to one turn: typing 400 records 400, although the slider then
    // stands at 40.
    double rotate = 0.0;
    // In per cent, unlike the slider, which works in fractions: 0.25 on the slider is 25.0 here.
    double width = 0.0;
    // A fraction from 0 to 1; the field shows it as a whole per cent, so 0.2 reads 20.
    double radius = 0.0;
    double alpha = 1.0;

    // Reads four of the object's settings into plain doubles, so the result is a snapshot that
    // later edits of the object leave alone.
    static Style of(const HnTextView &object)
    {
        const ImageSetting &setting = object.imageSetting();
        return {setting.rotateDegreeFrame(), setting.widthImageFrame(), setting.radiusPercentX(), setting.imageAlpha()};
    }
    // QCOMPARE on two Styles ends up here, and the match is exact, without the tolerance QCOMPARE
    // gives to bare doubles. Expected numbers in the data tables must therefore be the very values
    // the panel stores.
    bool operator==(const Style &other) const
    {
        return rotate == other.rotate && width == other.width && radius == other.radius && alpha == other.alpha;
    }
};

// What the panel told, with the style of the first selected object at that moment.
class RecordingDelegate : public ViewTextPropertySettingDelegate
{
public:
    struct Heard
    {
        QString name;
        QWidget *sender;
        // Held by value, so it still shows the state at the time of the call after the object has
        // changed again.
        Style first;
    };

    // Keeps a reference to the panel, which must outlive the recorder; the selection is looked up
    // afresh at each call.
    explicit RecordingDelegate(const ViewTextPropertySetting &panel) : m_panel(panel) {}

    void ViewTextPropertySettingSliderMouseDown(QWidget *sender) override { hear("MouseDown", sender); }
    void ViewTextPropertySettingSliderMouseUp(QWidget *sender) override { hear("MouseUp", sender); }
    void ViewTextPropertySettingTextFieldEditingBegin(QWidget *sender) override { hear("EditingBegin", sender); }
    void ViewTextPropertySettingTextFieldEditingEnd(QWidget *sender) override { hear("EditingEnd", sender); }

    // Gives just the event names in the order they arrived, so a test can compare a whole sequence
    // at once and notice a missing, extra or swapped call.
    QStringList names() const
    {
        QStringList names;
        for (const Heard &one : heard)
            names << one.name;
        return names;
    }

    QList<Heard> heard;

private:
    // Shared end of the four callbacks. It asks the panel for its current selection and copies the
    // first object's Style together with the event name and sender.
    void hear(const char *name, QWidget *sender)
    {
        const Objects &objects = m_panel.arrayObjects();
        // With nothing selected there is no first object to read, so a default Style is recorded
        // instead.
        heard.append({QString::fromLatin1(name), sender, objects.isEmpty() ? Style() : Style::of(*objects.first())});
    }

    const ViewTextPropertySetting &m_panel;
};

// Builds a text view whose frame style is the given one. The two colours are the same for each
// object made here, and the single-selection row of showsTheSelection_data expects exactly these
// numbers.
std::shared_ptr<HnTextView> object(const Style &style, const QPointF &center = QPointF(50, 50))
{
    auto made = ItemOwnership::make<HnTextView>(QRectF(0, 0, 100, 20));
    ImageSetting setting;
    setting.setPointCenter(center);
    setting.setRotateDegreeFrame(style.rotate);
    setting.setWidthImageFrame(style.width);
    setting.setRadiusPercentX(style.radius);
    setting.setImageAlpha(style.alpha);
    setting.setColorImageFrame(RgbaColor(0.1, 0.2, 0.3, 1.0));
    setting.setColorBackground(RgbaColor(0.4, 0.5, 0.6, 0.7));
    made->setImageSetting(setting);
    return made;
}

// A shown panel, the size of the window's tab, with two objects unlike each other.
struct Fixture
{
    // Wires the recorder to the panel but selects nothing; a test calls setArrayObjects itself,
    // and so decides what is selected and when.
    Fixture() : delegate(panel)
    {
        panel.setDelegate(&delegate);
        // The two differ in all four Style values, so a value taken from the wrong object, or
        // copied whole from one to the other, shows up in a comparison.
        objects = {object({30, 12.5, 0.2, 0.75}), object({-10, 4, 0.9, 0.5}, QPointF(70, 30))};
    }
    // Returns the outcome instead of checking it, because QVERIFY leaves only the function it
    // stands in; the test has to verify it in its own body to stop there.
    bool show() { return PanelDriver::showActive(&panel, QSize(200, 500)); }

    // Declared ahead of the delegate, so the panel is already constructed when the recorder takes
    // its reference.
    ViewTextPropertySetting panel;
    RecordingDelegate delegate;
    Objects objects;
};

// Reads the palette's Base role, the colour a Qt line edit fills its text area with.
QColor fieldBackground(const WqTextFieldRoundCorner *field)
{
    return field->palette().color(QPalette::Base);
}

// The order is rotate, width, radius, alpha. sliderValues uses the same one, and the lists in
// showsTheSelection_data depend on it.
QStringList fieldTexts(const ViewTextPropertySetting &panel)
{
    return {panel.textFieldRotateDegreeFrame()->text(), panel.textFieldWidthFrame()->text(),
            panel.textFieldRadiusX()->text(), panel.textFieldImageAlpha()->text()};
}

// Raw slider positions in the order of fieldTexts: width, radius and alpha are fractions here,
// where the fields show per cent.
QList<double> sliderValues(const ViewTextPropertySetting &panel)
{
    return {panel.sliderRadiusRotateDegreeFrame()->doubleValue(), panel.sliderWidthFrame()->doubleValue(),
            panel.sliderRadiusX()->doubleValue(), panel.sliderImageAlpha()->doubleValue()};
}

// Maps the row word of a data table to its field. A word other than rotate, width or radius yields
// the alpha field, so a new row name needs a branch here, in sliderNamed and in withField.
WqTextFieldRoundCorner *fieldNamed(const ViewTextPropertySetting &panel, const QString &name)
{
    if (name == "rotate")
        return panel.textFieldRotateDegreeFrame();
    if (name == "width")
        return panel.textFieldWidthFrame();
    if (name == "radius")
        return panel.textFieldRadiusX();
    return panel.textFieldImageAlpha();
}

// Counterpart of fieldNamed for the sliders, with the same words and the same fall through to
// alpha.
TavSlider *sliderNamed(const ViewTextPropertySetting &panel, const QString &name)
{
    if (name == "rotate")
        return panel.sliderRadiusRotateDegreeFrame();
    if (name == "width")
        return panel.sliderWidthFrame();
    if (name == "radius")
        return panel.sliderRadiusX();
    return panel.sliderImageAlpha();
}

// Works on its own copy of the style and replaces one value. Comparing an object with the result
// checks both that the named value changed and that the other three did not.
Style withField(Style style, const QString &name, double value)
{
    if (name == "rotate")
        style.rotate = value;
    else if (name == "width")
        style.width = value;
    else if (name == "radius")
        style.radius = value;
    else
        style.alpha = value;
    return style;
}

} // namespace

// QtTest runs the private slots as tests, with initTestCase once before the others. A slot whose
// name ends in _data fills the table for the slot of the same name without that ending, which then
// runs once per row, so the two must be renamed together.
class TestViewTextPropertySetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsFollowTheTable();
    void showsTheSelection_data();
    void showsTheSelection();
    void slidersApplyToEveryObjectAndMirror_data();
    void slidersApplyToEveryObjectAndMirror();
    void fieldsApplyOnReturn_data();
    void fieldsApplyOnReturn();
    void fieldsReadAndPrintAPointUnderACommaLocale();
    void sliderPressAndReleaseComeBeforeTheirValue();
    void fieldEditingBeginsBeforeAndEndsAfterTheChange();
    void colourWellsApplyWithOpacityAndTell();
};

void TestViewTextPropertySetting::initTestCase()
{
    initAppGlobals();
}

// Pins the layout, slider ranges and some texts of the panel, first in a tab tall enough for the
// rows and then in one that is too short.
void TestViewTextPropertySetting::rowsFollowTheTable()
{
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    QVERIFY(fixture.show());
    const double w = panel.documentWidth();
    const double h = panel.documentHeight();
    // At 500 high the rows fit, so the document is simply the widget's height less the border at
    // top and bottom.
    QCOMPARE(h, 500.0 - 2 * PanelView::kBorderWidth);
    // Positions are written relative to h because the rows hang from the top edge with y growing
    // upwards: the first row sits at h - 30 and the last at h - 387. Controls that stretch are w -
    // 10 wide, which leaves 5 on either side.
    const QList<std::pair<QWidget *, QRectF>> rows{
        {panel.textFieldRotateDegreeFrameTitle(), QRectF(5, h - 30, 100, 17)},
        {panel.textFieldRotateDegreeFrame(), QRectF(105, h - 30, 75, 17)},
        {panel.sliderRadiusRotateDegreeFrame(), QRectF(5, h - 60, w - 10, 25)},
        {panel.textFieldWidthFrameTitle(), QRectF(5, h - 87, 100, 17)},
        {panel.textFieldWidthFrame(), QRectF(105, h - 87, 75, 17)},
        {panel.sliderWidthFrame(), QRectF(5, h - 117, w - 10, 25)},
        {panel.textFieldRadiusXTitle(), QRectF(5, h - 152, 100, 17)},
        {panel.textFieldRadiusX(), QRectF(105, h - 152, 75, 17)},
        {panel.sliderRadiusX(), QRectF(5, h - 182, w - 10, 25)},
        {panel.textFieldImageAlphaTitle(), QRectF(5, h - 217, 100, 17)},
        {panel.textFieldImageAlpha(), QRectF(105, h - 217, 75, 17)},
        {panel.sliderImageAlpha(), QRectF(5, h - 247, w - 10, 25)},
        {panel.textFieldColorImageFrame(), QRectF(5, h - 282, w, 17)},
        {panel.colorWellImageFrame(), QRectF(5, h - 317, w - 10, 25)},
        {panel.textFieldColorImageBackground(), QRectF(5, h - 357, w, 17)},
        {panel.colorWellImageBackground(), QRectF(5, h - 387, w - 10, 25)},
    };
    for (const auto &[control, frame] : rows)
        QCOMPARE(WidgetFrame::frame(control), frame);

    // The width slider ends at 0.5, which is 50 per cent, although its field accepts up to 100;
    // fieldsApplyOnReturn_data covers the values in between.
    const QList<std::pair<TavSlider *, std::pair<double, double>>> ranges{
        {panel.sliderRadiusRotateDegreeFrame(), {-360, 360}},
        {panel.sliderWidthFrame(), {0, 0.5}},
        {panel.sliderRadiusX(), {0, 1}},
        {panel.sliderImageAlpha(), {0, 1}},
    };
    for (const auto &[slider, range] : ranges) {
        QCOMPARE(slider->minValue(), range.first);
        QCOMPARE(slider->maxValue(), range.second);
        // A continuous slider reports while it is dragged, which
        // sliderPressAndReleaseComeBeforeTheirValue relies on when it reads the alpha before the
        // release.
        QVERIFY(slider->isContinuous());
    }
    // A tab too short for the rows scrolls down to the last of them.
    panel.resize(200, 300);
    // The document stops shrinking at 392, the last row's offset of 387 plus a margin of 5. The
    // same offsets then give 392 - 387 = 5 for the last well and 392 - 30 = 362 for the first
    // title.
    QCOMPARE(panel.documentHeight(), 392.0);
    QCOMPARE(WidgetFrame::frame(panel.colorWellImageBackground()).y(), 5.0);
    QCOMPARE(WidgetFrame::frame(panel.textFieldRotateDegreeFrameTitle()).y(), 362.0);

    QCOMPARE(panel.textFieldRotateDegreeFrameTitle()->text(), QStringLiteral("Frame Rotate"));
    QCOMPARE(panel.textFieldImageAlphaTitle()->text(), QStringLiteral("Transparency (%)"));
    QCOMPARE(panel.sliderRadiusRotateDegreeFrame()->toolTip(), QStringLiteral("Rotate range is [-360,360]"));
    QCOMPARE(panel.textFieldImageAlpha()->toolTip(), QStringLiteral("Percent of text alpha"));
}

// Column names and types here have to match the QFETCH lines of showsTheSelection, since the
// lookup is by name at run time.
void TestViewTextPropertySetting::showsTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("sliders");
    QTest::addColumn<RgbaColor>("frameColor");
    QTest::addColumn<RgbaColor>("backgroundColor");
    QTest::addColumn<QColor>("fieldBackground");
    QTest::addColumn<bool>("enabled");
    const RgbaColor defaultFrame(0.8, 0.8, 0.8, 1.0);
    const RgbaColor defaultBackground(1.0, 1.0, 1.0, 0.0);
    // The first object's own values on both scales: its width of 12.5 reads 12.5 in the field and
    // 0.125 on the slider, its radius of 0.2 reads 20 and 0.2.
    QTest::newRow("one: its values, clear fields")
        << 1 << QStringList{"30", "12.5", "20", "75"} << QList<double>{30, 0.125, 0.2, 0.75}
        << RgbaColor(0.1, 0.2, 0.3, 1.0) << RgbaColor(0.4, 0.5, 0.6, 0.7) << QColor(Qt::transparent) << true;
    // With two objects selected the panel shows neither one's values but fixed defaults, and the
    // controls stay enabled.
    QTest::newRow("two: the defaults, grey fields")
        << 2 << QStringList{"0", "0.0", "0", "100"} << QList<double>{0, 0, 0, 1} << defaultFrame
        << defaultBackground << QColor(Qt::darkGray) << true;
    // After the two, the fields keep their grey.
    QTest::newRow("none: the defaults, dimmed")
        << 0 << QStringList{"0", "0.0", "0", "100"} << QList<double>{0, 0, 0, 1} << defaultFrame
        << defaultBackground << QColor(Qt::darkGray) << false;
}

void TestViewTextPropertySetting::showsTheSelection()
{
    QFETCH(int, selected);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, sliders);
    QFETCH(RgbaColor, frameColor);
    QFETCH(RgbaColor, backgroundColor);
    QFETCH(QColor, fieldBackground);
    QFETCH(bool, enabled);
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    // Selecting both objects first turns the fields grey. The row with one object thus proves that
    // the grey is cleared again, and the row with none that it is left in place.
    fixture.panel.setArrayObjects(fixture.objects);
    // mid(0, selected) takes the first 0, 1 or 2 objects, so a single selection is always
    // objects[0].
    panel.setArrayObjects(fixture.objects.mid(0, selected));
    QCOMPARE(fieldTexts(panel), texts);
    QCOMPARE(sliderValues(panel), sliders);
    QCOMPARE(panel.colorWellImageFrame()->color(), frameColor);
    QCOMPARE(panel.colorWellImageBackground()->color(), backgroundColor);
    // The leading :: is needed because the local variable fetched above has the same name and
    // hides the function.
    QCOMPARE(::fieldBackground(panel.textFieldRotateDegreeFrame()), fieldBackground);
    QCOMPARE(::fieldBackground(panel.textFieldImageAlpha()), fieldBackground);
    // The casts give the braced list one element type; the controls are of different classes, and
    // the loop could not deduce a type from them.
    for (QWidget *control : {static_cast<QWidget *>(panel.textFieldWidthFrameTitle()),
                             static_cast<QWidget *>(panel.textFieldWidthFrame()),
                             static_cast<QWidget *>(panel.sliderWidthFrame()),
                             static_cast<QWidget *>(panel.colorWellImageFrame())})
        QCOMPARE(control->isEnabled(), enabled);
    // Dimmed controls are drawn through an opacity effect; the sliders never are.
    QCOMPARE(panel.textFieldWidthFrame()->graphicsEffect() == nullptr, enabled);
    QCOMPARE(panel.sliderWidthFrame()->graphicsEffect(), nullptr);
}

void TestViewTextPropertySetting::slidersApplyToEveryObjectAndMirror_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<double>("recorded");
    // The field shows whole degrees, -123, while the object keeps the full -123.4.
    QTest::newRow("rotate") << "rotate" << -123.4 << "-123" << -123.4;
    QTest::newRow("width in per cent") << "width" << 0.25 << "25.0" << 25.0;
    QTest::newRow("rounding") << "radius" << 0.3 << "30" << 0.3;
    // 0.456 is 45.6 per cent, which the field rounds to 46; the object still stores 0.456.
    QTest::newRow("opacity") << "alpha" << 0.456 << "46" << 0.456;
}

// Both objects take the one field; each keeps every other field of its own.
void TestViewTextPropertySetting::slidersApplyToEveryObjectAndMirror()
{
    QFETCH(QString, row);
    QFETCH(double, value);
    QFETCH(QString, fieldText);
    QFETCH(double, recorded);
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    // Taken before the edit, as the expected styles are built from these and the objects
    // themselves are about to change.
    const QList<Style> before{Style::of(*fixture.objects[0]), Style::of(*fixture.objects[1])};
    panel.setArrayObjects(fixture.objects);
    TavSlider *slider = sliderNamed(panel, row);
    // Setting the value places the slider, and the signal emitted next is what makes the panel
    // apply it. No mouse press is involved, which is why the delegate must have heard nothing.
    slider->setDoubleValue(value);
    Q_EMIT slider->triggered(value);
    QCOMPARE(fieldNamed(panel, row)->text(), fieldText);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(Style::of(*fixture.objects[i]), withField(before[i], row, recorded));
    QVERIFY(fixture.delegate.heard.isEmpty());

    // Selecting the second object alone makes the panel load its controls from that object, so a
    // wrong conversion back would show: a stored width of 25.0 must return the slider to 0.25.
    panel.setArrayObjects({fixture.objects[1]});
    QCOMPARE(slider->doubleValue(), value);
    QCOMPARE(fieldNamed(panel, row)->text(), fieldText);
}

void TestViewTextPropertySetting::fieldsApplyOnReturn_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withReturn");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<double>("slider");
    QTest::addColumn<double>("recorded");
    QTest::newRow("width within the slider") << "width" << "12.5" << true << "12.5" << 0.125 << 12.5;
    // The field and the object accept 80, but the slider ends at 0.5 and stays there.
    QTest::newRow("width past the slider") << "width" << "80" << true << "80" << 0.5 << 80.0;
    // Above 100 the value is cut to 100 and the field is rewritten as 100.0; a value within the
    // limit leaves the typed text as it was.
    QTest::newRow("width capped") << "width" << "140" << true << "100.0" << 0.5 << 100.0;
    // Reading stops at the second point, which gives 12 and a slider at 0.12, yet the text stays
    // as typed.
    QTest::newRow("width reads the leading number") << "width" << "12..5" << true << "12..5" << 0.12 << 12.0;
    // The slider shows what is left after whole turns, 400 - 360 = 40, while the object keeps 400.
    // The sign is kept too, so -400 gives -40, and 720 leaves 0.
    QTest::newRow("rotate keeps the angle") << "rotate" << "400" << true << "400" << 40.0 << 400.0;
    QTest::newRow("rotate negative") << "rotate" << "-400" << true << "-400" << -40.0 << -400.0;
    QTest::newRow("rotate two whole turns") << "rotate" << "720" << true << "720" << 0.0 << 720.0;
    // The point is filtered out of a rotation and the digits close up, so -4.5 becomes -45 and not
    // -4.
    QTest::newRow("rotate drops the point") << "rotate" << "-4.5" << true << "-45" << -45.0 << -45.0;
    // A number too large is held at 16777216 and the field rewritten to it. The slider gets the
    // remainder of whole turns: 46603 * 360 = 16777080, which leaves 136.
    QTest::newRow("rotate held to its largest")
        << "rotate" << "99999999999999999999999999" << true << "16777216" << 136.0 << 16777216.0;
    QTest::newRow("rotate held to its largest below")
        << "rotate" << "-99999999999999999999999999" << true << "-16777216" << -136.0 << -16777216.0;
    QTest::newRow("transparency") << "alpha" << "40" << true << "40" << 0.4 << 0.4;
    QTest::newRow("transparency capped") << "alpha" << "250" << true << "100" << 1.0 << 1.0;
    // Letters and points are filtered out first, so 1a2.3 becomes 123; that is above 100 and is
    // capped to 100, stored as 1.0.
    QTest::newRow("rounding filtered and capped") << "radius" << "1a2.3" << true << "100" << 1.0 << 1.0;
    // An empty field counts as 0 and is left empty, not filled in with a digit.
    QTest::newRow("empty rounding gives 0") << "radius" << "" << true << "" << 0.0 << 0.0;
    // Leaving with Tab applies nothing: object and slider stay at the 0.75 they had, though the
    // typed 40 remains in the field.
    QTest::newRow("Tab drops the edit") << "alpha" << "40" << false << "40" << 0.75 << 0.75;
}

void TestViewTextPropertySetting::fieldsApplyOnReturn()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(bool, withReturn);
    QFETCH(QString, fieldText);
    QFETCH(double, slider);
    QFETCH(double, recorded);
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    QVERIFY(fixture.show());
    // A selection of one, so the fields start from the object's own values and the recorder's
    // first object is the one being edited.
    const Objects one{fixture.objects[0]};
    const Style before = Style::of(*one[0]);
    panel.setArrayObjects(one);
    WqTextFieldRoundCorner *field = fieldNamed(panel, row);
    PanelDriver::type(field, typed);
    QTest::keyClick(field, withReturn ? Qt::Key_Return : Qt::Key_Tab);

    QCOMPARE(field->text(), fieldText);
    QCOMPARE(sliderNamed(panel, row)->doubleValue(), slider);
    QCOMPARE(Style::of(*one[0]), withField(before, row, recorded));
    // EditingEnd belongs to Return; an edit left with Tab is told as begun and nothing more.
    const QStringList told = withReturn ? QStringList{"EditingBegin", "EditingEnd"} : QStringList{"EditingBegin"};
    QCOMPARE(fixture.delegate.names(), told);

    // Shown again from the object, the slider stands where the edit put it.
    panel.setArrayObjects(one);
    // Here the slider's place comes from the stored value alone, so 400 degrees must again give 40
    // and a width of 80 again 0.5.
    QCOMPARE(sliderNamed(panel, row)->doubleValue(), slider);
}

void TestViewTextPropertySetting::fieldsReadAndPrintAPointUnderACommaLocale()
{
    // A default-constructed QLocale is the current default. It is kept because setDefault acts on
    // the whole process, which the other tests share.
    const QLocale before;
    // German writes a comma as decimal sign. The switch comes before the fixture, so the panel is
    // also constructed under that locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    QVERIFY(fixture.show());
    panel.setArrayObjects({fixture.objects[1]});
    QCOMPARE(panel.textFieldWidthFrame()->text(), QStringLiteral("4.0"));
    PanelDriver::type(panel.textFieldWidthFrame(), QStringLiteral("12.5"));
    QTest::keyClick(panel.textFieldWidthFrame(), Qt::Key_Return);
    QCOMPARE(fixture.objects[1]->imageSetting().widthImageFrame(), 12.5);
    // Covers the slider's route to the field text, which is separate from typing: 0.125 must print
    // as 12.5 with a point.
    Q_EMIT panel.sliderWidthFrame()->triggered(0.125);
    QCOMPARE(panel.textFieldWidthFrame()->text(), QStringLiteral("12.5"));
    // The other object already had a width of 12.5, so this checks the text written on selection.
    panel.setArrayObjects({fixture.objects[0]});
    QCOMPARE(panel.textFieldWidthFrame()->text(), QStringLiteral("12.5"));
    QLocale::setDefault(before);
}

// Each notification comes while the objects still hold what they held before it; only
// a press and a release are told, never the moves between them.
void TestViewTextPropertySetting::sliderPressAndReleaseComeBeforeTheirValue()
{
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    QVERIFY(fixture.show());
    panel.setArrayObjects(fixture.objects);
    TavSlider *slider = panel.sliderImageAlpha();
    const int y = slider->height() / 2;
    const QPoint end(slider->width() * 3 / 4, y);
    // Pressing a quarter of the way along moves the value there at once, below 0.5. The object had
    // 0.75, so old and new value cannot be confused.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 4, y));
    const double pressed = fixture.objects[0]->imageSetting().imageAlpha();
    QTest::mouseMove(slider, QPoint(slider->width() / 2, y));
    QTest::mouseMove(slider, end);
    // Read before the release, which shows that a move alone already changes the object. The
    // release then happens at the same point, so the value must not shift again.
    const double dragged = fixture.objects[0]->imageSetting().imageAlpha();
    QCOMPARE(fixture.delegate.names(), QStringList{"MouseDown"});
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, end);

    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    QCOMPARE(fixture.delegate.names(), (QStringList{"MouseDown", "MouseUp"}));
    QCOMPARE(fixture.delegate.heard[0].sender, slider);
    QCOMPARE(fixture.delegate.heard[1].sender, slider);
    // Still the original 0.75 at the press, so the delegate is called before the pressed value is
    // applied and can capture the old state.
    QCOMPARE(fixture.delegate.heard[0].first.alpha, 0.75);
    QCOMPARE(fixture.delegate.heard[1].first.alpha, dragged);
    QVERIFY(pressed < 0.5 && dragged > 0.5);
    QCOMPARE(slider->doubleValue(), dragged);
    QCOMPARE(fixture.objects[1]->imageSetting().imageAlpha(), dragged);
}

void TestViewTextPropertySetting::fieldEditingBeginsBeforeAndEndsAfterTheChange()
{
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    QVERIFY(fixture.show());
    panel.setArrayObjects(fixture.objects);
    WqTextFieldRoundCorner *field = panel.textFieldRotateDegreeFrame();
    PanelDriver::type(field, QStringLiteral("45"));
    QCOMPARE(fixture.delegate.names(), QStringList{"EditingBegin"});
    // Typing has begun the edit, but the object still holds its 30 until Return.
    QCOMPARE(fixture.delegate.heard[0].first.rotate, 30.0);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(fixture.delegate.names(), (QStringList{"EditingBegin", "EditingEnd"}));
    QCOMPARE(fixture.delegate.heard[1].sender, field);
    // By the time the end is told the first object already has 45, the reverse of the slider,
    // whose press is told before its value.
    QCOMPARE(fixture.delegate.heard[1].first.rotate, 45.0);
    QCOMPARE(fixture.objects[1]->imageSetting().rotateDegreeFrame(), 45.0);

    // A second edit of the same field begins again.
    PanelDriver::type(field, QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(fixture.delegate.names(), (QStringList{"EditingBegin", "EditingEnd", "EditingBegin"}));
    // The 5 was left with Tab, so the 45 from the first edit stands and no second end is told.
    QCOMPARE(fixture.objects[1]->imageSetting().rotateDegreeFrame(), 45.0);
}

// Emits the wells' signals directly, so no shown panel is needed. The mouse event passed along
// decides what the delegate hears: a left press gives MouseDown, a left release MouseUp, and Other
// applies the colour silently.
void TestViewTextPropertySetting::colourWellsApplyWithOpacityAndTell()
{
    Fixture fixture;
    ViewTextPropertySetting &panel = fixture.panel;
    panel.setArrayObjects(fixture.objects);
    const RgbaColor translucent(0.2, 0.4, 0.6, 0.35);
    const RgbaColor later(0.9, 0.1, 0.1, 0.5);
    ColorWell *frameWell = panel.colorWellImageFrame();
    Q_EMIT frameWell->colorChanged(translucent, CurrentMouseEvent::LeftMouseDown);
    // Replaces the colour of the press just before, so both objects must end with this one,
    // including its opacity of 0.5.
    Q_EMIT frameWell->colorChanged(later, CurrentMouseEvent::Other);
    Q_EMIT panel.colorWellImageBackground()->colorChanged(later, CurrentMouseEvent::LeftMouseUp);
    QCOMPARE(fixture.delegate.names(), (QStringList{"MouseDown", "MouseUp"}));
    QCOMPARE(fixture.delegate.heard[0].sender, frameWell);
    QCOMPARE(fixture.delegate.heard[1].sender, panel.colorWellImageBackground());
    // as_const keeps the loop from detaching the list, and the loop variable hides the object()
    // helper within the body.
    for (const std::shared_ptr<HnTextView> &object : std::as_const(fixture.objects)) {
        QCOMPARE(object->imageSetting().colorImageFrame(), later);
        QCOMPARE(object->imageSetting().colorBackground(), later);
    }
    Q_EMIT frameWell->colorChanged(translucent, CurrentMouseEvent::Other);
    QCOMPARE(fixture.objects[1]->imageSetting().colorImageFrame(), translucent);
    // The second object's own rotation is still there, so a colour change does not overwrite its
    // other settings with the first object's.
    QCOMPARE(fixture.objects[1]->imageSetting().rotateDegreeFrame(), -10.0);
}

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestViewTextPropertySetting)
#include "tst_viewtextpropertysetting.moc"
