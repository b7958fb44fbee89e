/*
 * Runs the text styling commands on real canvases and checks what they leave in the documents:
 * character colours, fonts, underlines, paragraph alignment, the number of change signals and the
 * length of the undo lists. Most tests build a Board, put text objects on its two canvases, call a
 * command, and compare per-character lists read back through formatAt with lists built by
 * expected. The panel tests work through the colour panel, the font dialog and the palette window
 * instead, and check that a pick lands only where it should. The colour panel is one shared
 * object, so its state carries over from test to test unless it is hidden.
 */
#include "app/TextStylingCommands.h"
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextView.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/WqWatermarkView.h"
#include "colortools/HnColorTileView.h"
#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/WindowColorSelector.h"
#include "controls/SharedColorPanel.h"
#include "design/CharacterGradient.h"
#include "platform/RichTextFormat.h"
#include "platform/TextFontSize.h"
#include "support/RichTextFixtures.h"
#include "support/SceneDriver.h"
#include "undo/HnUndoManager.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// Lets a TextRange travel in a QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(TextRange)

namespace {

using Object = std::shared_ptr<HnTextView>;

const RgbaColor kRed(1, 0, 0, 1);
const RgbaColor kYellow(1, 1, 0, 1);
const RgbaColor kGreen(0, 1, 0, 1);
const RgbaColor kBlue(0, 0, 1, 1);
// The colour the fixture text is expected to have before a command runs, and so the colour of
// characters left alone.
const QColor kWhite(Qt::white);

// Formats are stored per fragment, so this walks the fragments of the block holding the position.
// Fragments use document positions, so no offset is subtracted. A position in no fragment, such as
// the separator that ends a paragraph, falls back to the block's own character format.
QTextCharFormat formatAt(const HnTextView &object, int position)
{
    const QTextBlock block = object.textStorage()->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position))
            return it.fragment().charFormat();
    }
    return block.charFormat();
}

int lengthOf(const HnTextView &object)
{
    // A QTextDocument counts the paragraph separator at its end even when it is empty, so "abc"
    // has a count of 4 and a length of 3 here.
    return object.textStorage()->characterCount() - 1;
}

// Gives one entry per character, separators between paragraphs included. A character with no
// foreground reads as black, the colour of a default brush, so it cannot pass for the white of the
// fixture text.
QList<QColor> coloursOf(const HnTextView &object)
{
    QList<QColor> colours;
    for (int i = 0; i < lengthOf(object); ++i)
        colours.append(formatAt(object, i).foreground().color());
    return colours;
}

// The characters of a text that a command was to change: those of the run take the
// given value, the others keep the one they had.
template <typename Value>
QList<Value> expected(int length, const TextRange &run, const Value &inside, const Value &outside)
{
    QList<Value> values;
    // The run is half open: location 2 with length 3 marks positions 2, 3 and 4. A run of length 0
    // marks none, wherever it is located.
    for (int i = 0; i < length; ++i)
        values.append(i >= run.location && i < run.location + run.length ? inside : outside);
    return values;
}

// Two cells' canvases, as the board hands them to the commands.
struct Board
{
    // The lambda keeps the address of this Board and asks for the canvases when it is called, so a
    // Board must stay where it was constructed.
    Board() : commands([this] { return QList<WqWatermarkView *>{&first, &second}; }, nullptr) {}

    static Object text(WqWatermarkView &canvas, const QString &plain, bool selected, const TextRange &range)
    {
        // The object is created empty and then given the fixture's attributed text, so the tests
        // start from known formats. The range is set last because it refers to characters of that
        // text.
        Object object = canvas.addText(QString(), QPointF(40, 40), ObjectTypeText);
        object->setAttributedString(RichTextFixtures::textOf(plain));
        object->setBSelected(selected);
        object->setSelectedRange(range);
        return object;
    }
    // Adds up the undo nodes of both canvases. Adding objects may leave nodes of its own, so a
    // test compares against a value taken after its objects are in place.
    qsizetype steps() const
    {
        return first.undoManager().arrayUndoNode().size() + second.undoManager().arrayUndoNode().size();
    }

