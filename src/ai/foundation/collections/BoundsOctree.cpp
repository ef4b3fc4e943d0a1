/*
 * Finds the elements whose boxes meet a given box, through a tree of loose cubes that split into
 * eight when full. Add doubles the root towards an element until it fits, then lets it sink as far
 * as its box allows. Keep records in the tree's map which node holds each element, so that Remove
 * can start there. Nodes reach that map through a reference, so a tree must stay at its address. A
 * removal may merge children into their parent and shrink the root, though not below the initial
 * size.
 */
#include "ai/foundation/collections/BoundsOctree.h"

#include "base/Error.h"
#include "base/containers/Keys.h"
#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>
#include <ranges>

namespace Quillon {
namespace {

constexpr int NUM_SLOTS = 8;
// A sixteenth element makes a node split, and children fold back at a total of fifteen. Elements
// that fit no child can take a node past this number.
constexpr int NUM_OBJECTS_ALLOWED = 15;
constexpr int MAX_GROWTHS = 20;

// The bits of a child's slot.
constexpr int PLUS_X = 1;
constexpr int PLUS_Z = 2;
constexpr int MINUS_Y = 4;

// A zero component counts as minus x, plus y or minus z. (1, -1, 1) gives 1 | 4 | 2 = 7, and
// SlotDirection(7) gives the same signs back.
int SlotTowards(Vector3 direction)
{
    return (direction.x > 0.0f ? PLUS_X : 0) | (direction.z > 0.0f ? PLUS_Z : 0) | (direction.y < 0.0f ? MINUS_Y : 0);
}

Vector3 SlotDirection(int slot)
{
    return {slot & PLUS_X ? 1.0f : -1.0f, slot & MINUS_Y ? -1.0f : 1.0f, slot & PLUS_Z ? 1.0f : -1.0f};
}

bool Encapsulates(const Bounds& outer, const Bounds& inner)
{
    // Two opposite corners are enough, since both boxes lie along the axes.
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

} // namespace

template <class T>
struct OctTreeObject
{
    T item;
    Bounds bounds;
};

/// One cube of a BoundsOctree, with the elements that fit none of its eight children or came before them.
template <class T>
class BoundsOctTreeNode
{
public:
    using Owned = std::unique_ptr<BoundsOctTreeNode>;

    BoundsOctTreeNode(BoundsOctree<T>& tree, float baseLength, Vector3 center)
        : _tree(tree), _baseLength(baseLength), _bounds(LooseCube(center, baseLength))
    {
    }

    float BaseLength() const { return _baseLength; }
    const Bounds& LooseBounds() const { return _bounds; }

    bool Add(const OctTreeObject<T>& object)
    {
        if (!Encapsulates(_bounds, object.bounds)) {
            return false;
        }
        SubAdd(object);
        return true;
    }

    bool Remove(T element)
    {
        const int index = FindIndex(_items, [&](const auto& object) { return object.item == element; });
        if (index >= 0) {
            // If the element is not here, none_of below stops at the first child that removed it.
            // Each node on the way back up then tries to merge.
            RemoveAt(_items, index);
        } else if (std::ranges::none_of(_children, [&](const Owned& child) { return child->Remove(element); })) {
            return false;
        }
        if (CanMerge()) {
            Merge();
        }
        return true;
    }

    void GetColliding(const Bounds& checkBounds, std::vector<T>& result) const
    {
        // Everything below lies within this loose cube, so a miss rules out the whole branch.
        if (!_bounds.Intersects(checkBounds)) {
            return;
        }
        for (const OctTreeObject<T>& object : _items) {
            if (object.bounds.Intersects(checkBounds)) {
                result.push_back(object.item);
            }
        }
        for (const Owned& child : _children) {
            child->GetColliding(checkBounds, result);
        }
    }

    /// Gives a new root its children, of which the former root is one.
    void Adopt(Owned formerRoot, int slot)
    {
        // Split makes all eight children, so this node must have none yet. The former root then
        // replaces the one with its own centre and size. It keeps its address, so the map's
        // entries stay right.
        Split();
        _children[slot] = std::move(formerRoot);
    }

