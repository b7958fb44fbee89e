#pragma once

#include <memory>
#include <utility>

class QGraphicsItem;

// Canvas objects are owned jointly by their canvas and by the undo steps that can bring
// them back, so they live in shared pointers instead of Qt's parent-child ownership. The
// pointers' deleter takes an item out of its parent and its scene before deleting it, so
// Qt never deletes it a second time as somebody's child; whoever holds a parent of such
// items detaches them before the parent goes.
class ItemOwnership
{
public:
    template <class Item, class... Args>
    static std::shared_ptr<Item> make(Args &&...args)
    {
        return std::shared_ptr<Item>(new Item(std::forward<Args>(args)...), &release);
    }

    // Takes the item out of its parent and its scene; nothing is deleted.
    static void detach(QGraphicsItem *item);

private:
    static void release(QGraphicsItem *item);
};