    // The canvases are declared before the commands, so they are constructed first and destroyed
    // last, and the commands do not outlive them.
    WqWatermarkView first{QRectF(0, 0, 400, 300)};
    WqWatermarkView second{QRectF(0, 0, 400, 300)};
    TextStylingCommands commands;
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot it is named after, which then runs once per row.
class TestTextStylingCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void gradientColoursTheRunInOneEdit_data();
    void gradientColoursTheRunInOneEdit();
    void gradientOverFiveThousandCharactersIsOneEdit();
    void colourAndFontReachTheRunsOfEveryCanvas_data();
    void colourAndFontReachTheRunsOfEveryCanvas();
    void alignmentTakesTheParagraphsOfTheRun_data();
    void alignmentTakesTheParagraphsOfTheRun();
    void underlineTakesOnlyTheSelectedCharacters();
    void countsObjectsWithSelectedCharacters();
    void noCommandAddsAnUndoStep();
    void textColourAndTilesShareOneColourPanel();
    void fontPanelStartsFromTheRunAndAppliesEveryChoice();
    void paletteIsMadeOnceAndItsApplyColoursTheRuns();
};

// Called after each test function, and after each row of a table, also when a check has failed. A
// panel left open would otherwise still count as open in a later test.
void TestTextStylingCommands::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestTextStylingCommands::gradientColoursTheRunInOneEdit_data()
{
    QTest::addColumn<bool>("selected");
    // The range is what is set on the object; the run is what the command is expected to change.
    QTest::addColumn<TextRange>("range");
    QTest::addColumn<TextRange>("run");
    // Selecting the object outweighs its character range: 2, 3 is set, yet all ten characters are
    // expected to change.
    QTest::newRow("a selected object: the whole text") << true << TextRange{2, 3} << TextRange{0, 10};
    QTest::newRow("selected characters") << false << TextRange{2, 5} << TextRange{2, 5};
    QTest::newRow("nothing selected") << false << TextRange{4, 0} << TextRange{4, 0};
}

void TestTextStylingCommands::gradientColoursTheRunInOneEdit()
{
    QFETCH(bool, selected);
    QFETCH(TextRange, range);
    QFETCH(TextRange, run);
    Board board;
    const Object object = Board::text(board.first, QStringLiteral("0123456789"), selected, range);
    const qsizetype steps = board.steps();
    // The spy is attached once the text is in place, so filling the document is not counted. Qt
    // sends one contentsChange for a whole edit block, which makes the count a measure of separate
    // edits.
    QSignalSpy edits(object->textStorage(), &QTextDocument::contentsChange);
    const QList<RgbaColor> stops{kRed, kGreen, kBlue};
    board.commands.setSelectedTextGradualColor(stops);

    // Positions in the run start as invalid colours and are filled in below.
    QList<QColor> wanted = expected(10, run, QColor(), kWhite);
    const QList<RgbaColor> gradient = CharacterGradient::colorsForRun(stops, run.length);
    // The gradient spans the run, not the text: for the run 2, 5 its first colour belongs to
    // character 2 and its last to character 6.
    for (int k = 0; k < run.length; ++k)
        wanted[run.location + k] = gradient.at(k).toQColor();
    QCOMPARE(coloursOf(*object), wanted);
    QCOMPARE(edits.size(), run.length > 0 ? 1 : 0);
    QCOMPARE(board.steps(), steps);
    QCOMPARE(object->selectedRange(), range);
}

