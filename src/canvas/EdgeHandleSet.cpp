/*
 * Keeps eight resize handles in an array indexed by EdgeDragGeometry::Handle, so an array position
 * doubles as the handle's identity. layOut has to run before the handles can be used; until then
 * the slots are null. After that, a pan or hover names its view, and indexOf turns the view back
 * into a handle.
 */
#include "canvas/EdgeHandleSet.h"

#include "canvas/TavViewMouseLighted.h"

#include <QCursor>

EdgeHandleSet::EdgeHandleSet() = default;

// Handles that are children go before their view does, which takes them out of it.
EdgeHandleSet::~EdgeHandleSet() = default;

void EdgeHandleSet::layOut(ViewItem *owner, TavViewMouseLightedDelegate *delegate, const PanHandler &onPan,
                           Shown shown, const QSizeF &size, double widthEdge)
{
    for (int index = 0; index < int(m_handles.size()); ++index) {
        const auto which = EdgeDragGeometry::Handle(index);
        if (m_handles[index] == nullptr)
            make(which, owner, delegate, onPan, shown);
        // Runs on each call, so calling layOut again after a size change moves the existing
        // handles without making new ones.
        m_handles[index]->setFrame(EdgeDragGeometry::handleFrame(which, size, widthEdge));
    }
}

int EdgeHandleSet::indexOf(const ViewItem *view) const
{
    for (int index = 0; index < int(m_handles.size()); ++index) {
        if (m_handles[index].get() == view)
            return index;
    }
    return -1;
}

void EdgeHandleSet::setColorMouseIn(const RgbaColor &color)
{
    for (const auto &view : m_handles) {
        if (view != nullptr)
            view->setColorMouseIn(color);
    }
}

void EdgeHandleSet::setColorMouseOut(const RgbaColor &color)
{
    for (const auto &view : m_handles) {
        if (view != nullptr)
            view->setColorMouseOut(color);
    }
}

void EdgeHandleSet::pointerEntered(TavViewMouseLighted *view, bool cursorForbidden) const
{
    const int index = indexOf(view);
    if (cursorForbidden || index < 0)
        return;
    view->setCursor(EdgeDragGeometry::cursorShape(EdgeDragGeometry::Handle(index)));
}

void EdgeHandleSet::pointerExited(TavViewMouseLighted *view)
{
    view->unsetCursor();
}

void EdgeHandleSet::make(EdgeDragGeometry::Handle which, ViewItem *owner, TavViewMouseLightedDelegate *delegate,
                         const PanHandler &onPan, Shown shown)
{
    auto view = std::make_unique<TavViewMouseLighted>();
    view->setDelegate(delegate);
    view->setColorMouseIn(RgbaColor::clear());
    // The owner is the connection's context, so the handler is no longer called once the owner is
    // destroyed.
    QObject::connect(view.get(), &ViewItem::panGesture, owner, onPan);
    // The handles left out here are still made and placed, but have no parent.
    if (shown == Shown::All || which == EdgeDragGeometry::CornerRightTop)
        owner->addSubview(view.get());
    m_handles[which] = std::move(view);
}
