#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;

/// Reports the player's level, collection and campaign progress whenever one of them moves.
class PlayerStateUpdateTracker final : public AttributedTracker
{
    DECLARE_TYPE(PlayerStateUpdateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "PLAYER_STATE_UPDATE";

    PlayerStateUpdateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnSoldierUnlocked(uint32_t soldierId);
    void OnPlayerLevelChanged(int level);
    void SendPlayerState();

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