    /// Narrows the root to the one octant that holds everything, if there is one. Returns the root to go on with.
    static Owned ShrinkIfPossible(Owned root, float minLength)
    {
        // With a minimum of 16, a root of 32 may shrink to 16, and a root of 16 stays.
        if (root->_baseLength < 2.0f * minLength) {
            return root;
        }
        if (root->_children.empty()) {
            root->HalveAroundItems();
            return root;
        }

        const auto isOccupied = [](const Owned& child) { return child->HoldsAnything(); };
        if (root->_items.empty() && std::ranges::count_if(root->_children, isOccupied) == 1) {
            // The child is moved out before `root` is destroyed along with the empty siblings.
            return std::move(*FindFirst(root->_children, isOccupied));
        }
        return root;
    }

private:
    Bounds LooseCube(Vector3 center, float length) const { return {center, Vector3(length * _tree._looseness)}; }
    // A cube of length 8 has children of length 4, whose centres lie 2 away from its own on each
    // axis.
    Vector3 ChildCenter(int slot) const { return _bounds.center + SlotDirection(slot) * (_baseLength / 4.0f); }
    int BestFitChild(const Bounds& bounds) const { return SlotTowards(bounds.center - _bounds.center); }

    bool CanSplit() const
    {
        const float childLength = _baseLength / 2.0f;
        // The second test ends the halving when the minimum size is zero.
        return childLength >= _tree._minSize && childLength > 0.0f;
    }

    bool HoldsAnything() const
    {
        return !_items.empty() || std::ranges::any_of(_children, &BoundsOctTreeNode::HoldsAnything);
    }

    void SubAdd(const OctTreeObject<T>& object)
    {
        // Below the limit an element stays here even if there are children, and queries look at
        // both.
        if (Count(_items) < NUM_OBJECTS_ALLOWED || !CanSplit()) {
            Keep(object);
            return;
        }
        if (_children.empty()) {
            Split();
            SinkItems();
        }
        if (!Sink(object)) {
            Keep(object);
        }
    }

    void Keep(const OctTreeObject<T>& object)
    {
        _items.push_back(object);
        // Overwrites the entry of an element that moves between nodes, so the map follows every
        // split and merge.
        _tree._eltToNode[object.item] = this;
    }

    bool Sink(const OctTreeObject<T>& object) { return _children[BestFitChild(object.bounds)]->Add(object); }

    void SinkItems()
    {
        // From the back, so that a removal does not shift the entries still to be visited.
        for (int index = Count(_items) - 1; index >= 0; --index) {
            if (Sink(_items[index])) {
                RemoveAt(_items, index);
            }
        }
    }

    void Split()
    {
        for (int slot = 0; slot < NUM_SLOTS; ++slot) {
            _children.push_back(std::make_unique<BoundsOctTreeNode>(_tree, _baseLength / 2.0f, ChildCenter(slot)));
        }
    }

    bool CanMerge() const
    {
        int total = Count(_items);
        for (const Owned& child : _children) {
            // Only one level is folded at a time: a grandchild would be lost when Merge clears the
            // children.
            if (!child->_children.empty()) {
                return false;
            }
            total += Count(child->_items);
        }
        return total <= NUM_OBJECTS_ALLOWED;
    }

    void Merge()
    {
        // Keep points the map at this node before the children are destroyed, or Remove would
        // follow a dangling pointer.
        for (const Owned& child : _children) {
            for (const OctTreeObject<T>& object : std::views::reverse(child->_items)) {
                Keep(object);
            }
        }
        _children.clear();
    }

    void HalveAroundItems()
    {
        if (_items.empty()) {
            return;
        }
        // The first element picks the octant, and all others must share it and fit its loose cube.
        // The node then takes on that cube in place, so it keeps its address and its elements.
        const int slot = BestFitChild(_items.front().bounds);
        const Bounds octant = LooseCube(ChildCenter(slot), _baseLength / 2.0f);
        for (const OctTreeObject<T>& object : _items) {
            if (BestFitChild(object.bounds) != slot || !Encapsulates(octant, object.bounds)) {
                return;
            }
        }
        _baseLength /= 2.0f;
        _bounds = octant;
    }

