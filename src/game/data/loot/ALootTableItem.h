#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A node of a loot tree: a table at the root, rows below it, and under a row that names a table, that table's rows.
class ALootTableItem : public Object
{
    DECLARE_TYPE(ALootTableItem, Object);

public:
    ~ALootTableItem() override;

    /// The designers' name for the table or the item.
    virtual const std::string& Reference() const = 0;

    ALootTableItem* Parent() const { return _parent; }
    const std::vector<Ref<ALootTableItem>>& Children() const { return _children; }

    /// Does nothing for a node that is a child already. Returns this node.
    ALootTableItem& AddChild(Ref<ALootTableItem> child);

    /// -1 for a node that is no child.
    int IndexOf(const ALootTableItem& child) const;

    /// Of the table at the root. Throws for a node that has none above it.
    uint32_t GetLootTableId() const;

    /// The first child without children, or else the first child's first leaf. Null for a leaf.
    ALootTableItem* GetFirstLeaf() const;

protected:
    ALootTableItem() = default;

    /// A copy has no place in any tree.
    ALootTableItem(const ALootTableItem& other) : Object(other) {}

private:
    /// Not a Handle, as trees are built off the main thread. A parent clears it when it dies.
    ALootTableItem* _parent = nullptr;
    std::vector<Ref<ALootTableItem>> _children;
};

} // namespace Halberd
