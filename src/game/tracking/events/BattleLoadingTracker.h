#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/tracking/events/BattleMatchTracker.h"

namespace Halberd {

class ArenaModel;

/// Reports how long each battle took to load, from its arena's set-up to its intro, with the arena and the soldiers.
class BattleLoadingTracker final : public BattleMatchTracker
{
    DECLARE_TYPE(BattleLoadingTracker, BattleMatchTracker);

public:
    static constexpr char EVENT_NAME[] = "LOADING_BATTLE";

    BattleLoadingTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void BattleStateChangedHandler(BattleStateType state);

    Handle<ArenaModel> _arenaModel;

    /// Game time in seconds.
    double _battleStartTime = 0;
};

} // namespace Halberd