// Nearly every character can get a colour of its own here, so formatting them one by one without
// an edit block would show as thousands of signals instead of one.
void TestTextStylingCommands::gradientOverFiveThousandCharactersIsOneEdit()
{
    Board board;
    const Object object = Board::text(board.first, QString(5000, QLatin1Char('w')), true, TextRange{});
    const qsizetype steps = board.steps();
    QSignalSpy edits(object->textStorage(), &QTextDocument::contentsChange);
    board.commands.setSelectedTextGradualColor({kRed, kBlue});
    QCOMPARE(edits.size(), 1);
    QCOMPARE(board.steps(), steps);
    const QList<RgbaColor> gradient = CharacterGradient::colorsForRun({kRed, kBlue}, 5000);
    // Four positions are sampled because formatAt starts at the first fragment each time. With a
    // fragment per character, reading all 5000 would take about 12.5 million steps.
    for (const int k : {0, 1, 2500, 4999})
        QCOMPARE(formatAt(*object, k).foreground().color(), gradient.at(k).toQColor());
    // The text the object holds as recorded must match what it now shows, even though no undo step
    // was added.
    QCOMPARE(object->recordedText(), object->attributedString());
}

void TestTextStylingCommands::colourAndFontReachTheRunsOfEveryCanvas_data()
{
    QTest::addColumn<bool>("font");
    QTest::newRow("colour") << false;
    QTest::newRow("font") << true;
}

// Four objects over two canvases: a selected one with selected characters (its whole text
// counts), characters of an unselected one, a selected one on the second canvas, and one
// with nothing selected; an image object takes part without characters.
void TestTextStylingCommands::colourAndFontReachTheRunsOfEveryCanvas()
{
    QFETCH(bool, font);
    Board board;
    const QList<Object> objects{
        Board::text(board.first, QStringLiteral("whole"), true, TextRange{1, 2}),
        Board::text(board.first, QStringLiteral("partly"), false, TextRange{1, 3}),
        Board::text(board.second, QStringLiteral("second"), true, TextRange{}),
        Board::text(board.second, QStringLiteral("left"), false, TextRange{2, 0}),
    };
    board.second.addText(QString(), QPointF(200, 200), ObjectTypeImage)->setBSelected(true);
    // The expected runs, in the order of the objects. "whole" counts in full despite its range of
    // 1, 2, and "second" counts in full with an empty range.
    const QList<TextRange> runs{{0, 5}, {1, 3}, {0, 6}, {0, 0}};
    // A QSignalSpy cannot be copied into a list, so the list holds pointers, which are deleted at
    // the end.
    QList<QSignalSpy *> edits;
    for (const Object &object : objects)
        edits.append(new QSignalSpy(object->textStorage(), &QTextDocument::contentsChange));
    // Differs from the fixture text in family, size and slant, so each property shows by itself
    // whether it arrived. The half point would expose a size cut to an integer.
    QFont chosen(QStringLiteral("Serif"));
    chosen.setPointSizeF(33.5);
    chosen.setItalic(true);
    if (font)
        board.commands.setSelectedTextFont(chosen);
    else
        board.commands.setSelectedTextColor(kBlue);

    for (int i = 0; i < objects.size(); ++i) {
        const HnTextView &object = *objects[i];
        QList<double> sizes;
        QList<bool> italics;
        QList<QStringList> families;
        for (int k = 0; k < lengthOf(object); ++k) {
            const QTextCharFormat format = formatAt(object, k);
            sizes.append(TextFontSize::of(format));
            italics.append(format.fontItalic());
            families.append(format.fontFamilies().toStringList());
        }
        // The families the fixture gives its text, read from the fixture so that the test does not
        // have to name them.
        const QStringList pinned = RichTextFixtures::textOf(QStringLiteral("x")).paragraphs().constFirst().runs
                                       .constFirst().format.value(QTextFormat::FontFamilies).toStringList();
        const int length = lengthOf(object);
        // Both rows go through all the checks below, so the colour command must leave the font
        // alone and the font command must leave the colour white.
        QCOMPARE(coloursOf(object), expected(length, runs[i], font ? kWhite : kBlue.toQColor(), kWhite));
        QCOMPARE(sizes, expected(length, runs[i], font ? 33.5 : 20.0, 20.0));
        QCOMPARE(italics, expected(length, runs[i], font, false));
        QCOMPARE(families, expected(length, runs[i], font ? QStringList{"Serif"} : pinned, pinned));
        QCOMPARE(edits[i]->size(), runs[i].length > 0 ? 1 : 0);
    }
    qDeleteAll(edits);
}

