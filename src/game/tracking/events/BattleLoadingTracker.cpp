/*
 * Measures in game time how long a battle takes to load and sends it with the arena, the head
 * count and the match id. The battle model's state changes drive it: ARENA_SETUP stores the start
 * time, and INTRO builds and sends the event. The match id comes from the base class, which has to
 * have set it before the intro.
 */
#include "game/tracking/events/BattleLoadingTracker.h"

#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"

namespace Halberd {

BattleLoadingTracker::BattleLoadingTracker() : _arenaModel(GetMowdel<ArenaModel>())
{
    _battleModel->battleStateChanged.Bind({this, &BattleLoadingTracker::BattleStateChangedHandler});
}

void BattleLoadingTracker::Dispose()
{
    // The base class unbinds its own handler and leaves _battleModel in place, so the handle can
    // still be tested below.
    BattleMatchTracker::Dispose();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &BattleLoadingTracker::BattleStateChangedHandler});
    }
}

void BattleLoadingTracker::BattleStateChangedHandler(BattleStateType state)
{
    if (state == BattleStateType::ARENA_SETUP) {
        _battleStartTime = Global<FrameTime>().gameTime;
        return;
    }
    if (state != BattleStateType::INTRO) {
        return;
    }
    const Ref<BattleConfig>& config = _battleModel->CurrentConfig();
    // Counts the first wave alone, and 0 without a config or waves: 3 entries there and 5 picked
    // soldiers report 8.
    const size_t firstWaveCount = config && !config->waves.empty() ? config->waves.front().size() : 0;
    const Ref<ArenaConfig>& arena = _arenaModel->CurrentArena();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    const GameMode mode = context ? context->mode : _teamDeploymentModel->CurrentGameMode();
    SetAttributes(Json::Members{
        {"soldier_number", static_cast<int>(firstWaveCount + _battleModel->pickedSoldierProgressions.size())},
        {"arena", arena ? arena->name : "ARENA_FAILURE"},
        {"first_time", arena && _arenaModel->ArenaIndexToCount().GetOr(arena->id, 0) == 1},
        {"time", static_cast<float>(Global<FrameTime>().gameTime - _battleStartTime)},
        {"battle_type", EnumName(mode)},
        {"battle_id", std::to_string(_lastMatchId)},
    });
    Send();
}

} // namespace Halberd
