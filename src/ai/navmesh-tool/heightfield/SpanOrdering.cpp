#include "ai/navmesh-tool/heightfield/SpanOrdering.h"

#include "base/containers/Lists.h"

#include <bit>

namespace Quillon {
namespace {

/// Counts in a row, with the sum before any of them in logarithmic time (a Fenwick tree).
class RunningCounts
{
public:
    RunningCounts(int size, int each) : _sums(std::bit_ceil(static_cast<unsigned>(size)) + 1)
    {
        for (int node = 1; node < Count(_sums); ++node) {
            _sums[node] = each * (node & -node);
        }
    }

    void Add(int index, int amount)
    {
        for (int node = index + 1; node < Count(_sums); node += node & -node) {
            _sums[node] += amount;
        }
    }

    int SumBefore(int index) const
    {
        int sum = 0;
        for (int node = index; node > 0; node -= node & -node) {
            sum += _sums[node];
        }
        return sum;
    }

    /// Takes one from the count that holds the unit of this rank, and gives its index.
    int Take(int rank)
    {
        int index = 0;
        for (int stride = Count(_sums) / 2; stride > 0; stride /= 2) {
            int& sum = _sums[index + stride];
            const int isBefore = sum <= rank ? 1 : 0;
            rank -= isBefore * sum;
            sum -= 1 - isBefore;
            index += isBefore * stride;
        }
        return index;
    }

private:
    std::vector<int> _sums;
};

/// Where a binary search of `count` spans inserts one whose equals lie from `first` to before `end`.
int SearchOrderedIndex(int count, int first, int end)
{
    int low = 0;
    int high = count - 1;
    while (first != end) {
        const int middle = (low + high) / 2;
        if (middle < first) {
            low = middle + 1;
        } else if (middle >= end) {
            high = middle - 1;
        } else {
            return middle;
        }
    }
    return first;
}

} // namespace

std::vector<OpenSpan*> OrderByBorderDistance(const std::vector<OpenSpan*>& spans, int maxBorderDist)
{
    // Really inserting would take quadratic time. The search needs only the counts, so the places are noted first.
    RunningCounts countsByDistance(maxBorderDist + 1, 0);
    std::vector<int> places;
    for (const OpenSpan* span : spans) {
        const int first = countsByDistance.SumBefore(span->borderDistance);
        const int end = countsByDistance.SumBefore(span->borderDistance + 1);
        places.push_back(SearchOrderedIndex(Count(places), first, end));
        countsByDistance.Add(span->borderDistance, 1);
    }

    // The last span is where it was inserted, and each earlier one at its place among the slots that are still free.
    std::vector<OpenSpan*> ordered(spans.size());
    RunningCounts freeSlots(Count(spans), 1);
    for (int index = Count(spans) - 1; index >= 0; --index) {
        ordered[freeSlots.Take(places[index])] = spans[index];
    }
    return ordered;
}

} // namespace Quillon
