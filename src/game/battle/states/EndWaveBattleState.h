#pragma once

#include "game/battle/states/ABattleState.h"

namespace Tessel {
class Timer;
}

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;
class ConstantsConfigModel;

/// Puts the living soldiers to rest and chooses between the next wave and the end of the battle, with or without its
/// outro cinematic.
class EndWaveBattleState final : public ABattleState
{
    DECLARE_TYPE(EndWaveBattleState, ABattleState);

public:
    /// Seconds: the least wait before the end of a battle without an outro cinematic.
    static constexpr float MIN_OUTRO_DELAY = 0.1f;

    BattleStateType Id() const override { return BattleStateType::END_WAVE; }

private:
    void Initialize() override;
    void OnStart() override;
    void OnEvaluate() override;
    bool IsCompleted() override { return setupNextWave || showOutro; }
    BattleTransition GetTransition() override;
    void OnDispose() override;

    void OnOutroDelayElapsed(Tessel::Timer& stopped);

    Handle<BattleCinematicService> battleCinematicService;
    Handle<BattleCinematicModel> battleCinematicModel;
    Handle<ConstantsConfigModel> constantModel;
    Ref<Tessel::Timer> tesselTimer;
    bool setupNextWave = false;
    bool showOutro = false;
};

} // namespace Halberd
