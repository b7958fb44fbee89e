/*
 * Unhooks a canvas item from everything in Qt that would delete it, then deletes it if its last
 * shared pointer is gone.
 */
#include "canvas/ItemOwnership.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

void ItemOwnership::detach(QGraphicsItem *item)
{
    item->setParentItem(nullptr);
    // Clearing the parent leaves the item in the scene as a top-level item, so the scene must give
    // it up separately.
    if (item->scene() != nullptr)
        item->scene()->removeItem(item);
}

void ItemOwnership::release(QGraphicsItem *item)
{
    detach(item);
    delete item;
}
