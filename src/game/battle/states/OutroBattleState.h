#pragma once

#include "game/battle/states/ABattleState.h"

namespace Halberd {

class BattleCinematicService;

/// Plays the battle's outro cinematic, when it has one, before the battle closes.
class OutroBattleState final : public ABattleState
{
    DECLARE_TYPE(OutroBattleState, ABattleState);

public:
    BattleStateType Id() const override { return BattleStateType::OUTRO; }

private:
    void Initialize() override;
    void OnBind() override;
    void OnStart() override;
    bool IsCompleted() override { return isDuelCinematicStopped || outroCinematicKey == 0; }
    void OnUnbind() override;
    void OnDispose() override { isDuelCinematicStopped = false; }
    BattleTransition GetTransition() override;

    void OnDuelSoldierCinematicStopped();
    void StopListening();

    Handle<BattleCinematicService> battleCinematicService;

    /// 1 once an outro cinematic has been started, 0 without one.
    uint32_t outroCinematicKey = 0;
    bool isDuelCinematicStopped = false;
};

} // namespace Halberd
