/*
 * Runs an editable canvas of text and image objects: clicks, keys, menu choices and gestures
 * become changes to the objects, and undoable changes become nodes in the undo manager.
 * m_arrayTextContent holds the objects from bottom to top and must stay in step with the child
 * items. The history shares ownership, so a removed object lives on and comes back through the
 * undo callbacks. A gesture gathers its objects at Began, changes them at Changed and is recorded
 * once at its end, while single commands go through recordStep. Saving and restoring leave file
 * work to the background and report by signal.
 */
#include "canvas/WqWatermarkView.h"

#include "canvas/CopyFlash.h"
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextView.h"
#include "canvas/ItemOwnership.h"
#include "canvas/ObjectPasteboardMarker.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkViewDelegate.h"
#include "design/CanvasObjectGeometry.h"
#include "design/RichTextDocument.h"
#include "design/SavedDesignWriter.h"
#include "imaging/BivoFileOperation.h"
#include "platform/Localization.h"
#include "platform/MainThread.h"
#include "platform/SystemPasteboard.h"
#include "platform/TextFontSize.h"
#include "platform/Timestamp.h"
#include "store/TemplateStore.h"
#include "undo/HnUndoManager.h"
#include "undo/HnUndoNode.h"
#include "undo/UndoAddObject.h"
#include "undo/UndoChangePropertyObject.h"
#include "undo/UndoMoveObject.h"
#include "undo/UndoRemoveObject.h"
#include "undo/UndoRotateObject.h"
#include "undo/UndoScalingObject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace {

// The creation time names the design's folder, so two designs stored within one
// millisecond get consecutive milliseconds.
QString nextSettingId()
{
    // The result moves forward even when the clock does not: if 1000 was issued last and the clock
    // reads 1000, or has been set back to 900, the next value is 1001.
    static qint64 lastIssued = 0;
    const qint64 now = std::max(QDateTime::currentMSecsSinceEpoch(), lastIssued + 1);
    lastIssued = now;
    return Timestamp::localMilliseconds(QDateTime::fromMSecsSinceEpoch(now));
}

// An image object's size is its own: it takes the frame's size about its centre, before
// and after a layout.
void takeImageFrame(HnTextView &object, const QRectF &frame)
{
    // The layout in between may leave the object with another frame, so the second call has the
    // last word.
    object.setFrame(frame);
    object.updateTextViewUI();
    object.setFrame(frame);
}

// Image objects are left out here, as their content goes to disk through pictureFiles. Each
// remaining text is paired with its object's identifier.
QList<SavedDesignWriter::Text> textFiles(const WqWatermarkView::Objects &objects)
{
    QList<SavedDesignWriter::Text> texts;
    for (const std::shared_ptr<HnTextView> &object : objects) {
        if (object->objectType() != ObjectTypeImage)
            texts.append({object->idTextView(), object->attributedString()});
    }
    return texts;
}

// One file per distinct picture, named after the first object that shows it; the
// design's objects name the files their pictures will have. Two objects show one picture
// when their holders name the same non-empty source path: a picture without one is its own.
QList<SavedDesignWriter::Picture> pictureFiles(const WqWatermarkView::Objects &objects, SavedDesign &design)
{
    // The index i is used for both lists, so design.objects must have been built from the same
    // objects in the same order, as savedDesign does. For objects A and B with the same source
    // path, only A's picture is added to the result, and B's entry in the design names A's file.
    QList<SavedDesignWriter::Picture> pictures;
    QHash<QString, QString> savedPathOfSource;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const HnTextView &object = *objects.at(i);
        const VoViewCropImage &holder = *object.viewCropImage();
        // An image object without a picture gets no file, and its entry in the design keeps the
        // path it already had.
        if (object.objectType() != ObjectTypeImage || holder.imageCurrent().isNull())
            continue;
        const QString source = holder.imageSetting().fileFullPath();
        // A source not met before gives an empty string from the hash, so the one check below
        // covers both a picture without a source and the first object that shows a given source.
        QString path = source.isEmpty() ? QString() : savedPathOfSource.value(source);
        if (path.isEmpty()) {
            path = TemplateStore::watermarkSettingImagePath(design.settingId, object.idTextView());
            // The sharp original: the holder shows it blurred, perhaps reduced.
            const QImage &original = holder.imageOrigin().isNull() ? holder.imageCurrent() : holder.imageOrigin();
            pictures.append({object.idTextView(), original});
            if (!source.isEmpty())
                savedPathOfSource.insert(source, path);
        }
        design.objects[i].pictureSetting.setFileFullPath(path);
    }
    return pictures;
}

// Turns a stored number into a mode without a cast, so a number that matches no mode gives the
// move mode rather than an invalid enumerator.
TextViewMode textViewModeOf(qint64 stored)
{
    switch (stored) {
    case TextViewModeEdit:
        return TextViewModeEdit;
    case TextViewModeRemove:
        return TextViewModeRemove;
    default:
        return TextViewModeMove;
    }
}

// A dictionary that is absent and one without entries count the same: the information is still
// wanted.
bool isEmpty(const std::optional<QVariantMap> &dictionary)
{
    return !dictionary || dictionary->isEmpty();
}

// "Text" in white, 20 points of the desktop's font, aligned left.
RichText newText(const QString &string)
{
    // The text is built in a temporary document, because paragraph alignment and character format
    // are set through a cursor. The block's character format is set as well as the inserted
    // text's, so the paragraph itself carries the font and colour.
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCharFormat format;
    format.setFontFamilies({QGuiApplication::font().family()});
    TextFontSize::set(format, WqWatermarkView::kNewTextFontSize);
    format.setForeground(QColor(Qt::white));
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    QTextCursor cursor(&document);
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(format);
    cursor.insertText(string, format);
    return RichText::fromDocument(document);
}

// Starts the record of a pinch: the text and frame before the gesture are the origin. The last
// frame begins equal to the origin, and completeScaling replaces it when the gesture ends.
std::shared_ptr<UndoScalingObject> scalingRecord(HnTextView &object)
{
    auto record = std::make_shared<UndoScalingObject>();
    record->setAttributedStringOrigin(object.attributedString());
    record->setRectOrigin(object.frame());
    record->setRectLast(object.frame());
    return record;
}

// Takes two separate copies of the settings because the object's own record is changed in place
// while a gesture runs. The first copy stays as the state to go back to; for a gesture,
// completeSettings replaces the second at the end.
template <class Record>
std::shared_ptr<Record> settingsRecord(HnTextView &object)
{
    auto record = std::make_shared<Record>();
    record->setImageSettingOrigin(object.imageSetting().copy());
    record->setImageSetting(object.imageSetting().copy());
    record->setAttributedString(object.attributedString());
    return record;
}

