#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "framework/tessel/AbstractStateModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/battle/ExtraLife.h"
#include "game/data/battle/IBattleState.h"
#include "game/data/stats/Stat.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class SmartObject;
}

namespace Halberd {

class SoldierProgression;

/// The condition of the battle at hand, which everything in a battle reads and follows. One model serves all the
/// battles of a run.
class BattleModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(BattleModel, AbstractStateModel);

public:
    static constexpr char GAMEPLAY_SCENE_NAME[] = "GameplayStory";

    // Each of the three setters raises its signal, also for an unchanged value.
    const Ref<BattleConfig>& CurrentConfig() const { return _currentConfig; }
    void SetCurrentConfig(Ref<BattleConfig> config);

    /// The result of the last wave that ended.
    bool BattleWon() const { return _battleWon; }
    void SetBattleWon(bool won);

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool isPaused);

    BattleStateType BattleState() const;

    /// The current state's timer, and the seconds left on it. Empty and 0 when it has none.
    Ref<Quillon::Timer> Timer() const;
    float BattleStateTimeLeft() const;

    /// Listeners who have not yet heard of the previous change only hear of this one.
    void ChangeBattleState(IBattleState& state);

    /// From 0. It counts the waves that have ended.
    int WaveIndex() const { return _waveIndex; }
    bool IsFirstWave() const { return _waveIndex == 0; }
    bool HasNoWaveLeft() const { return _waveIndex == waveCount; }
    bool IsOver() const { return HasNoWaveLeft() || (!IsFirstWave() && !_battleWon); }
    void EndWave(bool won);
    void ResetWave() { _waveIndex = 0; }

    void GiveUp();

    /// Announces the result, unless the player gave up, and drops the extra lives.
    void End(bool success);

    /// Forgets the state, and all that belongs to the battle's scene.
    void EndBattle();

    /// Throws when its owner is of neither team.
    void RegisterExtraLife(const Ref<ExtraLife>& extraLife);
    void RemoveExtraLife(const ExtraLife& extraLife);

    /// Removes all that this agent offers.
    void RemoveExtraLife(Quillon::AgentId agentId);

    int waveCount = 0;
    bool giveUp = false;

    /// The bits of the mission's objectives that this battle met, and of those that the player had before it.
    int missionObjective = 0;
    int previousMissionObjective = 0;

    /// Seconds: the whole battle's, for the recap, and the whole ones that its timer has counted so far.
    float battleDuration = 0;
    float timeSpent = 0;

    std::vector<Ref<CharacterRecap>> alliesCharacterRecaps;
    std::vector<Ref<CharacterRecap>> enemiesCharacterRecaps;
    Ref<CharacterRecap> mvpCharacterRecap;

    /// The loadout's soldiers, followed by the imposed ones. Only the loadout's have stats here.
    std::vector<Ref<SoldierProgression>> pickedSoldierProgressions;
    std::vector<Stat> pickedSoldierStats;

    OrderedMap<std::string, std::vector<Ref<ExtraLife>>> extraLifesByTeamName{{TeamHelper::BLUE, {}},
                                                                              {TeamHelper::RED, {}}};
    Quillon::AgentTable<Handle<SceneObject>> agentIdToSoldierCanvasSceneObject;
    Quillon::AgentTable<int> agentIdToSpawnIndex;
    OrderedMap<int, Ref<Quillon::SmartObject>> coverIndexToSmartObject;
    bool coverReadyForDeployment = false;

    /// Carries the configuration's id.
    Signal<int> currentConfigChanged;
    Signal<BattleStateType> battleStateChanged;
    Signal<bool> battleWonUpdated;
    Signal<bool> paused;
    Signal<> gaveUp;
    Signal<bool> preGameOver;

    /// The server has accepted the battle's preparation, and its result.
    Signal<> missionPrepared;
    Signal<> missionSynchronised;

    /// Raised with false once the arena's bundles, which had to be waited for, have arrived.
    Signal<bool> battleDownloadStart;
    Signal<> coverCreated;
    Signal<> coversReady;
    Signal<> supervisorsInstantiated;

private:
    Ref<BattleConfig> _currentConfig;
    Handle<IBattleState> _currentBattleState;
    int _waveIndex = 0;
    bool _battleWon = false;
    bool _isPaused = false;
};

} // namespace Halberd
