#pragma once

#include "base/containers/Lists.h"
#include "game/data/leaderboards/LeaderboardRecords.h"

#include <map>

namespace Halberd {

/// The pieces of a long ranked list that the client has fetched, with gaps between them. A piece that arrives replaces
/// the whole of every piece that it overlaps, as the rest of those is stale.
template <std::derived_from<ALeaderboardRecord> T>
class Leaderboard
{
public:
    using Records = std::vector<Ref<T>>;
    using PlayersData = std::optional<SimpleLeaderboardRecord>;

    virtual ~Leaderboard() = default;

    static int PositionToIndex(int position) { return position - 1; }

    /// Empty outside the table and in a gap.
    Ref<T> GetRecord(int position) const
    {
        const auto found = _records.find(position);
        return found == _records.end() ? nullptr : found->second;
    }

    /// Both ends included, with empty entries for the gaps, as far as the table reaches.
    Records GetRecords(int fromPosition, int toPosition) const
    {
        Records records;
        for (int index = PositionToIndex(fromPosition); index < std::min(toPosition, _size); ++index) {
            records.push_back(GetRecord(index + 1));
        }
        return records;
    }

    bool ContainsRecordForPosition(int position) const { return _records.contains(position); }

    Ref<T> FindRecordByPlayerId(std::string_view id) const
    {
        for (const auto& [position, record] : _records) {
            if (record->id == id) {
                return record;
            }
        }
        return nullptr;
    }

    /// Takes in a piece, unless it contradicts itself or the player's known standing.
    virtual void FillWithSortedRange(Records records, const PlayersData& playersData)
    {
        StableSortBy(records, &T::position);
        ValidateSortedRange(records, playersData);
        if (!isValid || records.empty()) {
            return;
        }

        const Range range{records.front()->position, records.back()->position};
        RemoveOverlapping(range);
        _ranges.push_back(range);

        // Records that share a position are listed one after the other.
        int index = PositionToIndex(range.first);
        for (Ref<T>& record : records) {
            _records.insert_or_assign(++index, std::move(record));
        }
        _size = std::max(_size, index);
    }

    void ValidateSortedRange(const Records& records, const PlayersData& playersData)
    {
        if (records.empty()) {
            isValid = !playersData;
            return;
        }

        const bool pointsDescend = std::ranges::is_sorted(records, std::greater(), &T::Points);
        isValid = records.front()->position >= 1 && pointsDescend && (!playersData || Agrees(records, *playersData));
    }

    /// Whether the last piece was accepted.
    bool isValid = false;

private:
    struct Range
    {
        int first;
        int last;
    };

    /// The first record is not held to the player's standing.
    static bool Agrees(const Records& records, const SimpleLeaderboardRecord& player)
    {
        if (player.points > 0 && player.position == 0) {
            return false;
        }
        return std::none_of(records.begin() + 1, records.end(), [&](const Ref<T>& record) {
            return record->id == player.id &&
                   (record->position != player.position || record->Points() != player.points);
        });
    }

    void RemoveOverlapping(Range range)
    {
        const auto overlaps = [range](Range held) { return held.first <= range.last && range.first <= held.last; };
        for (const Range stale : Filter(_ranges, overlaps)) {
            _records.erase(_records.lower_bound(stale.first), _records.upper_bound(stale.last));
        }
        std::erase_if(_ranges, overlaps);
    }

    /// By position, so that a gap of a million players costs nothing.
    std::map<int, Ref<T>> _records;
    std::vector<Range> _ranges;

    /// The last position that has ever been filled.
    int _size = 0;
};

} // namespace Halberd
