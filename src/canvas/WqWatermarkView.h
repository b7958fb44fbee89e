#pragma once

#include "canvas/GestureRecord.h"
#include "canvas/GestureStep.h"
#include "canvas/HnTextViewDelegate.h"
#include "canvas/PointerClick.h"
#include "canvas/ViewItem.h"
#include "canvas/WatermarkViewMode.h"
#include "design/CanvasDesign.h"
#include "design/ObjectType.h"
#include "design/SavedDesign.h"
#include "design/SavedDesignReader.h"
#include "records/ImageSetting.h"
#include "records/TavWatermarkTextProperty.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

class HnTextView;
class HnUndoManager;
class HnUndoNode;
class HnUndoObject;
class Pasteboard;
class QMenu;
class WqWatermarkViewDelegate;

// The design canvas: a transparent view over the picture of a board cell that holds the
// watermark's objects in one list, which is also their drawing order (the last on top),
// switches them between the canvas modes, adds objects where the user clicks, answers
// selection queries, removes objects, widens a drag, a turn or a click to the other
// selected objects, scales objects by pinching, rescales every object when its own size
// changes, and turns every change into one step of its own undo history. Objects are
// copied to the pasteboard as references and pasted back, duplicated, copied into a grid
// over the canvas and restacked; the design is saved to the template store and restored
// from it at another size.
//
// The canvas and the steps of its history share its objects (ItemOwnership), so an object
// taken off the canvas lives on while a step can bring it back. The output copy of the
// canvas is a value, designSnapshot(), which any thread can scale and draw.
class WqWatermarkView : public ViewItem, public HnTextViewDelegate
{
    Q_OBJECT

public:
    using Objects = QList<std::shared_ptr<HnTextView>>;

    // Where pasted objects go until the canvas is first clicked.
    static constexpr QPointF kFirstClickedPoint{100.0, 100.0};
    // A new text object's text.
    static constexpr double kNewTextFontSize = 20.0;
    // A new image object's side.
    static constexpr double kNewImageSide = 100.0;
    // A duplicate lands this far right of and above its source.
    static constexpr double kDuplicateOffset = 10.0;
    // A grid of copies has at most this many rows and at most this many columns; larger
    // requests are held to it. The grid window tells the user.
    static constexpr int kMatrixDuplicateMaximum = 100;

