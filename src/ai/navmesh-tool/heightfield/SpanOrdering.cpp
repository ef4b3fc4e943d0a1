#include "ai/navmesh-tool/heightfield/SpanOrdering.h"

#include "base/containers/Lists.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <numeric>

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

    /// Takes one from the count that holds the unit of this rank: gives that count's index, and the unit's rank
    /// within it.
    std::pair<int, int> Take(int rank)
    {
        // The spans of one distance are taken one after another, with ranks that lie close, so a walk mostly goes the
        // way of the one before, which the processor predicts: working the way out with masks took more instructions
        // a step than the mispredicted turns cost.
        int index = 0;
        for (int stride = Count(_sums) / 2; stride > 0; stride /= 2) {
            int& sum = _sums[index + stride];
            if (sum <= rank) {
                rank -= sum;
                index += stride;
            } else {
                --sum;
            }
        }
        return {index, rank};
    }

private:
    std::vector<int> _sums;
};

/// The place of the set bit of this rank in a byte, for each byte.
constexpr auto BYTE_BIT_PLACES = [] {
    std::array<std::array<uint8_t, 8>, 256> places = {};
    for (int byte = 0; byte < 256; ++byte) {
        int rank = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (byte & (1 << bit)) {
                places[byte][rank++] = static_cast<uint8_t>(bit);
            }
        }
    }
    return places;
}();

/// The place of the set bit of this rank, which the word has. Found without a branch, whose way would be as good as
/// random: the bytes' counts of set bits, summed up to each byte, say which byte holds it.
int PlaceOfSetBit(uint64_t bits, int rank)
{
    constexpr uint64_t EACH_BYTE = 0x0101010101010101;
    constexpr uint64_t HIGH_BITS = 0x8080808080808080;
    uint64_t counts = bits - ((bits >> 1) & 0x5555555555555555);
    counts = (counts & 0x3333333333333333) + ((counts >> 2) & 0x3333333333333333);
    counts = (counts + (counts >> 4)) & 0x0f0f0f0f0f0f0f0f;
    const uint64_t upToEach = counts * EACH_BYTE;

    // A byte's high bit stays set where the sum up to it is at most the rank: those bytes lie before the bit's.
    const uint64_t before = ((rank * EACH_BYTE) | HIGH_BITS) - upToEach;
    const int byte = static_cast<int>((((before & HIGH_BITS) >> 7) * EACH_BYTE) >> 56);
    const int rankInByte = rank - static_cast<int>(((upToEach << 8) >> (8 * byte)) & 0xff);
    return 8 * byte + BYTE_BIT_PLACES[(bits >> (8 * byte)) & 0xff][rankInByte];
}

/// The slots of one distance's count that are still free. A bit for each, and the running counts of the free bits of
/// each word: at 64 slots a word, even the largest distance of a floor of millions of spans keeps them in the
/// first-level cache, where a count for each slot took a chain of loads from memory for every span.
class FreeSlots
{
public:
    explicit FreeSlots(int size)
        : _words((size + WORD_BITS - 1) / WORD_BITS, ~uint64_t{0}), _counts(Count(_words), WORD_BITS)
    {
        if (const int spare = Count(_words) * WORD_BITS - size; spare > 0) {
            _words.back() >>= spare;
            _counts.Add(Count(_words) - 1, -spare);
        }
    }

    /// Takes the free slot of this rank, and gives its place.
    int Take(int rank)
    {
        const auto [word, rankInWord] = _counts.Take(rank);
        uint64_t& bits = _words[word];
        const int bit = PlaceOfSetBit(bits, rankInWord);
        bits &= ~(uint64_t{1} << bit);
        return word * WORD_BITS + bit;
    }

private:
    static constexpr int WORD_BITS = 64;

    std::vector<uint64_t> _words;
    RunningCounts _counts;
};

/// Where a binary search of `count` spans inserts one whose equals lie from `first` to before `end`.
int SearchOrderedIndex(int count, int first, int end)
{
    if (first == end) {
        return first;
    }
    // As in the walk down the counts, the searches of the spans one after another mostly go the same way.
    int low = 0;
    int high = count - 1;
    for (;;) {
        const int middle = (low + high) / 2;
        if (middle < first) {
            low = middle + 1;
        } else if (middle >= end) {
            high = middle - 1;
        } else {
            return middle;
        }
    }
}

} // namespace

LargeVector<int> PlaceByBorderDistance(LargeVector<int> distances, int maxBorderDist)
{
    // Really inserting would take quadratic time. The search needs only the counts, so the places are noted first, as
    // ranks among the equals that were there: a span of another distance never comes between two equals. The spans
    // are noted by distance, each distance's in a group of its own, in their order, and each one's rank takes the
    // place of its distance, read by then.
    std::vector<int> groupStarts(maxBorderDist + 2);
    for (const int distance : distances) {
        ++groupStarts[distance + 1];
    }
    std::partial_sum(groupStarts.begin(), groupStarts.end(), groupStarts.begin());
    std::vector<int> filled(groupStarts.begin(), groupStarts.end() - 1);
    RunningCounts countsByDistance(maxBorderDist + 1, 0);
    LargeVector<int> byDistance(distances.size());
    for (int index = 0; index < Count(distances); ++index) {
        const int distance = distances[index];
        const int first = countsByDistance.SumBefore(distance);
        const int equals = filled[distance] - groupStarts[distance];
        byDistance[filled[distance]++] = index;
        distances[index] = SearchOrderedIndex(index, first, first + equals) - first;
        countsByDistance.Add(distance, 1);
    }

    // Each distance is then ordered on its own, in a count as small as its spans, where the last span is where it was
    // inserted and each earlier one at its rank among the slots that are still free. Each span's place is written
    // once, over its rank.
    LargeVector<int> places = std::move(distances);
    for (int distance = 0; distance <= maxBorderDist; ++distance) {
        const int groupStart = groupStarts[distance];
        const int groupEnd = groupStarts[distance + 1];
        FreeSlots freeSlots(groupEnd - groupStart);
        for (int member = groupEnd - 1; member >= groupStart; --member) {
            int& place = places[byDistance[member]];
            place = groupStart + freeSlots.Take(place);
        }
    }
    return places;
}

} // namespace Quillon