// Records where an object is and what it looks like at the moment of the call. An addition must
// therefore be recorded once the object has its final frame, and a removal before the object is
// taken off.
template <class Record>
std::shared_ptr<Record> placementRecord(HnTextView &object)
{
    auto record = std::make_shared<Record>();
    record->setImageSetting(object.imageSetting().copy());
    record->setRectLast(object.frame());
    record->setAttributedString(object.attributedString());
    return record;
}

// Fills in the state after a pinch. The origin values written by scalingRecord are left alone.
void completeScaling(HnTextView &object, HnUndoObject &record)
{
    record.setAttributedString(object.attributedString());
    record.setRectLast(object.frame());
}

// The cast is unchecked, so this may complete only gestures whose records came from settingsRecord
// with a type derived from UndoSettingsObject. The move and rotate gestures meet this; the pinch
// gesture uses completeScaling instead.
void completeSettings(HnTextView &object, HnUndoObject &record)
{
    auto &settings = static_cast<UndoSettingsObject &>(record);
    settings.setImageSetting(object.imageSetting().copy());
    settings.setAttributedString(object.attributedString());
}

} // namespace

WqWatermarkView::WqWatermarkView(const QRectF &frame, QGraphicsItem *parent)
    : ViewItem(frame, parent), m_pasteboard(std::make_shared<SystemPasteboard>())
{
    // Remembered so that the first later resize has a size to measure its ratio from.
    if (CanvasObjectGeometry::isUsableSize(frame.size()))
        m_lastUsableSize = frame.size();
    // The calls are qualified because a derived class's overrides cannot run while this
    // constructor does. initValue comes first, as it creates the undo manager that later commands
    // depend on.
    WqWatermarkView::initValue();
    WqWatermarkView::initSubView();
}

// The objects are shared with the history and perhaps with panels: none of them may
// keep pointing at the canvas, and none may be deleted again as one of its children.
WqWatermarkView::~WqWatermarkView()
{
    // The history may hold objects that were removed from the canvas and so are no longer in the
    // list, and the list may hold objects that the history does not. Both have to be walked to
    // clear every delegate pointer.
    for (const std::shared_ptr<HnUndoNode> &step : m_undoManager->arrayUndoNode()) {
        for (const std::shared_ptr<HnUndoTarget> &target : step->arrayUndoObject()) {
            if (auto *object = dynamic_cast<HnTextView *>(target.get()))
                object->setDelegateHnTextView(nullptr);
        }
    }
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent)) {
        object->setDelegateHnTextView(nullptr);
        ItemOwnership::detach(object.get());
    }
}

// Lays the objects out again after storing the property. With no resize pending the zoom ratio is
// (1, 1), so the layout does not scale anything.
void WqWatermarkView::setWatermarkProperty(const TavWatermarkTextProperty &property)
{
    updateFileInfo();
    m_watermarkProperty = property;
    initSubView();
    update();
}

// The record is kept shared, not copied, so file information that arrives later is written into
// the same record the parent uses. It has to be stored before updateFileInfo, which reads the path
// from it.
void WqWatermarkView::setImageSettingOfParentView(const std::shared_ptr<ImageSetting> &setting)
{
    m_imageSettingOfParentView = setting;
    updateFileInfo();
    initSubView();
    update();
}

// The two adding modes concern only the next click on the canvas: objects keep their own mode and
// are merely deselected. Move and edit modes are passed on to the objects, also with the selection
// cleared.
void WqWatermarkView::setModeOperation(WatermarkViewMode mode)
{
    m_modeOperation = mode;
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent)) {
        if (mode == WatermarkViewModeMove)
            object->setModeOperation(TextViewModeMove);
        else if (mode == WatermarkViewModeEditTexts)
            object->setModeOperation(TextViewModeEdit);
        else if (mode == WatermarkViewModeRemove) {
            // Remove mode selects every object, so the selection made before it is lost; leaving
            // the mode through this method clears the selection again.
            object->setModeOperation(TextViewModeRemove);
            object->setBSelected(true);
        }
        if (mode != WatermarkViewModeRemove)
            object->setBSelected(false);
    }
}

// Scales the content with the canvas. Going from 800 by 600 to 400 by 300 gives the ratio (0.5,
// 0.5), which initSubView applies to each object.
void WqWatermarkView::setFrame(const QRectF &frame)
{
    if (frame == this->frame())
        return;
    // The ratio is measured from the last usable size, not from the current frame. If the canvas
    // collapses to nothing and then opens again, the objects are scaled once from the size they
    // were last laid out for, instead of from zero.
    if (const std::optional<QSizeF> zoom = CanvasObjectGeometry::zoomRatio(m_lastUsableSize, frame.size()))
        m_zoomRatio = *zoom;
    // This must follow the ratio above, which still needs the previous size. An unusable size is
    // not remembered.
    if (CanvasObjectGeometry::isUsableSize(frame.size()))
        m_lastUsableSize = frame.size();
    setFrameGeometry(frame);
    initSubView();
}

// Lays out the objects and uses up the pending zoom ratio. Without a ratio they are only laid out
// at their present size.
void WqWatermarkView::initSubView()
{
    const QSizeF zoom = m_zoomRatio;
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent)) {
        if (zoom == QSizeF(1.0, 1.0))
            object->updateTextViewUI();
        else
            rescaleObject(*object, zoom);
    }
    // Without this reset the next layout, for example after a property change, would scale the
    // objects a second time.
    m_zoomRatio = QSizeF(1.0, 1.0);
}

// Fetches the metadata and file attributes of the parent's picture when either is missing. Nothing
// happens without a record or a path, when both are present, or while a read for the same path is
// under way.
void WqWatermarkView::updateFileInfo()
{
    const std::shared_ptr<ImageSetting> record = m_imageSettingOfParentView;
    if (record == nullptr || record->fileFullPath().isEmpty())
        return;
    const QString path = record->fileFullPath();
    const bool wantsMetadata = isEmpty(record->dictMetadata());
    const bool wantsAttributes = isEmpty(record->dictFileAttr());
    if ((!wantsMetadata && !wantsAttributes) || m_fileInfoPathInFlight == path)
        return;
    m_fileInfoPathInFlight = path;
    // Reading a large file's properties can take a while: never on the GUI thread.
    const QPointer<WqWatermarkView> canvas(this);
    (void)QtConcurrent::run([=] {
        // Only the missing parts are read. The record is captured by shared pointer, so it
        // outlives the read even if the canvas has been given another one meanwhile.
        const std::optional<QVariantMap> metadata = wantsMetadata ? BivoFileOperation::getImageExif(path) : std::nullopt;
        const std::optional<QVariantMap> attributes = wantsAttributes ? BivoFileOperation::getFileAttr(path) : std::nullopt;
        // The canvas and the record are touched only back on the GUI thread. The guarded pointer
        // is checked there because the canvas may have been deleted during the read.
        MainThread::runAsync([=] {
            if (canvas == nullptr)
                return;
            canvas->m_fileInfoPathInFlight.clear();
            // The record may have been pointed at another picture while the read ran, and the
            // results would then belong to the wrong file. The emptiness checks below likewise
            // keep values that were filled in meanwhile.
            if (record->fileFullPath() == path) {
                if (isEmpty(record->dictMetadata()) && !isEmpty(metadata))
                    record->setDictMetadata(metadata);
                if (isEmpty(record->dictFileAttr()) && !isEmpty(attributes))
                    record->setDictFileAttr(BivoFileOperation::convertDictionaryToMutableDictionary(*attributes));
            }
            // Sent whenever a read comes back, even if it found nothing or its results were
            // dropped, so a listener should look at the record itself.
            Q_EMIT canvas->fileInfoUpdated();
        });
    });
}

