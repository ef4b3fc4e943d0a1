#pragma once

#include "base/signals/Signal.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/profiles/ProfileRecords.h"

namespace Halberd {

/// The player's own statistics.
class PlayerProfileModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(PlayerProfileModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<PlayerProfileModel>& type);

    std::optional<PlayerProfileGameModeConfig> arena;
    std::optional<PlayerProfileGameModeConfig> guild;
    uint32_t favoriteSoldier = 0;
};

/// The public profile of the player whose name was tapped.
class AnotherUserPlayerProfileModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(AnotherUserPlayerProfileModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<AnotherUserPlayerProfileModel>& type);

    /// Call it before each pull: an answer leaves alone what it does not mention.
    void ClearData();

    /// Whose profile to pull.
    std::string playerId;

    /// The pull failed or was refused: no profile is coming.
    Signal<> requestFailed;

    std::optional<AnotherUserPlayerProfileGeneralConfig> player;
    std::optional<PlayerProfileGuildConfig> guild;
    std::optional<PlayerProfileGuildConfig> arena;
    std::optional<AnotherUserSoldiersConfig> soldiers;
    std::optional<AnotherUserCampainConfig> campaign;
};

} // namespace Halberd
