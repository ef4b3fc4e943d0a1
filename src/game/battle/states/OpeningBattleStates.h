#pragma once

#include "game/battle/states/ABattleState.h"

namespace Quillon {
class RoomManager;
}

namespace Halberd {

class ArenaConfig;
class ArenaModel;
class KPITrackingService;
class SceneModel;
class TeamDeploymentModel;

/// Waits for the battle's scene and its world, and starts measuring how long the battle takes to load.
class InitializeBattleState final : public ABattleState
{
    DECLARE_TYPE(InitializeBattleState, ABattleState);

public:
    static constexpr uint8_t BATTLE_SCENE_LOADED = 1;
    static constexpr uint8_t ENVIRONMENT_LOADED = 2;
    static constexpr uint8_t COMPLETED = 3;

    /// "BATTLE_" and the mode of the battle at hand, a campaign's being "PVE".
    static std::string LoadingMeasureName(const TeamDeploymentModel& teamDeployment);

    BattleStateType Id() const override { return BattleStateType::OUT_OF_BATTLE; }

private:
    void Initialize() override;
    void OnBind() override;
    void OnUnbind() override;
    void OnStart() override;

    /// Only notes that the world exists: this state keeps no hold on it.
    void OnEnvironmentAdded(int layerId) override;
    bool IsCompleted() override { return completion == COMPLETED; }
    std::string MissingConditions() const override;
    void OnCompleted() override;
    BattleTransition GetTransition() override;
    void OnDispose() override;

    void OnLoadingSceneComplete(const std::string& sceneName);

    Handle<SceneModel> sceneModel;
    Handle<KPITrackingService> kpiTrackingService;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    uint8_t completion = 0;
};

/// Collects the reports that the arena, its covers, its supervisors, its light and its navigation are in place, then
/// opens the first wave.
class ArenaSetupBattleState final : public ABattleState
{
    DECLARE_TYPE(ArenaSetupBattleState, ABattleState);

public:
    static constexpr uint8_t SCENES_LOADED = 1;
    static constexpr uint8_t ARENA_LOADED = 2;
    static constexpr uint8_t SUPERVISORS_LOADED = 4;
    static constexpr uint8_t COVERS_LOADED = 8;
    static constexpr uint8_t NAVIGATION_LOADED = 16;
    static constexpr uint8_t PRESET_LOADED = 32;
    static constexpr uint8_t STATE_COMPLETED = 63;

    BattleStateType Id() const override { return BattleStateType::ARENA_SETUP; }

private:
    void Initialize() override;
    void OnEnvironmentAdded(int layerId) override;
    void OnEnvironmentRemoved(int layerId) override;
    void OnBind() override;
    void OnUnbind() override;
    void OnStart() override;
    bool IsCompleted() override { return completion == STATE_COMPLETED; }
    std::string MissingConditions() const override;
    void OnCompleted() override;
    BattleTransition GetTransition() override;
    void OnDispose() override;

    /// The navigation is there once the world has a room named as the battle's template scene.
    void RoomAdded(Quillon::RoomManager& rooms);
    void OnArenaEntered(ArenaConfig& arena) { completion |= ARENA_LOADED; }
    void OnArenaPresetActivated() { completion |= PRESET_LOADED; }
    void OnSupervisorsInstantiated() { completion |= SUPERVISORS_LOADED; }
    void OnCoversInstantiated() { completion |= COVERS_LOADED; }
    void OnSceneLoadComplete(const std::string& sceneName);
    void UnbindRoomAdded();

    Handle<ArenaModel> arenaModel;
    Handle<SceneModel> sceneModel;
    uint8_t completion = 0;
};

} // namespace Halberd
