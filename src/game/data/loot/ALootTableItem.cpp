/*
 * Keeps the links of a loot tree: a parent owns its children through Ref, and a child points back
 * with a plain pointer.
 */
#include "game/data/loot/ALootTableItem.h"

#include "base/containers/Lists.h"
#include "game/data/loot/LootTable.h"

namespace Halberd {

ALootTableItem::~ALootTableItem()
{
    for (const Ref<ALootTableItem>& child : _children) {
        // A child that was added to another parent later is still in this list, but its link
        // belongs to the new parent.
        if (child->_parent == this) {
            child->_parent = nullptr;
        }
    }
}

ALootTableItem& ALootTableItem::AddChild(Ref<ALootTableItem> child)
{
    if (child->_parent != this) {
        child->_parent = this;
        _children.push_back(std::move(child));
    }
    return *this;
}

int ALootTableItem::IndexOf(const ALootTableItem& child) const
{
    return Base::IndexOf(_children, &child);
}

uint32_t ALootTableItem::GetLootTableId() const
{
    // Rows of a nested table hang under a row, not a LootTable, so they yield the outer table's
    // id.
    for (const ALootTableItem* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        if (const auto* table = Cast<LootTable>(ancestor)) {
            return table->id;
        }
    }
    throw NullError(Reference() + " is in no loot table");
}

ALootTableItem* ALootTableItem::GetFirstLeaf() const
{
    for (const Ref<ALootTableItem>& child : _children) {
        // A childless sibling wins over deeper nodes, even if it comes later.
        if (child->_children.empty()) {
            return child.Get();
        }
    }
    return _children.empty() ? nullptr : _children.front()->GetFirstLeaf();
}

} // namespace Halberd