// Creates an object at a point and puts it on top, without recording a step: callers do that, so
// that several additions can share one. A text object ends up selected, while this method does not
// select an image object.
std::shared_ptr<HnTextView> WqWatermarkView::addText(const QString &text, const QPointF &point, ObjectType objectType)
{
    const bool image = objectType == ObjectTypeImage;
    const double half = kNewImageSide / 2;
    // The point is the centre of a new image object but the top-left corner of a new text object.
    // The size of 100 by 20 is only a start for text.
    const QRectF start = image ? QRectF(point.x() - half, point.y() - half, kNewImageSide, kNewImageSide)
                               : QRectF(point.x(), point.y(), 100.0, 20.0);
    auto object = ItemOwnership::make<HnTextView>(start);
    object->setObjectType(objectType);
    adopt(object);
    if (!image)
        object->setAttributedString(newText(text));
    addSubview(object.get());
    if (image) {
        object->imageSetting().setPointCenter(point);
        object->setFrame(start);
        object->setModeOperation(TextViewModeMove);
    } else {
        // The size is read only after the text has been set, and the centre follows from it. A
        // text of 60 by 24 placed at (100, 50) gets the centre (130, 62), which keeps its corner
        // at the point.
        const QSizeF size = object->frame().size();
        object->imageSetting().setPointCenter(QPointF(point.x() + size.width() / 2, point.y() + size.height() / 2));
        object->updateTextViewUI();
        object->setModeOperation(TextViewModeMove);
        object->setBSelected(true);
    }
    m_arrayTextContent.append(object);
    if (m_delegate != nullptr)
        m_delegate->WqWatermarkViewDelegateTextViewDidAddText(this);
    return object;
}

// Results come in stacking order, bottom first, and in a list of their own, so a caller may change
// the canvas while walking it. ObjectTypeAny turns the type filter off.
WqWatermarkView::Objects WqWatermarkView::getArrayBySelectedStatus(bool status, ObjectType objectType) const
{
    Objects found;
    for (const std::shared_ptr<HnTextView> &object : m_arrayTextContent) {
        if (object->bSelected() == status && (objectType == ObjectTypeAny || object->objectType() == objectType))
            found.append(object);
    }
    return found;
}

// Finds objects with characters selected inside their text, which is separate from the objects
// being selected themselves.
WqWatermarkView::Objects WqWatermarkView::getArrayByTextSelectedRange() const
{
    Objects found;
    for (const std::shared_ptr<HnTextView> &object : m_arrayTextContent) {
        if (object->selectedRange().length > 0)
            found.append(object);
    }
    return found;
}

void WqWatermarkView::selectAll(bool selected)
{
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent))
        object->setBSelected(selected);
}

// A null view means that every object gives up the focus of its editor.
void WqWatermarkView::removeTextEditFocus(HnTextView *view)
{
    if (view != nullptr) {
        view->textEditor()->clearFocus();
        return;
    }
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent))
        object->textEditor()->clearFocus();
}

// Removes objects as one undoable step. Objects that are not on the canvas, and repeats of the
// same object, are dropped first, so no object is recorded or taken off twice.
void WqWatermarkView::removeArrayTexts(const Objects &objects)
{
    // The argument may be m_arrayTextContent itself, as when a restored design replaces the old
    // one. The copy keeps the loops valid while the list shrinks.
    const Objects given = objects;
    const bool everything = given == m_arrayTextContent;
    Objects present;
    for (const std::shared_ptr<HnTextView> &object : given) {
        if (contains(object.get()) && !present.contains(object))
            present.append(object);
    }
    // Recorded while the objects are still in place, so the records hold the frames and settings
    // they had on the canvas.
    addUndoNodeForRemovingTextView(present);
    if (everything) {
        while (!m_arrayTextContent.isEmpty())
            removeTextView(m_arrayTextContent.constLast());
        return;
    }
    for (const std::shared_ptr<HnTextView> &object : std::as_const(present))
        removeTextView(object);
}

void WqWatermarkView::removeTextView(const std::shared_ptr<HnTextView> &object)
{
    // The argument can be a reference to the list's own last entry, which takeOff erases. This
    // copy keeps both the reference and the object valid until the method is done.
    const std::shared_ptr<HnTextView> keep = object;
    takeOff(keep);
    reportSelectionChange();
}

void WqWatermarkView::updateTextViewUI()
{
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent))
        object->updateTextViewUI();
}

// Reads the objects into models, bottom to top, together with the canvas size their positions
// refer to.
CanvasDesign WqWatermarkView::designSnapshot() const
{
    QList<CanvasObjectModel> models;
    models.reserve(m_arrayTextContent.size());
    for (const std::shared_ptr<HnTextView> &object : m_arrayTextContent)
        models.append(object->objectModel());
    return CanvasDesign(frame().size(), models);
}

void WqWatermarkView::undo()
{
    m_undoManager->undo();
}

void WqWatermarkView::redo()
{
    m_undoManager->redo();
}