void TestTextStylingCommands::alignmentTakesTheParagraphsOfTheRun_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << 0 << int(Qt::AlignLeft);
    QTest::newRow("centred") << 1 << int(Qt::AlignHCenter);
    QTest::newRow("right") << 2 << int(Qt::AlignRight);
    QTest::newRow("justified") << 3 << int(Qt::AlignJustify);
    // An index with no segment, above or below the valid 0 to 3, is expected to align left rather
    // than do nothing.
    QTest::newRow("beyond the segments") << 4 << int(Qt::AlignLeft);
    QTest::newRow("none chosen") << -1 << int(Qt::AlignLeft);
}

// A range inside the second of three paragraphs aligns that paragraph alone; a selected
// object aligns all of its paragraphs; an empty run none.
void TestTextStylingCommands::alignmentTakesTheParagraphsOfTheRun()
{
    QFETCH(int, segment);
    QFETCH(int, alignment);
    Board board;
    const QString lines = QStringLiteral("one\ntwo\nthree");
    // The paragraphs start at positions 0, 4 and 8, so position 5 is the "w" of "two". The
    // untouched object has its caret at the same place but no characters selected.
    const Object ranged = Board::text(board.first, lines, false, TextRange{5, 1});
    const Object selected = Board::text(board.second, lines, true, TextRange{});
    const Object untouched = Board::text(board.second, lines, false, TextRange{5, 0});
    board.commands.setSelectedTextAlignment(segment);

    auto alignments = [](const HnTextView &object) {
        QList<int> found;
        // Qt reports left for a block with no alignment set. Returning -1 for a missing property
        // keeps an untouched paragraph apart from one explicitly aligned left.
        for (QTextBlock block = object.textStorage()->begin(); block.isValid(); block = block.next())
            found.append(block.blockFormat().hasProperty(QTextFormat::BlockAlignment) ? int(block.blockFormat().alignment())
                                                                                      : -1);
        return found;
    };
    QCOMPARE(alignments(*ranged), (QList<int>{-1, alignment, -1}));
    QCOMPARE(alignments(*selected), (QList<int>{alignment, alignment, alignment}));
    QCOMPARE(alignments(*untouched), (QList<int>{-1, -1, -1}));
}

void TestTextStylingCommands::underlineTakesOnlyTheSelectedCharacters()
{
    Board board;
    const QList<Object> objects{
        Board::text(board.first, QStringLiteral("select"), true, TextRange{1, 2}),
        Board::text(board.first, QStringLiteral("object"), true, TextRange{}),
        Board::text(board.second, QStringLiteral("chars"), false, TextRange{0, 3}),
    };
    // Unlike the colour and font commands, this one does not widen to the whole text of a selected
    // object: "select" changes only at 1 and 2, and "object", with nothing selected inside, stays
    // plain.
    const QList<TextRange> ranges{{1, 2}, {0, 0}, {0, 3}};
    board.commands.setSelectedTextUnderline();
    QList<RichText> once;
    for (int i = 0; i < objects.size(); ++i) {
        QList<int> styles;
        QList<int> patterns;
        for (int k = 0; k < lengthOf(*objects[i]); ++k) {
            styles.append(RichTextFormat::underlineStyle(formatAt(*objects[i], k)));
            patterns.append(RichTextFormat::underlinePattern(formatAt(*objects[i], k)));
        }
        const int length = lengthOf(*objects[i]);
        QCOMPARE(styles, expected(length, ranges[i], 1, 0));
        QCOMPARE(patterns, expected(length, ranges[i], 0, 0));
        QCOMPARE(coloursOf(*objects[i]), expected(length, ranges[i], kWhite, kWhite));
        once.append(objects[i]->attributedString());
    }
    // A second call must not toggle: the underline stays and the texts equal the copies taken
    // after the first call.
    board.commands.setSelectedTextUnderline();
    for (int i = 0; i < objects.size(); ++i)
        QCOMPARE(objects[i]->attributedString(), once[i]);
}

