#pragma once

#include "base/containers/OrderedMap.h"

#include <cstdint>

namespace Halberd {

/// One row of the numbers that tune an ability or a team bonus. Trees read it by `functionId`, and descriptions quote
/// it by its place in its owner's list.
struct BalancingConfig
{
    /// The soldier or the team bonus.
    uint32_t id = 0;
    uint32_t functionId = 0;
    float value = 0;
    float duration = -1;
    int aoE_value_1 = -1;
    int aoE_value_2 = -1;
};

/// Each owner's rows, in the order of the file.
using BalancingTable = OrderedMap<uint32_t, std::vector<BalancingConfig>>;

/// Fills the placeholders of a description from its owner's rows: "{:2_Value_percent}" is the second row's value times
/// 100. A placeholder that names no row is left as its inner text.
std::string GetBalancingDescription(uint32_t id, std::string_view description, const BalancingTable& table);

} // namespace Halberd
