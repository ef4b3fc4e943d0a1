#pragma once

#include "ai/foundation/geometry/Shapes.h"
#include "base/containers/Lists.h"
#include "base/containers/OrderedMap.h"

#include <memory>

namespace Quillon {

/// An octree that places each element at a depth chosen by its size. Every node lists the elements that may overlap
/// it, so a query is one descent and one list. The class is both the tree and its nodes; call it on the root.
template <class T>
class LooseOctTree
{
public:
    /// `size` is half of the root's edge.
    LooseOctTree(Vector3 center, float size, int maxDepth) : _center(center), _size(size), _maxDepth(maxDepth) {}

    LooseOctTree(const LooseOctTree&) = delete;
    LooseOctTree& operator=(const LooseOctTree&) = delete;

    /// An element whose centre lies outside the root goes to the nearest cell.
    void Add(const T& element, const AABB& box)
    {
        LooseOctTree& node = Descend(box, Missing::SPLIT);
        node.VisitOverlapping([&](LooseOctTree& other) { other._worldElts.push_back(element); });
        _placements.Set(element, {&node, box.Center()});
    }

    /// Throws KeyNotFoundError.
    void Remove(const T& element)
    {
        _placements.At(element).node->VisitOverlapping(
            [&](LooseOctTree& other) { RemoveFirst(other._worldElts, element); });
        _placements.Remove(element);
    }

    bool ElementExist(const T& element) const { return _placements.Contains(element); }
    Vector3 GetCenterFromElt(const T& element) const { return _placements.At(element).center; }

    /// The node whose elements may touch the sphere.
    const LooseOctTree& SearchNode(Vector3 volumeCenter, float diameter)
    {
        return Descend(AABB().Set(volumeCenter, 2.0f * diameter), Missing::STOP);
    }

    /// Appends the elements placed at this node, below it, or above it since it was made.
    void GetElements(std::vector<T>& result) const { AddRange(result, _worldElts); }

    const LooseOctTree* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<LooseOctTree>>& Children() const { return _children; }
    Vector3 Center() const { return _center; }
    float Size() const { return _size; }
    int Depth() const { return _depth; }
    /// Whether the node has not been split.
    bool IsLeaf() const { return _isLeaf; }

private:
    static constexpr int NUM_CHILDREN = 8;

    /// What a descent does at a node without children.
    enum class Missing
    {
        SPLIT,
        STOP
    };

    struct Placement
    {
        LooseOctTree* node;
        Vector3 center;
    };

    LooseOctTree& Descend(const AABB& box, Missing missing)
    {
        const int depth = std::min(Math::FloorToInt(std::log2(_size / box.BoundingSphereDiameter())), _maxDepth);
        LooseOctTree* node = this;
        for (int step = 0; step <= depth; ++step) {
            if (node->_children.empty()) {
                if (missing == Missing::STOP) {
                    break;
                }
                node->Split();
            }
            node = &node->ChildTowards(box.Center());
        }
        return *node;
    }

    LooseOctTree& ChildTowards(Vector3 point)
    {
        return *_children[(point.x >= _center.x ? 1 : 0) | (point.y >= _center.y ? 2 : 0) |
                          (point.z >= _center.z ? 4 : 0)];
    }

    void Split()
    {
        const float half = _size / 2.0f;
        for (int index = 0; index < NUM_CHILDREN; ++index) {
            const Vector3 offset(index & 1 ? half : -half, index & 2 ? half : -half, index & 4 ? half : -half);
            auto& child = _children.emplace_back(std::make_unique<LooseOctTree>(_center + offset, half, _maxDepth));
            child->_parent = this;
            child->_depth = _depth + 1;
        }
        _isLeaf = false;
    }

    void VisitOverlapping(const auto& visit)
    {
        for (LooseOctTree* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
            visit(*ancestor);
        }
        VisitSubtree(visit);
    }

    void VisitSubtree(const auto& visit)
    {
        visit(*this);
        for (const auto& child : _children) {
            child->VisitSubtree(visit);
        }
    }

    Vector3 _center;
    float _size;
    int _maxDepth;
    int _depth = 0;
    bool _isLeaf = true;
    LooseOctTree* _parent = nullptr;
    std::vector<std::unique_ptr<LooseOctTree>> _children;
    std::vector<T> _worldElts;
    /// Kept by the root.
    OrderedMap<T, Placement> _placements;
};

} // namespace Quillon