// Names and enabled states are taken from the pasteboard and the history while the menu is built
// and are not updated afterwards, so a new menu is needed each time one is shown. The caller owns
// the menu. The canvas is the receiver of each connection, so a deleted canvas is never called.
QMenu *WqWatermarkView::operationMenu()
{
    auto *menu = new QMenu(QStringLiteral("Operation"));
    QAction *paste = menu->addAction(Localization::text("Paste"));
    paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    paste->setEnabled(getPasteboardText().has_value());
    connect(paste, &QAction::triggered, this, [this] { pasteObjectAtPoint(m_pointCurrentClicked); });
    QAction *selectEvery = menu->addAction(Localization::text("Select all"));
    selectEvery->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(selectEvery, &QAction::triggered, this, [this] { selectAll(true); });
    QAction *unselectEvery = menu->addAction(Localization::text("Unselect all"));
    unselectEvery->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    connect(unselectEvery, &QAction::triggered, this, [this] { selectAll(false); });
    QAction *undoStep = menu->addAction(Localization::text("Undo ") + m_undoManager->getPrevNodeName());
    undoStep->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    undoStep->setEnabled(m_undoManager->canUndo());
    connect(undoStep, &QAction::triggered, this, &WqWatermarkView::undo);
    QAction *redoStep = menu->addAction(Localization::text("Redo ") + m_undoManager->getNextNodeName());
    redoStep->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    redoStep->setEnabled(m_undoManager->canRedo());
    connect(redoStep, &QAction::triggered, this, &WqWatermarkView::redo);
    return menu;
}

// Writes references to the objects rather than their content. A paste looks the object up by its
// identifier, so it copies the object as it is at the time of pasting, and gives nothing if it has
// left the canvas.
void WqWatermarkView::copyTextsToPasteboard(const Objects &objects)
{
    if (objects.isEmpty())
        return;
    QStringList references;
    for (const std::shared_ptr<HnTextView> &object : objects)
        references.append(ObjectPasteboardMarker::reference(object->idTextView()));
    // The flash confirms a copy, so it must not run when the pasteboard refused the strings.
    if (!m_pasteboard->writeStrings(references))
        return;
    for (const std::shared_ptr<HnTextView> &object : objects)
        CopyFlash::start(*object);
}

std::optional<QString> WqWatermarkView::getPasteboardText() const
{
    const QStringList strings = m_pasteboard->strings();
    // Gives a value only for exactly one string; with none or with several there is no single text
    // to return.
    if (strings.size() != 1)
        return std::nullopt;
    return strings.constFirst();
}

// Handles each pasteboard string in turn: a reference duplicates the object it names, and other
// text becomes a new text object. All of them are placed at the same point and undone as one step.
// The result belongs to the last string, so it is null when that one names an object no longer on
// the canvas, even if earlier strings succeeded.
std::shared_ptr<HnTextView> WqWatermarkView::pasteObjectAtPoint(const QPointF &point)
{
    Objects made;
    std::shared_ptr<HnTextView> last;
    for (const QString &string : m_pasteboard->strings()) {
        last = ObjectPasteboardMarker::isReference(string)
                 ? dumplicateTextViewById(ObjectPasteboardMarker::identifier(string), point)
                 : addText(string, point, ObjectTypeText);
        if (last != nullptr)
            made.append(last);
    }
    addUndoNodeForAddingTextView(made);
    return last;
}

// Copies the object with the given identifier to a new centre, on top of the others, or returns
// null when the canvas has no such object. It records no step; the callers gather the copies and
// record them together.
std::shared_ptr<HnTextView> WqWatermarkView::dumplicateTextViewById(const QString &identifier,
                                                                    const QPointF &pointCenter)
{
    const auto source = std::find_if(m_arrayTextContent.cbegin(), m_arrayTextContent.cend(),
                                     [&identifier](const std::shared_ptr<HnTextView> &object) {
                                         return object->idTextView() == identifier;
                                     });
    if (source == m_arrayTextContent.cend())
        return nullptr;
    const QRectF sourceFrame = (*source)->frame();
    const std::shared_ptr<HnTextView> copy = (*source)->copy();
    // Signal connections do not come along with a copy, so each copy has to be connected to the
    // canvas on its own.
    adopt(copy);
    putOnTop(copy);
    copy->imageSetting().setPointCenter(pointCenter);
    copy->setImageSetting(copy->imageSetting());
    // An image object keeps its source's size about the new centre.
    if (copy->objectType() == ObjectTypeImage)
        takeImageFrame(*copy, sourceFrame);
    if (m_delegate != nullptr)
        m_delegate->WqWatermarkViewDelegateTextViewDidAddText(this);
    return copy;
}

// Every object gets its own grid and its own step in the history, so undoing takes back one
// object's grid at a time.
void WqWatermarkView::matrixDuplicateObjectsArray(const Objects &objects, qint64 rows, qint64 cols)
{
    for (const std::shared_ptr<HnTextView> &object : objects)
        matrixDuplicateObject(object, rows, cols);
}

// Fills a grid with copies and leaves the source object in place, so 2 rows by 3 columns add six
// objects. Fewer than one row or column adds nothing. The whole grid is one undo step.
void WqWatermarkView::matrixDuplicateObject(const std::shared_ptr<HnTextView> &object, qint64 rows, qint64 cols)
{
    if (rows < 1 || cols < 1)
        return;
    // The limit is applied in 64 bits before narrowing to int; narrowing first could turn a huge
    // request into a negative or unrelated number.
    const int gridRows = int(std::min<qint64>(rows, kMatrixDuplicateMaximum));
    const int gridColumns = int(std::min<qint64>(cols, kMatrixDuplicateMaximum));
    // The source's frame is the basis for every cell. An image copy takes the cell's frame, while
    // a text copy gets the cell's centre and has its font scaled by the common factor.
    const QRectF source = object->frame();
    const double fontFactor = CanvasObjectGeometry::gridFontFactor(gridRows, gridColumns);
    Objects made;
    made.reserve(gridRows * gridColumns);
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            const QRectF cell =
                CanvasObjectGeometry::gridCopyFrame(source, frame().size(), row, column, gridRows, gridColumns);
            const std::shared_ptr<HnTextView> copy = object->copy();
            adopt(copy);
            copy->imageSetting().setPointCenter(cell.center());
            if (copy->objectType() == ObjectTypeImage)
                takeImageFrame(*copy, cell);
            else
                copy->scaleWholeText(fontFactor);
            putOnTop(copy);
            if (m_delegate != nullptr)
                m_delegate->WqWatermarkViewDelegateTextViewDidAddText(this);
            reportSelectionChange();
            made.append(copy);
        }
    }
    initSubView();
    addUndoNodeForAddingTextView(made);
}

// Each call issues a new identifier and creation time, so two results differ even when nothing on
// the canvas has changed.
QVariantMap WqWatermarkView::dictSettingFromView() const
{
    return savedDesign().toDictionary();
}

