#pragma once

#include "game/data/unlockables/UnlockableConfig.h"

namespace Halberd {

/// How prominent a card of the level-up timeline is.
enum class PlayerLevelUpUnlockTier
{
    TIER_1 = 1,
    TIER_2 = 2,
    TIER_3 = 3
};
ENUM_NAMES(PlayerLevelUpUnlockTier, TIER_1, TIER_2, TIER_3)

constexpr int ToIndex(PlayerLevelUpUnlockTier tier)
{
    return static_cast<int>(tier) - 1;
}

constexpr PlayerLevelUpUnlockTier ToTier(int index)
{
    return static_cast<PlayerLevelUpUnlockTier>(index + 1);
}

enum class PlayerLevelUpUnlockState
{
    LOCKED,
    NORMAL,
    CURRENT,
    INFO,
    EMPTY
};
ENUM_NAMES(PlayerLevelUpUnlockState, LOCKED, NORMAL, CURRENT, INFO, EMPTY)

constexpr bool IsLocked(PlayerLevelUpUnlockState state)
{
    return state == PlayerLevelUpUnlockState::LOCKED;
}

/// A rule of the player's own, together with its card on the level-up timeline.
class PlayerLevelUpUnlockConfig final : public UnlockableConfig
{
    DECLARE_TYPE(PlayerLevelUpUnlockConfig, UnlockableConfig);

public:
    PlayerLevelUpUnlockTier tier = PlayerLevelUpUnlockTier::TIER_1;
    PlayerLevelUpUnlockState state = PlayerLevelUpUnlockState::LOCKED;
    Ref<Sprite> icon;
    std::string previewIcon;

    /// Text keys.
    std::string name;
    std::string subName;
    std::string description;

    int level = 0;
    std::string translatedLevel;
};

} // namespace Halberd