void TestTextStylingCommands::countsObjectsWithSelectedCharacters()
{
    Board board;
    QCOMPARE(board.commands.getSelectedTextCount(), 0);
    Board::text(board.first, QStringLiteral("one"), false, TextRange{0, 2});
    Board::text(board.first, QStringLiteral("selected"), true, TextRange{3, 0});
    Board::text(board.second, QStringLiteral("two"), true, TextRange{2, 1});
    board.second.addText(QString(), QPointF(100, 100), ObjectTypeImage)->setBSelected(true);
    // Being selected as an object does not count. Only "one" and "two" have a range longer than 0;
    // "selected" has an empty one and the image has no characters.
    QCOMPARE(board.commands.getSelectedTextCount(), 2);
}

// The user's own typing is recorded as it goes; styling the text while it is edited, and
// ending the edit afterwards, adds nothing.
void TestTextStylingCommands::noCommandAddsAnUndoStep()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    TextStylingCommands commands([canvas] { return QList<WqWatermarkView *>{canvas}; }, nullptr);
    const Object text = canvas->addText(QStringLiteral("ab"), QPointF(100, 100), ObjectTypeText);
    // Starts editing in place; the focus check below makes sure that the key press reaches the
    // editor.
    text->HnTextViewMaskDelegateDoubleClickLeft(text->imageViewMove());
    QVERIFY(text->textEditor()->hasFocus());
    driver.key(Qt::Key_C);
    // Taken after the key press, so whatever the typing recorded is already part of the baseline.
    const qsizetype steps = canvas->undoManager().arrayUndoNode().size();
    text->setSelectedRange(TextRange{0, 3});
    commands.setSelectedTextColor(kBlue);
    commands.setSelectedTextFont(QFont(QStringLiteral("Serif"), 30));
    commands.setSelectedTextAlignment(2);
    commands.setSelectedTextUnderline();
    commands.setSelectedTextGradualColor({kRed, kGreen});
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps);
    canvas->removeTextEditFocus(nullptr);
    QCOMPARE(text->modeOperation(), TextViewModeMove);
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps);
    // The name is checked along with the count, since a step replaced by another would leave the
    // count unchanged.
    QCOMPARE(canvas->undoManager().getPrevNodeName(), QStringLiteral("Scaling 1 Objects"));
}

// The text colour command and a palette's tile take the one colour panel in turn: each
// pick reaches only the one served, and the palette's Apply closes the panel only while
// one of its own tiles holds it.
void TestTextStylingCommands::textColourAndTilesShareOneColourPanel()
{
    Board board;
    const Object object = Board::text(board.first, QStringLiteral("abc"), true, TextRange{});
    SharedColorPanel &panel = SharedColorPanel::shared();
    board.commands.showTextColorPanel();
    QVERIFY(panel.isOpen());
    // Setting the dialog's colour stands in for a pick by the user.
    panel.dialog()->setCurrentColor(QColor(0, 0, 255));
    QCOMPARE(coloursOf(*object), QList<QColor>(3, QColor(0, 0, 255)));

    board.commands.showColorSelectorWindow();
    WindowColorSelector *palette = board.commands.windowColorSelector();
    HnColorTileView *tile = palette->viewColorSelector()->arrayColorsView().first();
    // Clicks in the middle of the tile, 5 pixels above its bottom edge. The check that follows
    // confirms that a click there hands the panel to the tile.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 5));
    QVERIFY(panel.serves(tile));
    panel.dialog()->setCurrentColor(QColor(0, 255, 255));
    QCOMPARE(tile->layerBackgroundColor(), RgbaColor::fromQColor(QColor(0, 255, 255)));
    // The pick went to the tile, so the text keeps the blue it got before.
    QCOMPARE(coloursOf(*object), QList<QColor>(3, QColor(0, 0, 255)));

    // The text command takes the panel back, so Apply must leave it open. Apply still colours the
    // text, and its first character turns cyan because the first tile now is.
    board.commands.showTextColorPanel();
    palette->toolbarItem(QStringLiteral("Apply"))->trigger();
    QVERIFY(panel.isOpen());
    QCOMPARE(coloursOf(*object).first(), QColor(0, 255, 255));
    panel.dialog()->setCurrentColor(QColor(255, 0, 255));
    QCOMPARE(coloursOf(*object), QList<QColor>(3, QColor(255, 0, 255)));
    QCOMPARE(tile->layerBackgroundColor(), RgbaColor::fromQColor(QColor(0, 255, 255)));

    // Now the tile holds the panel again, so the same Apply closes it.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 5));
    palette->toolbarItem(QStringLiteral("Apply"))->trigger();
    QVERIFY(!panel.isOpen());
}

