#pragma once

#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/tracking/events/BattleMatchTracker.h"

namespace Halberd {

/// Reports each start, skip and end of a battle cinematic, with the battle it belongs to.
class BattleCinematicTracker final : public BattleMatchTracker
{
    DECLARE_TYPE(BattleCinematicTracker, BattleMatchTracker);

public:
    static constexpr char EVENT_NAME[] = "BATTLE_CINEMATIC";

    BattleCinematicTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void SendBattleCinematicEvent(BattleCinematicEvent cinematicEvent);

    Handle<BattleCinematicModel> _battleCinematicModel;
};

} // namespace Halberd