// Collects everything to be written on the calling thread, then writes it in the background. The
// identifier is returned before the files exist; designSaved later tells whether the writing
// succeeded, provided the canvas is still there.
QString WqWatermarkView::saveViewsToDictSetting()
{
    SavedDesign design = savedDesign();
    // This has to come before design.toDictionary below, because it puts the paths of the saved
    // pictures into the design. In the other order the dictionary would still name the source
    // files.
    const QList<SavedDesignWriter::Picture> pictures = pictureFiles(m_arrayTextContent, design);
    const SavedDesignWriter writer(design.settingId, design.toDictionary(), textFiles(m_arrayTextContent), pictures);
    const QPointer<WqWatermarkView> canvas(this);
    const QString settingId = design.settingId;
    SavedDesignWriter::writeInBackground(writer, [canvas, settingId](bool saved) {
        if (canvas != nullptr)
            Q_EMIT canvas->designSaved(settingId, saved);
    });
    return settingId;
}

void WqWatermarkView::restoreViewsFromDict(const QVariantMap &design)
{
    // Each request gets its own number, and only the latest may change the canvas. If request 1 is
    // still reading when request 2 starts, the contents of request 1 are discarded whenever they
    // arrive. The objects on the canvas stay as they are until the reading is done.
    const quint64 request = ++m_restoreRequest;
    const QPointer<WqWatermarkView> canvas(this);
    SavedDesignReader::readInBackground(design, [canvas, request](const SavedDesignReader::Contents &contents) {
        if (canvas != nullptr && canvas->m_restoreRequest == request)
            canvas->applyRestoredDesign(contents);
    });
}

// In an adding mode the click creates one object as one step and the canvas returns to moving. In
// the other modes a click on the empty canvas ends editing or removing, clears the selection of
// objects and characters, and becomes the place of the next paste.
void WqWatermarkView::handleClickGestureImageView(const QPointF &location)
{
    switch (m_modeOperation) {
    case WatermarkViewModeAddImage:
        addUndoNodeForAddingTextView({addText(QStringLiteral(""), location, ObjectTypeImage)});
        // The member is set directly because setModeOperation would also deselect the objects; in
        // the text case below that would include the object just added.
        m_modeOperation = WatermarkViewModeMove;
        return;
    case WatermarkViewModeAddText:
        addUndoNodeForAddingTextView({addText(QStringLiteral("Text"), location, ObjectTypeText)});
        m_modeOperation = WatermarkViewModeMove;
        return;
    case WatermarkViewModeMove:
    case WatermarkViewModeEditTexts:
    case WatermarkViewModeRemove:
        break;
    }
    setModeOperation(WatermarkViewModeMove);
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent))
        object->setSelectedRange(TextRange{0, 0});
    m_pointCurrentClicked = location;
}

void WqWatermarkView::handleContextMenu(const QPointF &location, const QPoint &screenPos)
{
    // Stored before the menu opens, since its paste item puts objects at this point.
    m_pointCurrentClicked = location;
    QMenu *menu = operationMenu();
    // popup returns at once, so the menu cannot be deleted here; closing it deletes it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPos);
}

// Each change applies the growth measured between the two updates before it, so the
// first change scales by 1; an object pinched on its own that is 10 points or less on a
// side only grows.
void WqWatermarkView::handleMagnificationGesture(HnTextView *object, const GestureRecord &record)
{
    // An object keeps its connection to the canvas after it is removed, so a pinch may still be
    // reported for one that is no longer here.
    if (!contains(object))
        return;
    switch (record.state) {
    case GestureState::Began:
        finishGesture(m_pinchGesture, &completeScaling);
        m_pinchGesture.begin(commandObjects(object), &scalingRecord);
        // Decided once at the start, so a selection change in the middle of the pinch does not
        // alter the rule for small objects.
        m_pinchAlone = !object->bSelected();
        return;
    case GestureState::Changed:
        for (GestureStep::Participant &participant : m_pinchGesture.participants())
            pinchObject(participant, m_pinchAlone, record.value);
        return;
    case GestureState::Ended:
    case GestureState::Cancelled:
        finishGesture(m_pinchGesture, &completeScaling);
        return;
    }
}

// Call this after the objects have their final frames, since the records copy the state as it is
// now.
std::shared_ptr<HnUndoNode> WqWatermarkView::addUndoNodeForAddingTextView(const Objects &objects)
{
    return recordStep(objects, &placementRecord<UndoAddObject>);
}

std::shared_ptr<HnUndoNode> WqWatermarkView::addUndoNodeForRemovingTextView(const Objects &objects)
{
    return recordStep(objects, &placementRecord<UndoRemoveObject>);
}

// Both the origin and the current settings are copies of the state at the time of the call. The
// node is returned to the caller.
std::shared_ptr<HnUndoNode> WqWatermarkView::addUndoNodeForChangingProperty(const Objects &objects)
{
    return recordStep(objects, &settingsRecord<UndoChangePropertyObject>);
}

// A plain click leaves at most the clicked object selected; whether that one is selected is not
// decided here. With Control or Meta held the other objects keep their selection.
void WqWatermarkView::HnTextViewDelegateClickLeft(HnTextView *view, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return;
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent)) {
        if (object.get() != view)
            object->setBSelected(false);
    }
}

void WqWatermarkView::HnTextViewDelegateDoubleClickLeft(HnTextView *)
{
    reportSelectionChange();
}

// Serves both redoing an addition and undoing a removal. An object already on the canvas is left
// alone, which keeps it from being listed twice. One that comes back goes to the top of the stack,
// whatever place it had before.
void WqWatermarkView::HnTextViewDelegateRedoAdding(HnTextView *view)
{
    if (contains(view))
        return;
    putOnTop(shared(view));
    reportSelectionChange();
}

// The counterpart for undoing an addition and redoing a removal. No step is recorded, because the
// history itself is asking for the change.
void WqWatermarkView::HnTextViewDelegateUndoAdding(HnTextView *view)
{
    if (!contains(view))
        return;
    takeOff(shared(view));
    reportSelectionChange();
}

void WqWatermarkView::HnTextViewDelegateRedoRemoving(HnTextView *view)
{
    HnTextViewDelegateUndoAdding(view);
}

void WqWatermarkView::HnTextViewDelegateUndoRemoving(HnTextView *view)
{
    HnTextViewDelegateRedoAdding(view);
}

// A removal takes the selection along with a selected object; in remove mode every
// object is selected only to show its remove button, so each removes itself alone.
void WqWatermarkView::HnTextViewDelegateRemove(HnTextView *view)
{
    const bool withSelection = view->bSelected() && m_modeOperation != WatermarkViewModeRemove;
    Objects removed;
    // The objects are gathered first because removing them changes the list being walked; it also
    // makes them a single undo step.
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayTextContent)) {
        if (object.get() == view || (withSelection && object->bSelected()))
            removed.append(object);
    }
    removeArrayTexts(removed);
}

