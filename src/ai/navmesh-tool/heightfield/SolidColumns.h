#pragma once

#include "ai/navmesh-tool/heightfield/SolidSpan.h"
#include "base/containers/LargeBlocks.h"
#include "base/containers/Lists.h"

#include <iterator>
#include <vector>

namespace Quillon {

/// The spans of one cell: a chain through the pool of its grid. It stays valid until the grid changes.
class HeightfieldColumn
{
public:
    class Iterator
    {
    public:
        using value_type = SolidSpan;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const SolidSpan* spans, const int* next, int slot) : _spans(spans), _next(next), _slot(slot) {}

        const SolidSpan& operator*() const { return _spans[_slot]; }
        const SolidSpan* operator->() const { return &_spans[_slot]; }
        Iterator& operator++()
        {
            _slot = _next[_slot];
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

    private:
        const SolidSpan* _spans = nullptr;
        const int* _next = nullptr;
        int _slot = -1;
    };

    HeightfieldColumn(const SolidSpan* spans, const int* next, int first) : _spans(spans), _next(next), _first(first) {}

    Iterator begin() const { return {_spans, _next, _first}; }
    Iterator end() const { return {}; }
    bool empty() const { return _first < 0; }

private:
    const SolidSpan* _spans;
    const int* _next;
    int _first;
};

/// The solid spans of every cell of a grid, kept in one pool so that a cell allocates nothing of its own. Each cell's
/// spans are a chain through the pool, in the order in which they were added, until `OrderSpans` sorts each chain from
/// the bottom up.
class SolidColumns
{
public:
    SolidColumns() = default;
    SolidColumns(int width, int depth);

    int Width() const { return _width; }
    int Depth() const { return _depth; }

    /// Throws IndexError outside the grid, as do the others. Inlined, as the open heightfield reads every cell's.
    HeightfieldColumn At(int x, int z) const { return {_spans.data(), _next.data(), _firsts[CellOf(x, z)]}; }

    /// Its spans give way to this one.
    void Replace(int x, int z, const SolidSpan& span);

    /// Afterwards no two spans of the cell are within `deltaSpan` of each other, if none were before.
    void AddOrMerge(int x, int z, SolidSpan span, float deltaSpan);

    void OrderSpans();

private:
    static constexpr int NONE = -1;

    int CellOf(int x, int z) const
    {
        if (x < 0 || x >= _width || z < 0 || z >= _depth) {
            ThrowBadIndex(x + static_cast<long long>(z) * _width, _firsts.size());
        }
        return x + z * _width;
    }
    /// Inlined: most cells take a slot for their first span.
    [[gnu::always_inline]] int NewSlot(const SolidSpan& span);

    int _width = 0;
    int _depth = 0;

    /// The pool: a span and the slot of the next span of its cell. Slots of merged spans wait in `_free`.
    LargeVector<SolidSpan> _spans;
    LargeVector<int> _next;
    std::vector<int> _free;

    /// Row by row.
    LargeVector<int> _firsts;
};

} // namespace Quillon
