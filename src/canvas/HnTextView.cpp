/*
 * Presents one text or picture object on the canvas and turns clicks, drags, rotations and
 * commands on it into changes or calls to its delegate. Text lives in a document shared with the
 * editor, while centre, rotation and look live in m_imageSetting; the frame is derived from these,
 * except that a picture object keeps its own size in the frame. Most changes therefore end in
 * initSubView, which brings subviews, frame and opacity back in line. Undo records are filed here
 * by step, and undo and redo put back the text, setting or frame of the matching record.
 */
#include "canvas/HnTextView.h"

#include "canvas/DragDropImageView.h"
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextViewDelegate.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/ItemOwnership.h"
#include "canvas/PathDrawing.h"
#include "canvas/VoViewCropImage.h"
#include "design/CanvasObjectGeometry.h"
#include "design/CanvasObjectPainter.h"
#include "design/ObjectIdentifier.h"
#include "design/RichTextDocument.h"
#include "design/TextScaling.h"
#include "undo/HnUndoNode.h"
#include "undo/HnUndoObject.h"
#include "undo/UndoAddObject.h"
#include "undo/UndoRemoveObject.h"
#include "undo/UndoScalingObject.h"
#include "undo/UndoSettingsObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

HnTextView::HnTextView(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    // The document has to exist before the two calls below: initValue reads its text and
    // initSubView hands it to the editor. initValue also sets the type and mode that the first
    // layout depends on.
    m_document = new QTextDocument(this);
    RichTextDocument::prepare(*m_document);
    connect(m_document, &QTextDocument::contentsChanged, this, &HnTextView::documentChanged);
    HnTextView::initValue();
    HnTextView::initSubView();
}

HnTextView::~HnTextView() = default;

// The delegate is told on each call, even when the value stays the same. A deleted object keeps
// its state and tells nobody.
void HnTextView::setBSelected(bool selected)
{
    if (m_bDeleted)
        return;
    m_bSelected = selected;
    initSubView();
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateSelectedStatusChanged(this);
}

void HnTextView::setBDeleted(bool deleted)
{
    // Deleting just makes the object invisible, so that undo can bring it back with its contents.
    // The flag is set first because layerOpacity reads it when initSubView restores the opacity.
    m_bDeleted = deleted;
    if (deleted)
        setOpacity(0.0);
    else
        initSubView();
}

void HnTextView::setImageSetting(const ImageSetting &setting)
{
    // A deleted object keeps its old setting, also when an undo or redo step tries to put another
    // one back.
    if (m_bDeleted)
        return;
    m_imageSetting = setting;
    initSubView();
}

void HnTextView::setModeOperation(TextViewMode mode)
{
    m_modeOperation = mode;
    // The connection made for Move is kept through the other modes until Edit drops it. Testing
    // the handle keeps a repeated switch to Move from connecting twice, which would report each
    // drag twice.
    if (mode == TextViewModeMove && !m_panGestureForOutOperation) {
        m_panGestureForOutOperation = connect(this, &ViewItem::panGesture, this,
                                              [this](ViewItem *, GestureState state, QPointF scenePos) {
                                                  // The location is taken in the parent's coordinates,
                                                  // in which the centre is also expressed. The
                                                  // object's own coordinates would shift under the
                                                  // pointer as it moves.
                                                  handlePanGestureImageView(
                                                      {state, convertPointFromSceneToParent(scenePos), 0.0});
                                              });
    } else if (mode == TextViewModeEdit) {
        disconnect(m_panGestureForOutOperation);
        // An empty handle lets the next switch to Move connect again.
        m_panGestureForOutOperation = QMetaObject::Connection();
    }
    initSubView();
}

void HnTextView::setObjectType(ObjectType type)
{
    m_objectType = type;
    initSubView();
}

RichText HnTextView::attributedString() const
{
    return RichText::fromDocument(*m_document);
}

void HnTextView::setAttributedString(const RichText &text)
{
    // Going through changeText keeps textDidChange from being sent for a change the user didn't
    // type.
    changeText([&text](QTextDocument &document) {
        text.writeTo(document);
        RichTextDocument::normalizeFormats(document);
    });
    initSubView();
}