// Duplicates land beside their sources, deselected, so the sources stay the selection.
void WqWatermarkView::HnTextViewDelegateDumplicate(HnTextView *view)
{
    Objects made;
    // commandObjects returns a list of its own, so the copies appended to the canvas during the
    // loop are not duplicated in turn.
    for (const std::shared_ptr<HnTextView> &object : commandObjects(view)) {
        const QPointF center = object->imageSetting().pointCenter() + QPointF(kDuplicateOffset, kDuplicateOffset);
        if (const std::shared_ptr<HnTextView> copy = dumplicateTextViewById(object->idTextView(), center)) {
            copy->setBSelected(false);
            made.append(copy);
        }
    }
    addUndoNodeForAddingTextView(made);
}

void WqWatermarkView::HnTextViewDelegateKeyDownCommandC(HnTextView *view)
{
    copyTextsToPasteboard(commandObjects(view));
}

// No restacking records a step. The list and the child items change together.
void WqWatermarkView::HnTextViewDelegateLayerTop(HnTextView *view)
{
    // Going from the bottom up keeps the order within the set. With A, B, C, D on the canvas and A
    // and C chosen, the list becomes B, C, D, A and then B, D, A, C.
    for (const std::shared_ptr<HnTextView> &object : commandObjects(view)) {
        if (!m_arrayTextContent.removeOne(object))
            continue;
        m_arrayTextContent.append(object);
        addSubview(object.get());
    }
}

// Taken from the top down, so an object moved up is not met again; the top one stays.
void WqWatermarkView::HnTextViewDelegateLayerUp(HnTextView *view)
{
    // With A, B, C, D and B and C chosen, C moves first, giving A, B, D, C, and then B, giving A,
    // D, B, C. Starting with B would only swap it with C, and C would then swap back.
    const Objects objects = commandObjects(view);
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        const qsizetype index = m_arrayTextContent.indexOf(*it);
        if (index < 0 || index == m_arrayTextContent.size() - 1)
            continue;
        const std::shared_ptr<HnTextView> above = m_arrayTextContent.at(index + 1);
        m_arrayTextContent.move(index, index + 1);
        // stackBefore puts an item beneath its sibling, so it is called on the neighbour that must
        // now lie under the moved object.
        above->stackBefore(it->get());
    }
}

// Taken from the bottom up; the bottom one stays.
void WqWatermarkView::HnTextViewDelegateLayerDown(HnTextView *view)
{
    // With A, B, C, D and B and C chosen, B moves first, giving B, A, C, D, and then C, giving B,
    // C, A, D.
    for (const std::shared_ptr<HnTextView> &object : commandObjects(view)) {
        const qsizetype index = m_arrayTextContent.indexOf(object);
        if (index <= 0)
            continue;
        const std::shared_ptr<HnTextView> below = m_arrayTextContent.at(index - 1);
        m_arrayTextContent.move(index, index - 1);
        object->stackBefore(below.get());
    }
}

// Taken from the top down, each under the bottom one, so the set keeps its order.
void WqWatermarkView::HnTextViewDelegateLayerBottom(HnTextView *view)
{
    const Objects objects = commandObjects(view);
    // With A, B, C, D and B and D chosen, D goes down first, giving D, A, B, C, and then B goes
    // under it, giving B, D, A, C.
    for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
        const qsizetype index = m_arrayTextContent.indexOf(*it);
        if (index <= 0)
            continue;
        const std::shared_ptr<HnTextView> bottom = m_arrayTextContent.constFirst();
        m_arrayTextContent.move(index, 0);
        (*it)->stackBefore(bottom.get());
    }
}

// Turns the rest of the command's objects along with the one that reports the gesture. That one is
// skipped here but belongs to the step, so its change is recorded too.
void WqWatermarkView::HnTextViewDelegateRotateChange(HnTextView *view, double degree, GestureState state)
{
    switch (state) {
    case GestureState::Began:
        finishGesture(m_rotateGesture, &completeSettings);
        m_rotateGesture.begin(commandObjects(view), &settingsRecord<UndoRotateObject>);
        for (GestureStep::Participant &participant : m_rotateGesture.participants())
            participant.startRotation = participant.object->imageSetting().rotateDegreeFrame();
        return;
    case GestureState::Changed:
        for (GestureStep::Participant &participant : m_rotateGesture.participants()) {
            HnTextView &other = *participant.object;
            if (&other == view)
                continue;
            // The degree is the total since the gesture began, so it is added to the starting
            // rotation and not to the current one; the fractions cut off at one change therefore
            // never add up. A start of 10.5 and a turn of 20.8 make 31.3, shown as 31. Truncation
            // goes towards zero for negative angles too.
            const double degrees = std::trunc(participant.startRotation + degree);
            other.imageSetting().setRotateDegreeFrame(degrees);
            other.setFrameCenterRotation(degrees);
        }
        return;
    case GestureState::Ended:
    case GestureState::Cancelled:
        finishGesture(m_rotateGesture, &completeSettings);
        return;
    }
}

void WqWatermarkView::HnTextViewDelegateCenterPointChanged(HnTextView *view, const QPointF &pointChanged,
                                                           GestureState state)
{
    switch (state) {
    case GestureState::Began:
        // A gesture that begins while another of its kind still runs ends that one first.
        finishGesture(m_moveGesture, &completeSettings);
        m_moveGesture.begin(commandObjects(view), &settingsRecord<UndoMoveObject>);
        return;
    case GestureState::Changed: {
        auto &participants = m_moveGesture.participants();
        for (auto it = participants.rbegin(); it != participants.rend(); ++it) {
            HnTextView &other = *it->object;
            if (&other == view)
                continue;
            // Unlike a rotation, the point is the movement since the previous change and is added
            // to the current centre. From (100, 100), changes of (3, 0) and (2, 0) lead to (105,
            // 100).
            other.imageSetting().setPointCenter(other.imageSetting().pointCenter() + pointChanged);
            other.setImageSetting(other.imageSetting());
        }
        return;
    }
    case GestureState::Ended:
    case GestureState::Cancelled:
        finishGesture(m_moveGesture, &completeSettings);
        return;
    }
}

void WqWatermarkView::HnTextViewDelegateSelectedStatusChanged(HnTextView *)
{
    reportSelectionChange();
}

// A text change the history has not seen yet is recorded before editing goes on, so it does not
// merge with what is typed next.
void WqWatermarkView::textDidBeginEditing(HnTextView *view)
{
    view->setBSelected(false);
    recordTextChange(view);
}

// Records what is left of the edit, which adds nothing when textDidChange has already recorded the
// same text. An object in edit mode then goes back to being movable.
void WqWatermarkView::textDidEndEditing(HnTextView *view)
{
    recordTextChange(view);
    if (view->modeOperation() == TextViewModeEdit)
        view->setModeOperation(TextViewModeMove);
}

