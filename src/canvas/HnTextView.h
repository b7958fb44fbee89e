#pragma once

#include "canvas/GestureRecord.h"
#include "canvas/HnTextViewMaskDelegate.h"
#include "canvas/PointerClick.h"
#include "canvas/TextRange.h"
#include "canvas/TextViewMode.h"
#include "canvas/ViewItem.h"
#include "canvas/VoViewCropImageDelegate.h"
#include "design/CanvasObjectModel.h"
#include "design/ObjectType.h"
#include "design/RichText.h"
#include "design/SavedDesignObject.h"
#include "records/ImageSetting.h"
#include "undo/HnUndoTarget.h"

#include <QList>
#include <QMetaObject>
#include <QVariantMap>

#include <functional>
#include <memory>

class HnTextEditItem;
class HnTextViewDelegate;
class HnTextViewMask;
class HnUndoObject;
class QTextCharFormat;
class QTextDocument;
class VoViewCropImage;

// One object of a design canvas: a text object, whose content is a rich text document,
// or an image object, whose picture sits in a picture holder. Its frame is never kept
// for its own sake: every layout derives it from the ImageSetting (centre, rotation about
// the centre, frame style) and the content (a text object's text size plus the padding,
// 20 by 20 without text; an image object's own size).
//
// The item only takes input and shows selection: CanvasObjectPainter draws it, from the
// same values a snapshot of the design holds. Its children always cover its bounds: the
// picture holder (shown for image objects; it keeps the picture and takes dropped files,
// and the object's painter draws it), the text editor (shown while the text is edited;
// the editor draws the text then) and, on top, the overlay, which takes clicks, drags,
// the context menu and keys while the object is moved or offered for removal. The hit
// test of the views (ViewItem::hitTest) passes over the editor, which is no view: while
// it is shown and the overlay is hidden, Graphics View hands it the pointer, and it holds
// key focus for as long as an edit lasts.
//
// Objects are made through ItemOwnership: the canvas and the undo steps that can bring
// an object back share it. Everything the object learns it reports to its canvas
// through HnTextViewDelegate.
class HnTextView : public ViewItem,
                   public HnTextViewMaskDelegate,
                   public VoViewCropImageDelegate,
                   public HnUndoTarget,
                   public std::enable_shared_from_this<HnTextView>
{
    Q_OBJECT

public:
    // A dropped picture makes the object at most this wide or high.
    static constexpr double kDroppedPictureSide = 200.0;

    explicit HnTextView(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~HnTextView() override;

    bool bSelected() const { return m_bSelected; }
    // Ignored while the object is deleted; otherwise reported to the delegate, also
    // when the flag stays as it was.
    void setBSelected(bool selected);
    bool bDeleted() const { return m_bDeleted; }
    // A deleted object is invisible and ignores selection and settings.
    void setBDeleted(bool deleted);
    HnTextViewDelegate *delegateHnTextView() const { return m_delegateHnTextView; }
    void setDelegateHnTextView(HnTextViewDelegate *delegate) { m_delegateHnTextView = delegate; }
    // Panels change the setting in place and lay the object out with initSubView.
    const ImageSetting &imageSetting() const { return m_imageSetting; }
    ImageSetting &imageSetting() { return m_imageSetting; }
    // Ignored while the object is deleted.
    void setImageSetting(const ImageSetting &setting);
    TextViewMode modeOperation() const { return m_modeOperation; }
    void setModeOperation(TextViewMode mode);
    const QString &idTextView() const { return m_idTextView; }
    void setIdTextView(const QString &identifier) { m_idTextView = identifier; }
    // The object's own records, in recording order.
    const QList<std::shared_ptr<HnUndoObject>> &undoNode() const { return m_undoNode; }
    ObjectType objectType() const { return m_objectType; }
    void setObjectType(ObjectType type);
    VoViewCropImage *viewCropImage() const { return m_viewCropImage; }
    HnTextViewMask *imageViewMove() const { return m_imageViewMove; }
    HnTextEditItem *textEditor() const { return m_textEditor; }

    // The text. Changes made through these record nothing; only the user's own edits in
    // the editor reach the delegate as text changes.
    const QTextDocument *textStorage() const { return m_document; }
    RichText attributedString() const;
    // Replaces the text (brought into the program's form, platform/TextFontSize) and lays
    // the object out.
    void setAttributedString(const RichText &text);
    TextRange selectedRange() const;
    void setSelectedRange(const TextRange &range);
    void setTextColor(const RgbaColor &color, const TextRange &range);
    // Gives the characters from the location on one colour each, in order, in one edit
    // of the text and one layout however many there are.
    void setTextColors(int location, const QList<RgbaColor> &colors);
    // Merges the format into the characters of the range.
    void mergeCharFormat(const QTextCharFormat &format, const TextRange &range);
    // Aligns the paragraphs the range touches.
    void setAlignment(Qt::Alignment alignment, const TextRange &range);
    // The text as the undo history last saw it; an edit is recorded against it.
    const RichText &recordedText() const { return m_recordedText; }
    void setRecordedText(const RichText &text) { m_recordedText = text; }

    // A frame from outside keeps only an image object's size: the layout puts the frame
    // back around the centre.
    void setFrame(const QRectF &frame) override;
    void initSubView() override;
    void relayerSubview();
    void showSubviewStatus();
    void updateTextViewUI();
    // The opacity the object's state gives it: its imageAlpha, 0 while it is deleted.
    double layerOpacity() const;

    // A new object equal in type, selection, mode, settings, text and picture, under a new
    // identifier, with no records and no delegate.
    std::shared_ptr<HnTextView> copy() const;
    void addUndoObject(const std::shared_ptr<HnUndoObject> &record, const std::shared_ptr<HnUndoNode> &step);
    void undo(const HnUndoNode *step) override;
    void redo(const HnUndoNode *step) override;
    std::optional<UndoObjectType> undoObjectTypeFor(const HnUndoNode *step) const override;
    void forgetUndoNode(const HnUndoNode *step) override;
    // Scales the fonts of the selected characters, or of the whole text when none are
    // selected; image objects ignore it.
    void scaleFontSize(double factor);
    // Scales every font of a text object, whatever is selected.
    void scaleWholeText(double factor);
    // The object's part of a stored design (SavedDesignObject).
    QVariantMap dictSettingFromView() const;
    SavedDesignObject savedDesignObject() const;
    // The object as a value, for snapshots of the design.
    CanvasObjectModel objectModel() const;

    // Gestures, in the canvas's coordinates.
    void handlePanGestureImageView(const GestureRecord &record);
    void handleRotationGestureMapView(const GestureRecord &record);
    void handleClickGestureImageView(const PointerClick &click);

    void HnTextViewMaskDelegateRemove(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateDumplicate(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateLayerTop(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateLayerUp(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateLayerDown(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateLayerBottom(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateClickLeft(HnTextViewMask *mask, Qt::KeyboardModifiers modifiers) override;
    void HnTextViewMaskDelegateDoubleClickLeft(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateKeyDownCommandC(HnTextViewMask *mask) override;
    void HnTextViewMaskDelegateKeyDownBackspace(HnTextViewMask *mask) override;

    void VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *handle) override;
    void VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *holder, const QRectF &scaleRatio) override;
    void VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *holder, bool bDragLeft, bool bDragRight,
                                                   bool bDragTop, bool bDragBottom) override;
    void VoViewCropImageDelegateDelete(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateDuplicate(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerTop(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerUp(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerDown(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateLayerBottom(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateProportion(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateCrop(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateFullfill(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateSelected(VoViewCropImage *holder) override;
    void VoViewCropImageDelegateDropComplete(VoViewCropImage *holder, const QString &filePath) override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void initValue() override;

private:
    bool isEditingText() const;
    QSizeF contentSize();
    // Runs a change of the text that is the program's, not the user's.
    void changeText(const std::function<void(QTextDocument &)> &change);
    void restoreText(const RichText &text);
    void applyRecord(const HnUndoNode *step, bool forwards);
    HnUndoObject *recordFor(const HnUndoNode *step) const;
    void documentChanged();
    void moveCaretToNearest(const QPointF &scenePos);
    void selectAllText();

    HnTextViewMask *m_imageViewMove = nullptr;
    bool m_bSelected = false;
    bool m_bDeleted = false;
    HnTextViewDelegate *m_delegateHnTextView = nullptr;
    QMetaObject::Connection m_panGestureForOutOperation;
    ImageSetting m_imageSetting;
    TextViewMode m_modeOperation = TextViewModeEdit;
    QString m_idTextView;
    QList<std::shared_ptr<HnUndoObject>> m_undoNode;
    ObjectType m_objectType = ObjectTypeText;
    VoViewCropImage *m_viewCropImage = nullptr;

    QTextDocument *m_document = nullptr;
    HnTextEditItem *m_textEditor = nullptr;
    RichText m_recordedText;
    bool m_changingText = false;
    bool m_textSizeKnown = false;
    QSizeF m_textSize;
    // The start of a drag and of a turn of this object.
    QPointF m_panStartLocation;
    QPointF m_panStartCenter;
    double m_rotationAtBegin = 0.0;
};