TextRange HnTextView::selectedRange() const
{
    const QTextCursor cursor = m_textEditor->textCursor();
    // The start is the lower end whichever way the text was selected: anchor 7 and caret 3 give
    // location 3 and length 4.
    return TextRange{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void HnTextView::setSelectedRange(const TextRange &range)
{
    // The character count includes the closing paragraph separator, so the last caret position is
    // one less. For "abc" the count is 4 and end is 3, and a range at 2 of length 5 is cut to 2 up
    // to 3.
    const int end = m_document->characterCount() - 1;
    QTextCursor cursor(m_document);
    cursor.setPosition(std::clamp(range.location, 0, end));
    cursor.setPosition(std::clamp(range.location + range.length, 0, end), QTextCursor::KeepAnchor);
    // Setting the cursor sends no selectionChanged by itself; the editor compares selections in
    // its key and mouse handlers.
    m_textEditor->setTextCursor(cursor);
}

void HnTextView::setTextColor(const RgbaColor &color, const TextRange &range)
{
    // The format holds nothing but the foreground, so merging it leaves fonts and other styles as
    // they are.
    QTextCharFormat format;
    format.setForeground(color.toQColor());
    mergeCharFormat(format, range);
}

void HnTextView::setTextColors(int location, const QList<RgbaColor> &colors)
{
    changeText([&](QTextDocument &document) {
        // Colours beyond the text are dropped, and text beyond the colours keeps its own. With
        // four characters, location 1 and two colours, end is min(4, 3) = 3 and positions 1 and 2
        // are coloured. The sum is made in qsizetype so that a large location can't overflow an
        // int.
        const int end = int(std::min<qsizetype>(document.characterCount() - 1, qsizetype(location) + colors.size()));
        QTextCursor cursor(&document);
        // The edit block joins the single-character merges into one document change, so the layout
        // isn't redone for each character.
        cursor.beginEditBlock();
        QTextCharFormat format;
        // A negative location skips the colours that fall before the text: at -2, position 0 takes
        // the colour at index 2.
        for (int position = std::max(location, 0); position < end; ++position) {
            cursor.setPosition(position);
            cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            format.setForeground(colors.at(position - location).toQColor());
            cursor.mergeCharFormat(format);
        }
        cursor.endEditBlock();
    });
    initSubView();
}

void HnTextView::mergeCharFormat(const QTextCharFormat &format, const TextRange &range)
{
    changeText([&](QTextDocument &document) {
        QTextCursor cursor(&document);
        // The range is used as given, unlike in setSelectedRange, so callers must pass one that
        // lies within the text.
        cursor.setPosition(range.location);
        cursor.setPosition(range.location + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
        RichTextDocument::normalizeFormats(document);
    });
    initSubView();
}

void HnTextView::setAlignment(Qt::Alignment alignment, const TextRange &range)
{
    changeText([&](QTextDocument &document) {
        QTextCursor cursor(&document);
        cursor.setPosition(range.location);
        cursor.setPosition(range.location + range.length, QTextCursor::KeepAnchor);
        QTextBlockFormat format;
        format.setAlignment(alignment);
        // Alignment belongs to whole paragraphs: each one that the range touches changes, even if
        // it is covered in part, and an empty range changes the paragraph it stands in.
        cursor.mergeBlockFormat(format);
    });
    initSubView();
}

// What lasts from the frame is the size of a picture object. The layout that follows places the
// object about the setting's centre again, and measures a text object from its text, so the given
// position doesn't survive. To move an object, change the setting's centre.
void HnTextView::setFrame(const QRectF &frame)
{
    setFrameGeometry(frame);
    update();
    initSubView();
}

void HnTextView::initSubView()
{
    // updateTextViewUI lays the subviews out once more, when the final frame is known.
    relayerSubview();
    updateTextViewUI();
}

void HnTextView::relayerSubview()
{
    const QRectF whole(QPointF(0, 0), frame().size());
    // Each subview is made on the first call and just adjusted on later ones, so this can run
    // after any change. The constructor makes the first call, which lets the other methods use the
    // subviews without null checks.
    if (m_viewCropImage == nullptr) {
        m_viewCropImage = new VoViewCropImage(whole);
        m_viewCropImage->setDelegateVoViewCropImage(this);
        m_viewCropImage->setBForbidGesture(true);
        ImageSetting pictureSetting = m_viewCropImage->imageSetting();
        pictureSetting.setImageDisplayType(ImageDisplayTypeProportion);
        m_viewCropImage->setImageSetting(pictureSetting);
        // The paint method reads this flag back to tell the painter whether the placeholder takes
        // drops.
        m_viewCropImage->setAllowDrop(false);
        m_viewCropImage->setAllowDrag(false);
        m_viewCropImage->setLayerBackgroundColor(RgbaColor::clear());
        // The object's painter draws the picture, so screen and output are one drawing.
        m_viewCropImage->setPaintedByOwner(true);
        addSubview(m_viewCropImage);
    }
    m_viewCropImage->setVisible(m_objectType == ObjectTypeImage);
    m_viewCropImage->setFrame(whole);
    if (m_textEditor == nullptr) {
        m_textEditor = new HnTextEditItem(m_document, this);
        connect(m_textEditor, &HnTextEditItem::editingBegan, this, [this] {
            if (m_delegateHnTextView != nullptr)
                m_delegateHnTextView->textDidBeginEditing(this);
        });
        connect(m_textEditor, &HnTextEditItem::editingEnded, this, [this] {
            if (m_delegateHnTextView != nullptr)
                m_delegateHnTextView->textDidEndEditing(this);
        });
        connect(m_textEditor, &HnTextEditItem::selectionChanged, this, [this] {
            if (m_delegateHnTextView != nullptr)
                m_delegateHnTextView->textViewDidChangeSelection(this);
        });
        // The editor's clicks and the object's own click gesture share one handler, so both follow
        // the same rules for single and triple clicks.
        connect(m_textEditor, &HnTextEditItem::clicked, this, &HnTextView::handleClickGestureImageView);
    }
    m_textEditor->setPos(CanvasObjectGeometry::kTextPadding, 0.0);
    if (m_imageViewMove == nullptr) {
        m_imageViewMove = new HnTextViewMask(whole);
        m_imageViewMove->setDelegate(this);
        addSubview(m_imageViewMove);
    }
    m_imageViewMove->setFrame(whole);
    showSubviewStatus();
}

void HnTextView::showSubviewStatus()
{
    // The mask gives way in Edit mode so that the pointer can reach the editor. Its own subviews
    // are shown in Remove mode alone.
    m_imageViewMove->setVisible(m_modeOperation != TextViewModeEdit);
    m_imageViewMove->hideAllSubviews(m_modeOperation != TextViewModeRemove);
    // A picture object in Edit mode gets neither mask nor editor, because isEditingText is false
    // for it.
    const bool editing = isEditingText();
    m_textEditor->setTextInteractionFlags(editing ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    m_textEditor->setVisible(editing);
    update();
}

void HnTextView::updateTextViewUI()
{
    const QSizeF size = contentSize();
    const bool text = m_objectType != ObjectTypeImage;
    // The rounded layer of a text object clips the editor; the painter clips the rest.
    setMasksToBounds(text);
    setLayerCornerRadius(text ? CanvasObjectGeometry::cornerRadius(m_imageSetting.radiusPercentX(), size) : 0.0);
    setOpacity(layerOpacity());
    // The frame is set and the subviews are laid out while the object is unrotated, since centre
    // and size describe the upright frame. The rotation goes back on last, when the size is final.
    setFrameCenterRotation(0.0);
    setFrameGeometry(CanvasObjectGeometry::frameAround(m_imageSetting.pointCenter(), size));
    relayerSubview();
    setFrameCenterRotation(m_imageSetting.rotateDegreeFrame());
}

// Deletion outranks the setting's alpha, so a layout that happens to run on a deleted object
// doesn't make it visible again.
double HnTextView::layerOpacity() const
{
    return m_bDeleted ? 0.0 : m_imageSetting.imageAlpha();
}

std::shared_ptr<HnTextView> HnTextView::copy() const
{
    auto copied = ItemOwnership::make<HnTextView>(frame());
    // The copy starts as a new object with its own identifier. The undo records and the delegate
    // are not carried over, so the setters below report nothing to this object's delegate.
    copied->setObjectType(m_objectType);
    // An image object's size is its own; the holder fits and blurs the picture to it.
    if (m_objectType == ObjectTypeImage)
        copied->setFrame(frame());
    copied->setBSelected(m_bSelected);
    copied->setModeOperation(m_modeOperation);
    copied->m_viewCropImage->setImageSetting(m_viewCropImage->imageSetting().copy());
    // The sharp original: the holder blurs it again by the copied setting.
    if (!m_viewCropImage->imageOrigin().isNull())
        copied->m_viewCropImage->setImageCurrent(m_viewCropImage->imageOrigin());
    if (m_objectType != ObjectTypeImage)
        copied->setAttributedString(attributedString());
    // The setting goes in last and moves the copy from the origin, where a new object starts, to
    // this object's centre, with the same rotation and look.
    copied->setImageSetting(m_imageSetting.copy());
    return copied;
}

void HnTextView::addUndoObject(const std::shared_ptr<HnUndoObject> &record, const std::shared_ptr<HnUndoNode> &step)
{
    // The link to the step is what recordFor searches by; without it undo and redo would pass over
    // this record.
    record->setUndoNodeOwned(step);
    m_undoNode.append(record);
}

void HnTextView::undo(const HnUndoNode *step)
{
    applyRecord(step, false);
}

void HnTextView::redo(const HnUndoNode *step)
{
    applyRecord(step, true);
}

std::optional<UndoObjectType> HnTextView::undoObjectTypeFor(const HnUndoNode *step) const
{
    const HnUndoObject *record = recordFor(step);
    // No value means that the object took no part in the step.
    if (record == nullptr)
        return std::nullopt;
    return record->undoOperationType();
}

void HnTextView::forgetUndoNode(const HnUndoNode *step)
{
    m_undoNode.erase(std::remove_if(m_undoNode.begin(), m_undoNode.end(),
                                    [step](const std::shared_ptr<HnUndoObject> &record) {
                                        // Besides the step's own record, those that no longer have
                                        // a step are cleared out, as no undo or redo could ask for
                                        // them.
                                        return record->belongsTo(step) || record->undoNodeOwned() == nullptr;
                                    }),
                     m_undoNode.end());
}

void HnTextView::scaleFontSize(double factor)
{
    if (m_objectType == ObjectTypeImage)
        return;
    // With a selection just that part is scaled: location 3 and length 4 scale positions 3 up to
    // 7. Without one the whole text is scaled. The selection is the editor's, which it keeps while
    // hidden.
    const TextRange selected = selectedRange();
    changeText([&](QTextDocument &document) {
        if (selected.length > 0)
            TextScaling::scaleFontSize(document, factor, selected.location, selected.location + selected.length);
        else
            TextScaling::scaleFontSize(document, factor);
    });
    initSubView();
}

// Unlike scaleFontSize this pays no heed to a selection left in the editor, so the object grows or
// shrinks as a whole.
void HnTextView::scaleWholeText(double factor)
{
    if (m_objectType == ObjectTypeImage)
        return;
    changeText([factor](QTextDocument &document) { TextScaling::scaleFontSize(document, factor); });
    initSubView();
}

QVariantMap HnTextView::dictSettingFromView() const
{
    return savedDesignObject().toDictionary();
}

// Holds the text without its styles, and the picture's setting without the picture. objectModel
// carries the styled text and the picture as well.
SavedDesignObject HnTextView::savedDesignObject() const
{
    SavedDesignObject saved;
    saved.string = m_document->toPlainText();
    saved.idTextView = m_idTextView;
    saved.bSelected = m_bSelected;
    saved.modeOperation = m_modeOperation;
    saved.objectType = m_objectType;
    saved.frame = frame();
    saved.imageSetting = m_imageSetting;
    saved.pictureSetting = m_viewCropImage->imageSetting();
    return saved;
}

CanvasObjectModel HnTextView::objectModel() const
{
    CanvasObjectModel model;
    model.objectType = m_objectType;
    model.idTextView = m_idTextView;
    model.imageSetting = m_imageSetting;
    model.size = frame().size();
    model.text = attributedString();
    model.pictureSetting = m_viewCropImage->imageSetting();
    // This is the picture as the holder shows it now, whereas copy hands on the original.
    model.picture = m_viewCropImage->imageCurrent();
    return model;
}

// Only an object being moved starts or follows a drag; the end of one always reaches the
// canvas, so its step is completed whatever the mode has become.
void HnTextView::handlePanGestureImageView(const GestureRecord &record)
{
    const bool ending = record.state == GestureState::Ended || record.state == GestureState::Cancelled;
    if (m_modeOperation != TextViewModeMove && !ending)
        return;
    // Stays zero when a drag begins or ends. During the drag it is the movement since the last
    // report, not the total, so a delegate can add it to other objects as it comes.
    QPointF delta(0.0, 0.0);
    switch (record.state) {
    case GestureState::Began:
        m_panStartLocation = record.location;
        m_panStartCenter = m_imageSetting.pointCenter();
        break;
    case GestureState::Changed: {
        // The centre is worked out from the start of the drag, so rounding doesn't build up over
        // many reports. From centre (100, 100), a pointer going from (10, 10) to (15, 10) and then
        // (22, 10) gives centres at x = 105 and 112 and deltas of 5 and 7.
        const QPointF center = m_panStartCenter + (record.location - m_panStartLocation);
        // This has to be read before the new centre is stored, or the difference would be zero.
        delta = center - m_imageSetting.pointCenter();
        m_imageSetting.setPointCenter(center);
        updateTextViewUI();
        break;
    }
    case GestureState::Ended:
    case GestureState::Cancelled:
        break;
    }
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateCenterPointChanged(this, delta, record.state);
}

void HnTextView::handleRotationGestureMapView(const GestureRecord &record)
{
    if (record.state == GestureState::Began) {
        m_rotationAtBegin = frameCenterRotation();
    } else if (record.state == GestureState::Changed) {
        // Rotation moves in whole degrees, cut towards zero. The value is the total since the
        // gesture began, so it is added to the angle at the start: 30 with 12.7 gives 42, and 30
        // with -12.7 gives 18. The outer cut removes a fraction in the starting angle.
        const double degrees = std::trunc(std::trunc(record.value) + m_rotationAtBegin);
        m_imageSetting.setRotateDegreeFrame(degrees);
        setFrameCenterRotation(degrees);
    }
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateRotateChange(this, record.value, record.state);
}

// A single click places the caret and ends the selected state of the object. A double click needs
// nothing here, because the editor selects the word itself. A third click widens that to the whole
// text.
void HnTextView::handleClickGestureImageView(const PointerClick &click)
{
    if (click.clickCount == 1) {
        moveCaretToNearest(click.scenePos);
        setBSelected(false);
    } else if (click.clickCount == 3) {
        selectAllText();
    }
}

// This command and the five after it change nothing in the object. Removal, duplication and
// stacking concern the canvas as a whole, so they are left to the delegate and do nothing without
// one.
void HnTextView::HnTextViewMaskDelegateRemove(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateRemove(this);
}

void HnTextView::HnTextViewMaskDelegateDumplicate(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateDumplicate(this);
}

void HnTextView::HnTextViewMaskDelegateLayerTop(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateLayerTop(this);
}

void HnTextView::HnTextViewMaskDelegateLayerUp(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateLayerUp(this);
}

void HnTextView::HnTextViewMaskDelegateLayerDown(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateLayerDown(this);
}

void HnTextView::HnTextViewMaskDelegateLayerBottom(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateLayerBottom(this);
}

void HnTextView::HnTextViewMaskDelegateClickLeft(HnTextViewMask *, Qt::KeyboardModifiers modifiers)
{
    // The state is switched first, so the delegate hears of the new selection and then of the
    // click, and can read the result from bSelected while it looks at the modifiers.
    setBSelected(!m_bSelected);
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateClickLeft(this, modifiers);
}

void HnTextView::HnTextViewMaskDelegateDoubleClickLeft(HnTextViewMask *)
{
    if (m_objectType == ObjectTypeImage)
        return;
    // The mode changes before the focus is set because the editor is hidden outside Edit mode, and
    // a hidden item can't take focus.
    setModeOperation(TextViewModeEdit);
    // The mouse reason counts as a real start of editing for the editor, which ignores focus that
    // returns from a menu or another window.
    m_textEditor->setFocus(Qt::MouseFocusReason);
    QTextCursor cursor = m_textEditor->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_textEditor->setTextCursor(cursor);
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateDoubleClickLeft(this);
}

void HnTextView::HnTextViewMaskDelegateKeyDownCommandC(HnTextViewMask *)
{
    if (m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateKeyDownCommandC(this);
}

void HnTextView::HnTextViewMaskDelegateKeyDownBackspace(HnTextViewMask *)
{
    // An object that isn't selected ignores the key, so a stray key press over it removes nothing.
    if (m_bSelected && m_delegateHnTextView != nullptr)
        m_delegateHnTextView->HnTextViewDelegateRemove(this);
}

// The picture holder's handles and menu play no part in a canvas object: only a dropped
// picture matters to it.
void HnTextView::VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *) {}
void HnTextView::VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *, const QRectF &) {}
void HnTextView::VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *, bool, bool, bool, bool) {}
void HnTextView::VoViewCropImageDelegateDelete(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateDuplicate(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateLayerTop(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateLayerUp(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateLayerDown(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateLayerBottom(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateProportion(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateCrop(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateFullfill(VoViewCropImage *) {}
void HnTextView::VoViewCropImageDelegateSelected(VoViewCropImage *) {}

// The holder has read the file and shows the picture; the object takes the picture's
// proportions, at most kDroppedPictureSide on its longer side, about its centre.
void HnTextView::VoViewCropImageDelegateDropComplete(VoViewCropImage *holder, const QString &)
{
    const QImage &picture = holder->imageOrigin();
    // The width is a divisor below, so an empty picture ends here and leaves the object's size
    // alone.
    if (picture.isNull() || picture.width() <= 0)
        return;
    const QSizeF present = frame().size();
    // The longer present side becomes the new width, up to the limit, and the height follows from
    // the picture. An 80 by 120 object within the limit that receives a 400 by 200 picture becomes
    // 120 by 60.
    const double width = std::min(kDroppedPictureSide, std::max(present.width(), present.height()));
    const QSizeF size(width, width * picture.height() / picture.width());
    // The size has to be in the frame before initSubView runs, because contentSize reads a picture
    // object's size back from there.
    setFrameGeometry(CanvasObjectGeometry::frameAround(m_imageSetting.pointCenter(), size));
    initSubView();
}

void HnTextView::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    CanvasObjectPainter::Input input;
    input.objectType = m_objectType;
    input.size = frame().size();
    input.setting = &m_imageSetting;
    // During an edit the editor draws the text itself; passing the document as well would draw it
    // twice.
    input.text = isEditingText() || m_objectType == ObjectTypeImage ? nullptr : m_document;
    input.pictureSetting = &m_viewCropImage->imageSetting();
    input.picture = &m_viewCropImage->imageCurrent();
    // The selection mark is left out during an edit, though m_bSelected keeps its value.
    input.marks.selected = m_bSelected && m_modeOperation != TextViewModeEdit;
    input.marks.placeholder = m_viewCropImage->imageCurrent().isNull();
    input.marks.placeholderTakesDrops = m_viewCropImage->imageViewToCrop()->allowDrop();
    input.marks.placeholderLineWidth = PathDrawing::defaultLineWidth();
    input.marks.dropHighlight = m_viewCropImage->imageViewToCrop()->highlight();
    CanvasObjectPainter::paint(*painter, input);
}

// Meant to run once per object: it draws a new identifier, and a second run would connect the
// gestures twice and handle each of them double.
void HnTextView::initValue()
{
    m_objectType = ObjectTypeText;
    m_undoNode.clear();
    m_idTextView = ObjectIdentifier::next();
    m_modeOperation = TextViewModeEdit;
    m_imageSetting.setPointCenter(QPointF(0.0, 0.0));
    m_recordedText = attributedString();
    connect(this, &ViewItem::rotationGesture, this, [this](ViewItem *, GestureState state, double rotation, QPointF scenePos) {
        handleRotationGestureMapView({state, convertPointFromSceneToParent(scenePos), rotation});
    });
    connect(this, &ViewItem::clickGesture, this,
            [this](ViewItem *, const PointerClick &click) { handleClickGestureImageView(click); });
}

bool HnTextView::isEditingText() const
{
    return m_modeOperation == TextViewModeEdit && m_objectType != ObjectTypeImage;
}

QSizeF HnTextView::contentSize()
{
    if (m_objectType == ObjectTypeImage)
        return frame().size();
    // Measuring lays out the whole text, so the size is kept until documentChanged reports a
    // change. Moving or rotating an object then costs no new layout.
    if (!m_textSizeKnown) {
        m_textSize = RichTextDocument::layOutUnwrapped(*m_document);
        m_textSizeKnown = true;
    }
    return CanvasObjectGeometry::textObjectSize(m_textSize, !m_document->isEmpty());
}

void HnTextView::changeText(const std::function<void(QTextDocument &)> &change)
{
    // The flag tells documentChanged that the program is changing the text. Calls must not be
    // nested: the inner one would clear the flag, and the rest of the outer change would be
    // reported as the user's typing.
    m_changingText = true;
    change(*m_document);
    m_changingText = false;
    // Refreshed after the program's own changes and not after typing, so it holds the text as the
    // program last left it.
    m_recordedText = attributedString();
}

void HnTextView::restoreText(const RichText &text)
{
    if (m_objectType == ObjectTypeImage)
        return;
    // Formats go back as recorded, without being normalized again. The object isn't laid out here,
    // so callers have to do that afterwards.
    changeText([&text](QTextDocument &document) { text.writeTo(document); });
}

void HnTextView::applyRecord(const HnUndoNode *step, bool forwards)
{
    HnUndoObject *record = recordFor(step);
    // An object without a record for the step is left as it is.
    if (record == nullptr)
        return;
    switch (record->undoOperationType()) {
    case UndoObjectTypeAdding:
        // Redoing an addition puts the text back before the delegate hears of it. Undoing one
        // needs no text, as the object is about to leave the canvas.
        if (forwards) {
            restoreText(record->attributedString());
            initSubView();
        }
        if (m_delegateHnTextView != nullptr) {
            if (forwards)
                m_delegateHnTextView->HnTextViewDelegateRedoAdding(this);
            else
                m_delegateHnTextView->HnTextViewDelegateUndoAdding(this);
        }
        break;
    case UndoObjectTypeRemoving:
        // The text is the same in both directions; what differs is the delegate's call, which
        // decides whether the object comes back or goes.
        restoreText(record->attributedString());
        initSubView();
        if (m_delegateHnTextView != nullptr) {
            if (forwards)
                m_delegateHnTextView->HnTextViewDelegateRedoRemoving(this);
            else
                m_delegateHnTextView->HnTextViewDelegateUndoRemoving(this);
        }
        break;
    case UndoObjectTypeMoving:
    case UndoObjectTypeRotating:
    case UndoObjectTypeChangingProps: {
        // The cast relies on the operation type alone, so a record that reports one of these three
        // types must be an UndoSettingsObject. The same holds for UndoScalingObject in the scaling
        // case.
        const auto *settings = static_cast<const UndoSettingsObject *>(record);
        restoreText(record->attributedString());
        // setImageSetting also does the layout, which shows the restored text at its proper size.
        setImageSetting((forwards ? settings->imageSetting() : settings->imageSettingOrigin()).copy());
        break;
    }
    case UndoObjectTypeScaling: {
        const auto *scaling = static_cast<const UndoScalingObject *>(record);
        if (m_objectType == ObjectTypeImage) {
            const QRectF rect = forwards ? scaling->rectLast() : scaling->rectOrigin();
            // A rect without width is passed over and the picture object keeps its present size.
            if (rect.width() > 0.0)
                setFrame(rect);
        } else {
            // A text object's scale lies in its font sizes, so putting the text back is enough and
            // the frame follows from measuring it.
            restoreText(forwards ? scaling->attributedString() : scaling->attributedStringOrigin());
        }
        initSubView();
        break;
    }
    case UndoObjectTypeUndefined:
    case UndoObjectTypeSelecting:
        break;
    }
}

HnUndoObject *HnTextView::recordFor(const HnUndoNode *step) const
{
    // The first match is used, so an object should have no more than one record per step.
    for (const std::shared_ptr<HnUndoObject> &record : m_undoNode) {
        if (record->belongsTo(step))
            return record.get();
    }
    return nullptr;
}

// Only the user's own edits in the editor arrive here outside changeText.
void HnTextView::documentChanged()
{
    // The measured size is dropped for the program's changes as well as the user's. Nothing is
    // laid out here; the new size takes effect at the next layout.
    m_textSizeKnown = false;
    if (!m_changingText && m_delegateHnTextView != nullptr)
        m_delegateHnTextView->textDidChange(this);
}

void HnTextView::moveCaretToNearest(const QPointF &scenePos)
{
    // Mapping through the editor takes the object's rotation and the text padding into account, so
    // the hit test works in the document's own coordinates.
    const QPointF inText = m_textEditor->mapFromScene(scenePos);
    // The fuzzy test accepts points beside the text and gives the nearest position; a negative
    // result means there is none, and the caret stays put.
    const int position = m_document->documentLayout()->hitTest(inText, Qt::FuzzyHit);
    if (position < 0)
        return;
    QTextCursor cursor = m_textEditor->textCursor();
    // Moving the position without keeping the anchor also drops an earlier selection.
    cursor.setPosition(position);
    m_textEditor->setTextCursor(cursor);
}

void HnTextView::selectAllText()
{
    QTextCursor cursor = m_textEditor->textCursor();
    cursor.select(QTextCursor::Document);
    m_textEditor->setTextCursor(cursor);
}