    BoundsOctree<T>& _tree;
    // The edge before loosening, from which the children's sizes and centres follow. Fits and
    // queries go by _bounds.
    float _baseLength;
    Bounds _bounds;
    std::vector<OctTreeObject<T>> _items;
    std::vector<Owned> _children;
};

// A looseness of at least 1 keeps each child's loose cube inside its parent's: at length 8 and
// looseness 1.5 a child reaches 2 + 3 = 5 from the parent's centre, and the parent 6. The root
// node reads _looseness while it is built, so that member must be initialised before _rootNode.
template <class T>
BoundsOctree<T>::BoundsOctree(float initialWorldSize, Vector3 initialWorldPos, float minNodeSize, float looseness)
    : _initialSize(initialWorldSize),
      _minSize(std::min(minNodeSize, initialWorldSize)),
      _looseness(Math::Clamp(looseness, 1.0f, 2.0f)),
      _rootNode(std::make_unique<Node>(*this, initialWorldSize, initialWorldPos))
{
    if (minNodeSize > initialWorldSize) {
        LiveLogger::LogWarning(
            fmt::format("Minimum node size must be at least as big as the initial world size. Was: {} Adjusted to: {}",
                        minNodeSize, initialWorldSize));
    }
}

// Defined where the node class is complete, as destroying the root through its unique_ptr
// requires.
template <class T>
BoundsOctree<T>::~BoundsOctree() = default;

template <class T>
void BoundsOctree<T>::Add(T element, const Bounds& bounds)
{
    // Elements must be distinct, as each map has one entry per element. The centre is recorded
    // only once a node has taken the element.
    int growths = 0;
    while (!_rootNode->Add({element, bounds})) {
        Grow(bounds.center - RootBounds().center);
        if (++growths > MAX_GROWTHS) {
            throw ArgumentError(fmt::format(
                "Aborted Add operation as it seemed to be going on forever ({}) attempts at growing the octree.",
                MAX_GROWTHS));
        }
    }
    _eltToCenter[element] = bounds.center;
}

template <class T>
bool BoundsOctree<T>::Remove(T element)
{
    const auto holder = _eltToNode.find(element);
    // An element without a holder is searched for from the root.
    Node& start = holder == _eltToNode.end() ? *_rootNode : *holder->second;
    if (!start.Remove(element)) {
        return false;
    }
    _eltToCenter.erase(element);
    _eltToNode.erase(element);
    // Runs after each successful removal and narrows the root by at most one level.
    _rootNode = Node::ShrinkIfPossible(std::move(_rootNode), _initialSize);
    return true;
}

template <class T>
std::vector<T> BoundsOctree<T>::GetColliding(const Bounds& checkBounds) const
{
    std::vector<T> result;
    GetColliding(checkBounds, result);
    return result;
}

template <class T>
void BoundsOctree<T>::GetColliding(const Bounds& checkBounds, std::vector<T>& result) const
{
    _rootNode->GetColliding(checkBounds, result);
}

template <class T>
Vector3 BoundsOctree<T>::GetCenter(T element) const
{
    const auto entry = _eltToCenter.find(element);
    if (entry == _eltToCenter.end()) {
        ThrowKeyNotFound(DescribeKey(element));
    }
    return entry->second;
}

template <class T>
Bounds BoundsOctree<T>::RootBounds() const
{
    return _rootNode->LooseBounds();
}

template <class T>
void BoundsOctree<T>::Grow(Vector3 direction)
{
    // A root of length 10 at the origin that grows towards (1, 1, 1) gets a parent of length 20 at
    // (5, 5, 5). The old root goes in the opposite slot, whose centre is 5 - 20 / 4 = 0 on each
    // axis, right where it was.
    const Vector3 signs(Math::Sign(direction.x), Math::Sign(direction.y), Math::Sign(direction.z));
    const float length = _rootNode->BaseLength();
    auto root = std::make_unique<Node>(*this, length * 2.0f, RootBounds().center + signs * (length / 2.0f));
    root->Adopt(std::move(_rootNode), SlotTowards(-signs));
    _rootNode = std::move(root);
}

// The members are defined in this file, so another element type needs its own line here to link.
template class BoundsOctree<int>;
template class BoundsOctree<std::uint32_t>;

} // namespace Quillon
