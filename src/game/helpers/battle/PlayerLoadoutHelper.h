#pragma once

#include "game/data/kinds/GameMode.h"

#include <array>

namespace Halberd::PlayerLoadoutHelper {

/// An order picked in one of these modes is written into the loadouts of all of them.
inline constexpr std::array linkedGameModeForOrders{GameMode::CAMPAIGN, GameMode::EVENT, GameMode::GUILD_ENLIST,
                                                    GameMode::GUILD_PVP, GameMode::DEFAULT};

} // namespace Halberd::PlayerLoadoutHelper
