#pragma once

#include <string>
#include <string_view>

namespace Halberd::PvpHelper {

/// The key of a rank's name: "Gold II" gives "PVP_RANK_GOLD_2". Every capital I counts as a numeral, so "Iron I" gives
/// "PVP_RANK_1RON_1", and that is how the texts are keyed.
std::string ConvertToLocalizationFriendlyName(std::string_view rawName);

} // namespace Halberd::PvpHelper