void WqWatermarkView::textDidChange(HnTextView *view)
{
    if (view->objectType() == ObjectTypeImage)
        return;
    // The layout comes first so that the step recorded next holds the frame that fits the new
    // text.
    view->updateTextViewUI();
    recordTextChange(view);
}

void WqWatermarkView::textViewDidChangeSelection(HnTextView *view)
{
    if (m_delegate != nullptr)
        m_delegate->WqWatermarkViewDelegateTextViewDidChangeSelection(this, view);
}

// Meant to run once per canvas: a second run would throw away the history and connect the gestures
// again, so one click would be handled twice.
void WqWatermarkView::initValue()
{
    m_undoManager = std::make_unique<HnUndoManager>();
    m_pointCurrentClicked = kFirstClickedPoint;
    m_zoomRatio = QSizeF(1.0, 1.0);
    setAcceptsFirstResponder(true);
    setAcceptHoverEvents(true);
    // Gestures report scene positions, while the handlers and the objects' centres use the
    // canvas's own coordinates.
    connect(this, &ViewItem::clickGesture, this, [this](ViewItem *, const PointerClick &click) {
        handleClickGestureImageView(convertPointFromScene(click.scenePos));
    });
    connect(this, &ViewItem::contextMenuGesture, this, [this](ViewItem *, QPointF scenePos, QPoint screenPos) {
        handleContextMenu(convertPointFromScene(scenePos), screenPos);
    });
}

// Returns true when the key was used. Delete, copy and paste count as used even when nothing is
// selected or the pasteboard is empty.
bool WqWatermarkView::keyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        removeArrayTexts(getArrayBySelectedStatus(true, ObjectTypeAny));
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyTextsToPasteboard(getArrayBySelectedStatus(true, ObjectTypeAny));
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteObjectAtPoint(m_pointCurrentClicked);
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!modifiers.testFlag(Qt::ControlModifier))
        return false;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Shift reverses both commands: Ctrl+A selects everything and Ctrl+Shift+A nothing. The
    // shifted Z has to be tested before the plain one, which would otherwise match first and undo
    // instead of redo.
    if (event->key() == Qt::Key_A)
        selectAll(!shift);
    else if (event->key() == Qt::Key_Z && shift)
        redo();
    else if (event->key() == Qt::Key_Z)
        undo();
    else
        return false;
    return true;
}