void TestTextStylingCommands::fontPanelStartsFromTheRunAndAppliesEveryChoice()
{
    Board board;
    const Object unselected = Board::text(board.first, QStringLiteral("first"), false, TextRange{});
    const Object object = Board::text(board.first, QStringLiteral("chosen"), false, TextRange{2, 3});
    board.commands.showFontPanel();
    QFontDialog *fonts = board.commands.fontPanel();
    QVERIFY(fonts != nullptr);
    QVERIFY(fonts->isVisible());
    // Position 2 is where the selected run starts, and the dialog should open with the font found
    // there.
    QCOMPARE(fonts->currentFont().family(), formatAt(*object, 2).fontFamilies().toStringList().constFirst());
    QCOMPARE(fonts->currentFont().pointSizeF(), 20.0);
    // Showing the selection's font changed nothing.
    QCOMPARE(TextFontSize::of(formatAt(*object, 0)), 20.0);
    // These check boxes are the dialog's strikeout and underline effects. isVisibleTo tells
    // whether they were hidden themselves, whatever the state of the dialog.
    for (const QCheckBox *effect : fonts->findChildren<QCheckBox *>())
        QVERIFY(!effect->isVisibleTo(fonts));

    // A copy of the dialog's font with only the size changed, so nothing else differs in the
    // choice.
    QFont bigger = fonts->currentFont();
    bigger.setPointSizeF(48);
    fonts->setCurrentFont(bigger);
    // The text splits into "ch" at 20, "ose" at 48 and "n" at 20. The other object has no run and
    // keeps its single size.
    QCOMPARE(RichTextFixtures::sizesOf(*object->textStorage()), (QList<double>{20, 48, 20}));
    QCOMPARE(RichTextFixtures::sizesOf(*unselected->textStorage()), QList<double>{20});
    board.commands.showFontPanel();
    QCOMPARE(board.commands.fontPanel(), fonts);
}

void TestTextStylingCommands::paletteIsMadeOnceAndItsApplyColoursTheRuns()
{
    Board board;
    const Object object = Board::text(board.second, QStringLiteral("gradient"), true, TextRange{});
    board.commands.showColorSelectorWindow();
    WindowColorSelector *palette = board.commands.windowColorSelector();
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->delegateColorSelector(), &board.commands);
    board.commands.showColorSelectorWindow();
    QCOMPARE(board.commands.windowColorSelector(), palette);
    // No tile was touched, so Apply uses the stops the palette starts with: red, yellow and green,
    // spread over the eight characters of "gradient".
    palette->toolbarItem(QStringLiteral("Apply"))->trigger();
    QList<QColor> wanted;
    for (const RgbaColor &colour : CharacterGradient::colorsForRun({kRed, kYellow, kGreen}, 8))
        wanted.append(colour.toQColor());
    QCOMPARE(coloursOf(*object), wanted);
    // One stop makes no gradient, so the call is expected to leave the colours as they are.
    board.commands.HnGradientColorDesignerViewDelegateApply({kBlue});
    QCOMPARE(coloursOf(*object), wanted);
}

QTEST_MAIN(TestTextStylingCommands)
#include "tst_textstylingcommands.moc"
