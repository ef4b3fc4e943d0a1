#pragma once

#include "base/Namespaces.h"
#include "base/math/Bounds.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillon {

template <class T>
class BoundsOctTreeNode;

/// Finds the elements whose boxes touch a given box. T is an id: `int` or `std::uint32_t`.
///
/// Each node's cube is enlarged by the looseness, so that an element on a split plane can still sink into a child.
/// The root grows towards elements outside it and shrinks back as they leave. Any one thread may own a tree.
template <class T>
class BoundsOctree
{
public:
    /// Sizes are edge lengths. The looseness is clamped to 1..2.
    BoundsOctree(float initialWorldSize, Vector3 initialWorldPos, float minNodeSize, float looseness);
    BoundsOctree(const BoundsOctree&) = delete;
    BoundsOctree& operator=(const BoundsOctree&) = delete;
    ~BoundsOctree();

    /// An element added twice is stored twice. Throws ArgumentError for a box that no growth reaches.
    void Add(T element, const Bounds& bounds);
    bool Remove(T element);

    std::vector<T> GetColliding(const Bounds& checkBounds) const;
    /// Appends to `result`, so that a caller can reuse its list.
    void GetColliding(const Bounds& checkBounds, std::vector<T>& result) const;

    bool ElementExist(T element) const { return _eltToCenter.contains(element); }
    /// The centre of the box that the element was added with. Throws KeyNotFoundError.
    Vector3 GetCenter(T element) const;
    int NumElements() const { return static_cast<int>(_eltToNode.size()); }
    /// The root's loose cube.
    Bounds RootBounds() const;

private:
    using Node = BoundsOctTreeNode<T>;
    friend Node;

    void Grow(Vector3 direction);

    float _initialSize;
    float _minSize;
    float _looseness;
    std::unique_ptr<Node> _rootNode;
    std::unordered_map<T, Vector3> _eltToCenter;
    std::unordered_map<T, Node*> _eltToNode;
};

} // namespace Quillon