void WqWatermarkView::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    ViewItem::hoverEnterEvent(event);
    // The cursor is chosen from the mode at the moment the pointer enters the canvas.
    const bool adding = m_modeOperation == WatermarkViewModeAddText || m_modeOperation == WatermarkViewModeAddImage;
    setCursor(adding ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void WqWatermarkView::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    ViewItem::hoverLeaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

std::shared_ptr<HnTextView> WqWatermarkView::shared(HnTextView *view) const
{
    // Works only for an object already owned by a shared pointer, as those made through
    // ItemOwnership are; for others shared_from_this throws.
    return view->shared_from_this();
}

// Compares addresses without looking into the object, so a null pointer is simply not found.
bool WqWatermarkView::contains(const HnTextView *view) const
{
    for (const std::shared_ptr<HnTextView> &object : m_arrayTextContent) {
        if (object.get() == view)
            return true;
    }
    return false;
}

// Does not check whether the object is already listed, so callers must pass one that is not on the
// canvas.
void WqWatermarkView::putOnTop(const std::shared_ptr<HnTextView> &object)
{
    m_arrayTextContent.append(object);
    addSubview(object.get());
    object->setBDeleted(false);
}

// Takes the object off the canvas without destroying it. The argument must not be a reference to
// the list's own entry, because the object is still used after that entry has been erased.
void WqWatermarkView::takeOff(const std::shared_ptr<HnTextView> &object)
{
    // Keys meant for the design must not go with the object.
    const QGraphicsItem *focused = scene() != nullptr ? scene()->focusItem() : nullptr;
    // Done before the object leaves the scene, which would drop the focus. The editor inside the
    // object counts too, hence the ancestor test. With the focus on the canvas, Ctrl+Z can bring
    // the object back straight away.
    if (focused != nullptr && (focused == object.get() || object->isAncestorOf(focused)))
        setFocus();
    ItemOwnership::detach(object.get());
    m_arrayTextContent.removeOne(object);
    object->setBDeleted(true);
    object->updateTextViewUI();
}

void WqWatermarkView::reportSelectionChange()
{
    if (m_delegate != nullptr)
        m_delegate->WqWatermarkViewDelegateTextViewSelectedStatusChanged(this);
}

// Gathers the design in stacking order under a new identifier, which is also its creation time.
// The name is worked out from the objects and so has to come after them.
SavedDesign WqWatermarkView::savedDesign() const
{
    SavedDesign design;
    design.versionString = QCoreApplication::applicationVersion();
    design.settingId = nextSettingId();
    design.createTime = design.settingId;
    design.canvasSize = frame().size();
    for (const std::shared_ptr<HnTextView> &object : m_arrayTextContent)
        design.objects.append(object->savedDesignObject());
    design.settingName = SavedDesign::settingNameOf(design.objects);
    return design;
}

// A design without a usable canvas size gives no ratio: its objects keep their numbers.
void WqWatermarkView::applyRestoredDesign(const SavedDesignReader::Contents &contents)
{
    // The old objects leave in one step and the restored ones arrive in another. Going back to the
    // earlier design therefore takes two undos: the first removes the restored objects, the second
    // brings the old ones back.
    removeArrayTexts(m_arrayTextContent);
    const QSizeF zoom =
        CanvasObjectGeometry::zoomRatio(contents.design.canvasSize, frame().size()).value_or(QSizeF(1.0, 1.0));
    Objects restored;
    // The texts and pictures are matched to the objects by index, so both lists need an entry for
    // each object, an empty one where there is nothing to restore.
    for (qsizetype i = 0; i < contents.design.objects.size(); ++i)
        restored.append(restoredObject(contents.design.objects.at(i), contents.texts.at(i), contents.pictures.at(i), zoom));
    updateTextViewUI();
    addUndoNodeForAddingTextView(restored);
    Q_EMIT designRestored();
}

// A text object takes its size from its text, so its saved frame is not read; every
// object is laid out about its scaled centre.
std::shared_ptr<HnTextView> WqWatermarkView::restoredObject(const SavedDesignObject &saved, const RichText &text,
                                                            const QImage &picture, const QSizeF &zoom)
{
    const auto object = ItemOwnership::make<HnTextView>();
    adopt(object);
    putOnTop(object);
    object->setBSelected(saved.bSelected);
    object->setModeOperation(textViewModeOf(saved.modeOperation));
    // A design without a stored identifier leaves the new object with its own.
    if (!saved.idTextView.isEmpty())
        object->setIdTextView(saved.idTextView);
    object->setObjectType(saved.objectType);
    object->viewCropImage()->setImageSetting(saved.pictureSetting);
    if (saved.objectType == ObjectTypeText)
        object->setAttributedString(text);
    object->setImageSetting(saved.imageSetting);
    using G = CanvasObjectGeometry;
    // Position and size are scaled separately on each axis: with a zoom of (0.5, 1), an x of 200
    // becomes 100 before rounding and y stays. The result is applied to image objects only.
    const QRectF scaled(G::laidOutCoordinate(saved.frame.x() * zoom.width()),
                        G::laidOutCoordinate(saved.frame.y() * zoom.height()),
                        G::laidOutSide(saved.frame.width() * zoom.width()),
                        G::laidOutSide(saved.frame.height() * zoom.height()));
    if (saved.objectType == ObjectTypeImage)
        object->setFrame(scaled);
    else
        object->scaleWholeText(G::fontFactor(zoom));
    // The centre comes from the saved settings, not from the scaled frame, so a text whose size
    // turns out differently still sits about its old place.
    const QPointF center = G::scaledCenter(saved.imageSetting.pointCenter(), zoom);
    object->imageSetting().setPointCenter(QPointF(G::laidOutCoordinate(center.x()), G::laidOutCoordinate(center.y())));
    object->updateTextViewUI();
    if (saved.objectType == ObjectTypeImage) {
        // Set again because the layout just above may have changed the size. A picture that could
        // not be read is null, and the holder is then left as it is.
        object->setFrame(scaled);
        if (!picture.isNull())
            object->viewCropImage()->setImageCurrent(picture);
    }
    return object;
}

// Makes the canvas the object's delegate and listens to its pinches. Call it once per object: a
// second connection would handle each pinch twice. An object that returns through undo is still
// connected and is not adopted again.
void WqWatermarkView::adopt(const std::shared_ptr<HnTextView> &object)
{
    object->setDelegateHnTextView(this);
    connect(object.get(), &ViewItem::magnificationGesture, this,
            [this](ViewItem *view, GestureState state, double magnification, QPointF scenePos) {
                handleMagnificationGesture(static_cast<HnTextView *>(view),
                                           {state, convertPointFromScene(scenePos), magnification});
            });
}

// Decides what a command on one object applies to: the whole selection if the object is part of
// it, otherwise that object alone. The selection comes back bottom first, an order the layer
// commands rely on.
WqWatermarkView::Objects WqWatermarkView::commandObjects(HnTextView *view) const
{
    if (!view->bSelected())
        return {shared(view)};
    return getArrayBySelectedStatus(true, ObjectTypeAny);
}

// An edit of the text is one step from the text the history last saw to the text now;
// an edit that changed nothing records nothing.
void WqWatermarkView::recordTextChange(HnTextView *view)
{
    if (view->objectType() == ObjectTypeImage)
        return;
    const RichText now = view->attributedString();
    if (now == view->recordedText())
        return;
    // Copied before the recorded text is replaced, as it is the state the step goes back to. Both
    // frames in the record are the present one.
    const RichText before = view->recordedText();
    view->setRecordedText(now);
    recordStep({shared(view)}, [&before, &now](HnTextView &object) {
        auto record = std::make_shared<UndoScalingObject>();
        record->setAttributedStringOrigin(before);
        record->setAttributedString(now);
        record->setRectOrigin(object.frame());
        record->setRectLast(object.frame());
        return record;
    });
}

// Scales position, size, centre and font to a new canvas size. With a zoom of (0.5, 2), a corner
// at (100, 50) moves to (50, 100). The font has a single factor for both axes, so a text object's
// final size comes from its layout.
void WqWatermarkView::rescaleObject(HnTextView &object, const QSizeF &zoom)
{
    const QRectF old = object.frame();
    const QRectF scaled(old.x() * zoom.width(), old.y() * zoom.height(),
                        CanvasObjectGeometry::scaledSize(old.size(), zoom).width(),
                        CanvasObjectGeometry::scaledSize(old.size(), zoom).height());
    object.imageSetting().setPointCenter(CanvasObjectGeometry::scaledCenter(object.imageSetting().pointCenter(), zoom));
    object.setFrame(scaled);
    // The whole text, whatever characters are selected: a layout keeps the design.
    object.scaleWholeText(CanvasObjectGeometry::fontFactor(zoom));
    object.updateTextViewUI();
    // An image object takes the scaled frame once more, since the layout may have replaced it.
    if (object.objectType() == ObjectTypeImage)
        object.setFrame(scaled);
}

void WqWatermarkView::pinchObject(GestureStep::Participant &participant, bool alone, double magnification)
{
    HnTextView &object = *participant.object;
    const QRectF old = object.frame();
    // Reported magnifications of 0.1 and then 0.25 give growths of 1 and 1.1: the first change
    // stores 0.1 for later, and the second applies it and stores 0.15, the difference.
    const double growth = 1.0 + participant.scale;
    // An object of 8 by 40 pinched on its own keeps its size while the fingers close and grows
    // when they open. Objects pinched as a selection are held only by the minimum size.
    const bool grows = !alone || (old.width() > 10.0 && old.height() > 10.0) || participant.scale > 0.0;
    const QSizeF size = grows ? CanvasObjectGeometry::atLeastMinimum(old.size() * growth) : old.size();
    const QRectF scaled(old.topLeft(), size);
    object.setFrame(scaled);
    // A pinch scales the object, so the whole of its text.
    object.scaleWholeText(growth);
    participant.scale = magnification - participant.lastMagnification;
    participant.lastMagnification = magnification;
    object.updateTextViewUI();
    if (object.objectType() == ObjectTypeImage)
        object.setFrame(scaled);
}

// Records the gesture as one step if it is running and does nothing otherwise. A cancelled gesture
// comes here as well, so its changes stay and can be undone.
void WqWatermarkView::finishGesture(GestureStep &gesture,
                                    const std::function<void(HnTextView &, HnUndoObject &)> &complete)
{
    if (gesture.isRunning())
        m_undoManager->addUndoNode(gesture.finish(complete));
}

// Begins and finishes a step at once, giving a command the same kind of node as a gesture. Nothing
// is completed afterwards, so makeRecord has to fill in both the state before and the state after.
std::shared_ptr<HnUndoNode> WqWatermarkView::recordStep(
    const Objects &objects, const std::function<std::shared_ptr<HnUndoObject>(HnTextView &)> &makeRecord)
{
    GestureStep step;
    step.begin(objects, makeRecord);
    const std::shared_ptr<HnUndoNode> recorded = step.finish([](HnTextView &, HnUndoObject &) {});
    m_undoManager->addUndoNode(recorded);
    return recorded;
}
