#pragma once

#include "game/data/player/RewardList.h"

namespace Halberd::RewardListText {

/// "11=5;22=1;" for item 11 five times and item 22 once, in the map's order. Empty for an empty map.
std::string Write(const OrderedMap<uint32_t, int>& rewards);

/// Each list as Write gives it, followed by a colon: "11=5;:33=2;:".
std::string Write(const std::vector<RewardList>& lists);

/// Skips empty pieces, and logs and skips those that are not an id and a quantity.
OrderedMap<uint32_t, int> ReadRewards(std::string_view text);
std::vector<RewardList> ReadLists(std::string_view text);

} // namespace Halberd::RewardListText
