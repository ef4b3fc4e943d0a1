#include "ai/navmesh-tool/heightfield/SolidColumns.h"

#include "base/Error.h"
#include "base/containers/Lists.h"

namespace Quillon {

SolidColumns::SolidColumns(int width, int depth)
    : _width(width), _depth(depth), _firsts(static_cast<size_t>(width) * static_cast<size_t>(depth), NONE)
{
    if (width < 0 || depth < 0) {
        throw ArgumentError("A grid cannot have a negative size.");
    }
    // Most cells hold one span.
    _spans.reserve(_firsts.size());
    _next.reserve(_firsts.size());
}

void SolidColumns::Replace(int x, int z, const SolidSpan& span)
{
    int& first = _firsts[CellOf(x, z)];
    for (int slot = first; slot != NONE; slot = _next[slot]) {
        _free.push_back(slot);
    }
    first = NewSlot(span);
}

void SolidColumns::AddOrMerge(int x, int z, SolidSpan span, float deltaSpan)
{
    int& first = _firsts[CellOf(x, z)];
    if (first == NONE) {
        first = NewSlot(span);
        return;
    }

    // The slot of the span that was merged last, which the grown span takes with it. A grown span may reach further
    // ones, so the search begins again.
    int carried = NONE;
    int last = NONE;
    for (int slot = first; slot != NONE;) {
        if (!_spans[slot].Mergeable(span, deltaSpan)) {
            last = slot;
            slot = _next[slot];
            continue;
        }
        // Grown apart from the pool: the slot leaves the chain, and reading a span back just as its fields were
        // written waited on the writes.
        SolidSpan grown = _spans[slot];
        grown.Merge(span);
        span = grown;
        (last == NONE ? first : _next[last]) = _next[slot];
        if (carried != NONE) {
            _free.push_back(carried);
        }
        carried = slot;
        last = NONE;
        slot = first;
    }
    if (carried == NONE) {
        carried = NewSlot(span);
    }
    _spans[carried] = span;
    _next[carried] = NONE;
    (last == NONE ? first : _next[last]) = carried;
}

void SolidColumns::OrderSpans()
{
    // The chains are sorted where they lie: the pool is the largest array of the bake, and laying it out afresh
    // would hold it twice.
    std::vector<int> column;
    for (int& first : _firsts) {
        if (first == NONE || _next[first] == NONE) {
            continue;
        }
        column.clear();
        for (int slot = first; slot != NONE; slot = _next[slot]) {
            column.push_back(slot);
        }
        StableSortBy(column, [this](int slot) { return _spans[slot].floor; });
        first = column.front();
        for (size_t index = 1; index < column.size(); ++index) {
            _next[column[index - 1]] = column[index];
        }
        _next[column.back()] = NONE;
    }
}

int SolidColumns::NewSlot(const SolidSpan& span)
{
    if (!_free.empty()) {
        const int slot = _free.back();
        _free.pop_back();
        _spans[slot] = span;
        _next[slot] = NONE;
        return slot;
    }
    _spans.push_back(span);
    _next.push_back(NONE);
    return Count(_spans) - 1;
}

} // namespace Quillon
