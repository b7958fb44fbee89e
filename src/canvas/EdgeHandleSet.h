#pragma once

#include "canvas/EdgeDragGeometry.h"
#include "canvas/GestureState.h"
#include "platform/RgbaColor.h"

#include <QPointF>
#include <QSizeF>

#include <array>
#include <functional>
#include <memory>

class TavViewMouseLighted;
class TavViewMouseLightedDelegate;
class ViewItem;

// The eight resize handles of a view: made once, laid out along its edges and corners,
// found again from a pan's sender, and showing the resize cursor while hovered.
class EdgeHandleSet
{
public:
    enum class Shown { All, TopRightOnly };
    using PanHandler = std::function<void(ViewItem *handle, GestureState state, QPointF scenePos)>;

    EdgeHandleSet();
    ~EdgeHandleSet();

    // Makes every missing handle (hover colour clear, the delegate told of the pointer,
    // its pan sent to onPan; the shown ones become children of the owner) and places all
    // of them, widthEdge thick, for a view of that size.
    void layOut(ViewItem *owner, TavViewMouseLightedDelegate *delegate, const PanHandler &onPan, Shown shown,
                const QSizeF &size, double widthEdge);
    TavViewMouseLighted *handle(EdgeDragGeometry::Handle which) const { return m_handles[which].get(); }
    // The handle's place in EdgeDragGeometry::Handle, or -1 for any other view.
    int indexOf(const ViewItem *view) const;
    void setColorMouseIn(const RgbaColor &color);
    void setColorMouseOut(const RgbaColor &color);
    // The resize cursor over a handle, unless cursors are forbidden; the arrow again when
    // the pointer leaves.
    void pointerEntered(TavViewMouseLighted *view, bool cursorForbidden) const;
    static void pointerExited(TavViewMouseLighted *view);

    TavViewMouseLighted *viewEdgeBottom() const { return handle(EdgeDragGeometry::EdgeBottom); }
    TavViewMouseLighted *viewEdgeRight() const { return handle(EdgeDragGeometry::EdgeRight); }
    TavViewMouseLighted *viewEdgeTop() const { return handle(EdgeDragGeometry::EdgeTop); }
    TavViewMouseLighted *viewEdgeLeft() const { return handle(EdgeDragGeometry::EdgeLeft); }
    TavViewMouseLighted *viewCornerLeftBottom() const { return handle(EdgeDragGeometry::CornerLeftBottom); }
    TavViewMouseLighted *viewCornerRightBottom() const { return handle(EdgeDragGeometry::CornerRightBottom); }
    TavViewMouseLighted *viewCornerLeftTop() const { return handle(EdgeDragGeometry::CornerLeftTop); }
    TavViewMouseLighted *viewCornerRightTop() const { return handle(EdgeDragGeometry::CornerRightTop); }

private:
    void make(EdgeDragGeometry::Handle which, ViewItem *owner, TavViewMouseLightedDelegate *delegate,
              const PanHandler &onPan, Shown shown);

    std::array<std::unique_ptr<TavViewMouseLighted>, 8> m_handles;
};
