#pragma once

#include "ai/foundation/registries/IdCounter.h"
#include "base/containers/Lists.h"
#include "base/object/Handle.h"

namespace Quillon {

/// A node of an ordered tree. It owns its children and shares its payload, which may be empty.
template <class T>
class TreeNode : public Object
{
public:
    explicit TreeNode(Ref<T> payload = nullptr)
        : id(static_cast<int>(IdCounter<TreeNode>::Next())), content(std::move(payload))
    {
    }

    const std::vector<Ref<TreeNode>>& Children() const { return _children; }
    int NumChildren() const { return Count(_children); }

    /// The child is not taken from a former parent. Returns this node.
    TreeNode& AddChildAt(const Ref<TreeNode>& child, int position)
    {
        TreeNode& added = *child;
        InsertAt(_children, position, child);
        added.parent = this;
        return *this;
    }

    TreeNode& AddChild(const Ref<TreeNode>& child) { return AddChildAt(child, NumChildren()); }
    TreeNode& AddChild(const Ref<T>& payload) { return AddChild(New<TreeNode>(payload)); }
    TreeNode& AddChildAt(const Ref<T>& payload, int position) { return AddChildAt(New<TreeNode>(payload), position); }

    void RemoveChild(Ref<TreeNode> child)
    {
        if (!RemoveFirst(_children, child)) {
            throw ArgumentError("This child does not exist.");
        }
        child->parent = nullptr;
    }

    /// Removes the first child that holds the payload. False if there is none.
    bool RemoveChild(const Ref<T>& payload)
    {
        const auto* child = FindFirst(_children, [&](const auto& node) { return payload && node->content == payload; });
        if (!child) {
            return false;
        }
        RemoveChild(*child);
        return true;
    }

    /// Counted from 0 for each type of payload.
    const int id;
    Ref<T> content;
    Handle<TreeNode> parent;

private:
    std::vector<Ref<TreeNode>> _children;
};

/// What is done to the nodes of a Tree during a walk.
template <class T>
class IVisitor
{
public:
    virtual ~IVisitor() = default;

    /// Whether to apply to the node. The walk passes through it either way.
    virtual bool IsValid(TreeNode<T>& node) = 0;
    virtual void Apply(TreeNode<T>& node) = 0;
    /// Steers VisitorBasedTraversal, which ends at an empty answer.
    virtual Ref<TreeNode<T>> GetNextNode(TreeNode<T>& node) = 0;
};

/// An ordered tree with payloads, walked by visitors.
template <class T>
class Tree
{
public:
    using Node = TreeNode<T>;

    static void PreOrderTraversal(Ref<Node> node, IVisitor<T>& visitor)
    {
        if (!node) {
            return;
        }
        Visit(*node, visitor);
        for (int index = 0, count = node->NumChildren(); index < count; ++index) {
            PreOrderTraversal(At(node->Children(), index), visitor);
        }
    }

    /// The node comes after its first child and before the others.
    static void InOrderTraversal(Ref<Node> node, IVisitor<T>& visitor)
    {
        if (!node) {
            return;
        }
        const int count = node->NumChildren();
        if (count > 0) {
            InOrderTraversal(node->Children().front(), visitor);
        }
        Visit(*node, visitor);
        for (int index = 1; index < count; ++index) {
            InOrderTraversal(At(node->Children(), index), visitor);
        }
    }

    /// Unlike the other two, this also walks children that the visitor appends on the way.
    static void PostOrderTraversal(Ref<Node> node, IVisitor<T>& visitor)
    {
        if (!node) {
            return;
        }
        for (int index = 0; index < node->NumChildren(); ++index) {
            PostOrderTraversal(node->Children()[index], visitor);
        }
        Visit(*node, visitor);
    }

    static void VisitorBasedTraversal(Ref<Node> node, IVisitor<T>& visitor)
    {
        do {
            Visit(*node, visitor);
            node = visitor.GetNextNode(*node);
        } while (node);
    }

    Ref<Node> root;

private:
    static void Visit(Node& node, IVisitor<T>& visitor)
    {
        if (visitor.IsValid(node)) {
            visitor.Apply(node);
        }
    }
};

} // namespace Quillon