    explicit WqWatermarkView(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~WqWatermarkView() override;

    QSizeF zoomRatio() const { return m_zoomRatio; }
    QPointF pointCurrentClicked() const { return m_pointCurrentClicked; }
    void setPointCurrentClicked(const QPointF &point) { m_pointCurrentClicked = point; }
    HnUndoManager &undoManager() const { return *m_undoManager; }
    WqWatermarkViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(WqWatermarkViewDelegate *delegate) { m_delegate = delegate; }
    // The canvas's own record, which callers may change in place.
    TavWatermarkTextProperty &watermarkProperty() { return m_watermarkProperty; }
    void setWatermarkProperty(const TavWatermarkTextProperty &property);
    // The host's record, shared with it: the current image's path and its cached
    // metadata and file attributes.
    const std::shared_ptr<ImageSetting> &imageSettingOfParentView() const { return m_imageSettingOfParentView; }
    void setImageSettingOfParentView(const std::shared_ptr<ImageSetting> &setting);
    const Objects &arrayTextContent() const { return m_arrayTextContent; }
    // Where copies go and pastes come from: the desktop's clipboard unless set.
    const std::shared_ptr<Pasteboard> &pasteboard() const { return m_pasteboard; }
    void setPasteboard(const std::shared_ptr<Pasteboard> &pasteboard) { m_pasteboard = pasteboard; }
    WatermarkViewMode modeOperation() const { return m_modeOperation; }
    void setModeOperation(WatermarkViewMode mode);

    // A new size rescales every object: centres and image objects' sizes per axis, fonts
    // by the ratio farther from 1. The same frame again does nothing; a size with a side
    // that is zero or not finite rescales nothing, and the next usable size rescales from
    // the last usable one.
    void setFrame(const QRectF &frame) override;
    // Applies the pending rescale and lays every object out.
    void initSubView() override;
    // Fills the host record's empty metadata and file attributes from its file, reading
    // them on a worker; fileInfoUpdated follows when they are in.
    void updateFileInfo();
    // Makes a text or image object at the point (a text object's lower-left corner, an
    // image object's centre), puts it on top and tells the delegate. Records nothing.
    std::shared_ptr<HnTextView> addText(const QString &text, const QPointF &point, ObjectType objectType);
    // The objects whose selection flag is the status, of the type (any for ObjectTypeAny),
    // bottom first.
    Objects getArrayBySelectedStatus(bool status, ObjectType objectType) const;
    // The objects with selected characters, bottom first.
    Objects getArrayByTextSelectedRange() const;
    void selectAll(bool selected);
    // Ends the editing of that object's text, or of every object's without one.
    void removeTextEditFocus(HnTextView *view);
    // Records one Removing step for those of the objects that are on the canvas and takes
    // them away.
    void removeArrayTexts(const Objects &objects);
    // Takes one object away, recording nothing.
    void removeTextView(const std::shared_ptr<HnTextView> &object);
    void updateTextViewUI();
    // The design as it would be printed: every object's model, deselected, at the
    // canvas's size. Scale it to an output size and draw it on any thread.
    CanvasDesign designSnapshot() const;
    void undo();
    void redo();
    // A new menu, owned by the caller.
    QMenu *operationMenu();

    // Puts a reference to each object on the pasteboard, in the given order, in place of
    // what it held, and flashes each object once the pasteboard has them. With no objects
    // the pasteboard keeps what it holds.
    void copyTextsToPasteboard(const Objects &objects);
    // The pasteboard's string when it holds exactly one.
    std::optional<QString> getPasteboardText() const;
    // Makes, for each string on the pasteboard, a copy of the object a reference names
    // (when that object is on the canvas) centred on the point, or a text object holding
    // a string that is no reference with its lower-left corner there; all of them one
    // Adding step. Returns what the last string made.
    std::shared_ptr<HnTextView> pasteObjectAtPoint(const QPointF &point);
    // Puts a copy of the first object with the identifier on top, centred on the point;
    // none when no object has it. Records nothing.
    std::shared_ptr<HnTextView> dumplicateTextViewById(const QString &identifier, const QPointF &pointCenter);
    // Fills a grid of rows by columns cells over the canvas with shrunken copies of each
    // object in turn: one Adding step per object. Rows or columns below 1 make nothing;
    // each is held to kMatrixDuplicateMaximum.
    void matrixDuplicateObjectsArray(const Objects &objects, qint64 rows, qint64 cols);
    void matrixDuplicateObject(const std::shared_ptr<HnTextView> &object, qint64 rows, qint64 cols);

    // The design as the template store keeps it, under a new id.
    QVariantMap dictSettingFromView() const;
    // Stores the design, with one RTF file per text object and one PNG file per distinct
    // picture, in the template store. The files are written on the design file thread
    // from a frozen copy, so the canvas can go on at once; designSaved follows on the GUI
    // thread. Returns the design's id.
    QString saveViewsToDictSetting();
    // Replaces the objects by those of a stored design, scaled from the canvas size at
    // saving to the present one: one Removing step when there were objects, and one
    // Adding step. Its files are read on the design file thread; designRestored follows
    // once the objects are in place. A later restore supersedes one still being read.
    void restoreViewsFromDict(const QVariantMap &design);

    // Handlers, in the canvas's coordinates.
    void handleClickGestureImageView(const QPointF &location);
    void handleContextMenu(const QPointF &location, const QPoint &screenPos);
    void handleMagnificationGesture(HnTextView *object, const GestureRecord &record);

    // Each records one step for the objects, in their order, and returns it; with no
    // objects nothing is recorded.
    std::shared_ptr<HnUndoNode> addUndoNodeForAddingTextView(const Objects &objects);
    std::shared_ptr<HnUndoNode> addUndoNodeForRemovingTextView(const Objects &objects);
    // A snapshot of the objects' settings and texts, as the Properties panel asks for one
    // before and after a change of the frame style.
    std::shared_ptr<HnUndoNode> addUndoNodeForChangingProperty(const Objects &objects);

    void HnTextViewDelegateClickLeft(HnTextView *view, Qt::KeyboardModifiers modifiers) override;
    void HnTextViewDelegateDoubleClickLeft(HnTextView *view) override;
    void HnTextViewDelegateRedoAdding(HnTextView *view) override;
    void HnTextViewDelegateUndoAdding(HnTextView *view) override;
    void HnTextViewDelegateRedoRemoving(HnTextView *view) override;
    void HnTextViewDelegateUndoRemoving(HnTextView *view) override;
    void HnTextViewDelegateRemove(HnTextView *view) override;
    void HnTextViewDelegateDumplicate(HnTextView *view) override;
    void HnTextViewDelegateKeyDownCommandC(HnTextView *view) override;
    void HnTextViewDelegateLayerTop(HnTextView *view) override;
    void HnTextViewDelegateLayerUp(HnTextView *view) override;
    void HnTextViewDelegateLayerDown(HnTextView *view) override;
    void HnTextViewDelegateLayerBottom(HnTextView *view) override;
    void HnTextViewDelegateRotateChange(HnTextView *view, double degree, GestureState state) override;
    void HnTextViewDelegateCenterPointChanged(HnTextView *view, const QPointF &pointChanged,
                                              GestureState state) override;
    void HnTextViewDelegateSelectedStatusChanged(HnTextView *view) override;
    void textDidBeginEditing(HnTextView *view) override;
    void textDidEndEditing(HnTextView *view) override;
    void textDidChange(HnTextView *view) override;
    void textViewDidChangeSelection(HnTextView *view) override;

Q_SIGNALS:
    void fileInfoUpdated();
    // The design with that id is in the store, or could not be written and left nothing.
    void designSaved(const QString &settingId, bool saved);
    void designRestored();

protected:
    void initValue() override;
    bool keyDown(QKeyEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    std::shared_ptr<HnTextView> shared(HnTextView *view) const;
    bool contains(const HnTextView *view) const;
    // Puts an object made or brought back by the canvas on top of the others.
    void putOnTop(const std::shared_ptr<HnTextView> &object);
    void takeOff(const std::shared_ptr<HnTextView> &object);
    void reportSelectionChange();
    // Makes the canvas the object's delegate and the target of its pinches.
    void adopt(const std::shared_ptr<HnTextView> &object);
    // The objects a gesture or command on the view acts on: every selected one when it
    // is selected, else the view alone; bottom first.
    Objects commandObjects(HnTextView *view) const;
    SavedDesign savedDesign() const;
    void applyRestoredDesign(const SavedDesignReader::Contents &contents);
    std::shared_ptr<HnTextView> restoredObject(const SavedDesignObject &saved, const RichText &text,
                                               const QImage &picture, const QSizeF &zoom);
    void recordTextChange(HnTextView *view);
    void rescaleObject(HnTextView &object, const QSizeF &zoom);
    void pinchObject(GestureStep::Participant &participant, bool alone, double magnification);
    void finishGesture(GestureStep &gesture, const std::function<void(HnTextView &, HnUndoObject &)> &complete);
    std::shared_ptr<HnUndoNode> recordStep(const Objects &objects,
                                           const std::function<std::shared_ptr<HnUndoObject>(HnTextView &)> &makeRecord);

    QSizeF m_zoomRatio{1.0, 1.0};
    QSizeF m_lastUsableSize;
    QPointF m_pointCurrentClicked = kFirstClickedPoint;
    std::unique_ptr<HnUndoManager> m_undoManager;
    WqWatermarkViewDelegate *m_delegate = nullptr;
    TavWatermarkTextProperty m_watermarkProperty;
    std::shared_ptr<ImageSetting> m_imageSettingOfParentView;
    Objects m_arrayTextContent;
    WatermarkViewMode m_modeOperation = WatermarkViewModeMove;
    GestureStep m_moveGesture;
    GestureStep m_rotateGesture;
    GestureStep m_pinchGesture;
    // The pinched object was not selected: it is scaled alone.
    bool m_pinchAlone = false;
    QString m_fileInfoPathInFlight;
    std::shared_ptr<Pasteboard> m_pasteboard;
    // Counts restores asked for; only the latest is applied.
    quint64 m_restoreRequest = 0;
};
