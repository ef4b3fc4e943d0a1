#pragma once

#include "ai/runtime/agents/Agent.h"
#include "game/data/cinematics/CinematicConfig.h"
#include "game/data/effects/FxType.h"
#include "game/flow/pause/BattlePauseToken.h"
#include "game/net/bridge/VantorComplientService.h"

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Halberd {

class AMissionConfig;
class ArenaConfigModel;
class ArenaModel;
class AudioConfigModel;
class BattleCinematicModel;
class BattleModel;
class BattlePauseService;
class CampaignsConfigModel;
class ConstantsConfigModel;
class EventModel;
class GuildsConfigModel;
class LightingModel;
class PlayerSessionModel;
class RenderConfig;
class SoldiersConfigModel;
class TeamDeploymentModel;

/// Decides whether each of the battle's cinematics plays (the squad's intro, a soldier's ability, a boss's entry, a
/// team order's and the duel after a victory), records the one that plays in the cinematic model, switches the render
/// settings and the camera, plays the jingles, and lets one tap skip the cinematic. The presentation plays them, and
/// follows the signals.
class BattleCinematicService final : public VantorComplientService
{
    DECLARE_TYPE(BattleCinematicService, VantorComplientService);

public:
    using Agents = std::vector<Ref<Quillon::Agent>>;

    /// Taps that skip the cinematic that plays.
    static constexpr int SKIP_LIMIT = 1;

    /// Followed by the template scene's name, the device's mark of a battle location already visited.
    static constexpr char NEW_LOCATION[] = "RA1_NEW_LOCATION_";

    // The squad's intro
    /// Chooses the intro of the arena, if one is to play, once the arena is ready.
    void PrepareSoldiersIntroCinematic();

    /// Gives the intro's length and its fade in, in seconds.
    void LaunchSoldiersIntroCinematic(const ArenaCinematicInfo& info, float& cinematicDuration, float& fadeInDuration);
    void StopSoldiersIntroCinematic(uint32_t cinematicKey);

    // A soldier's ability
    /// Once per device and ability; a request while another ability cinematic plays is dropped. The animator's state
    /// is played again at that normalised time when the cinematic ends; an empty name plays nothing.
    void LaunchSoldierAbilityCinematic(uint32_t soldierId, FxType fxType, Engine::Animator* animator,
                                       std::string animationName, float animationLength);
    void StopSoldierAbilityCinematic(uint32_t soldierId);

    /// The effect given with the soldier's ability cinematic, or NONE.
    FxType GetSoldierCinematicFx(uint32_t soldierId) const;

    // A boss's entry
    void LaunchBossEntryCinematic(Quillon::AgentId agentId, uint32_t soldierId);
    void BossEntryCinematicStarted();
    void StopBossEntryCinematic();

    // The duel after a victory
    bool IsOutroCinematic() const;

    /// False when there is no outro to wait for.
    bool LaunchOutroCinematic();
    void StopOutroCinematic();

    // A team order's
    bool ShouldPlayOrderCinematic(FxType fxType) const;

    /// The key is the order type's name. The enemy side's cinematic only raises its signal.
    void LaunchOrderCinematic(Agents agents, FxType fxType, const std::string& animationCameraKey, bool byEnemy);
    void StopOrderCinematic(FxType fxType, bool byEnemy);
    void StartOrderCinematicCameraTransitionOut(Engine::Transform& effectTransform, bool wasSkipped);

    /// The look of the battle's cinematics, and the battle's own again.
    void ApplyCinematicRenderSettings() { ApplyRenderSettings(_cinematicRenderSettings); }
    void ApplyBattleRenderSettings();

    // The timeline player's camera requests
    void CutCameraTransition() { cameraTransitionCut.Execute(); }
    void ResetCameraTransition() { resetCameraTransition.Execute(); }

    /// Only during the battle.
    void SkipCurrentCinematic();

    Signal<Quillon::AgentId, uint32_t> soldierBossEntryCinematicTriggered;
    Signal<> soldierBossEntryCinematicStarted;
    Signal<> soldierBossEntryCinematicStopped;
    Signal<const ArenaCinematicInfo&> soldiersIntroCinematicTriggered;
    Signal<uint32_t> soldiersIntroCinematicStopped;
    Signal<> duelSoldierCinematicTriggered;
    Signal<> duelSoldierCinematicStopped;
    Signal<const Agents&, FxType, const std::string&> orderCinematicTriggered;
    Signal<const Agents&, FxType> orderPvpEnemyTriggered;
    Signal<FxType> orderCinematicStopped;
    Signal<FxType> orderPvpEnemyStopped;
    Signal<Engine::Transform&, bool> orderCinematicCameraStopped;
    Signal<> cinematicSkipped;

    /// True when the intro, the outro or a player's order cinematic starts, false when it ends.
    Signal<bool> cinematicPlayed;
    Signal<> cameraTransitionCut;
    Signal<> resetCameraTransition;

    /// The battle's pause while a player's order cinematic plays. The order's view takes it; the camera that blends
    /// back claims it and gives it back when it is there, and the view gives back what no camera claimed.
    BattlePauseToken orderCinematicPause;

private:
    void Start() override;
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void Update() override;
    void Destroy() override;

    void ApplicationPausedHandler();
    void BattlePauseHandler();
    void BattleGaveUpHandler();

    bool ShouldPlayIntro(const AMissionConfig* mission);
    Ref<AMissionConfig> CurrentMission() const;

    /// Per-frame updates, to count the taps, run while a cinematic plays.
    void WatchTaps();
    void StopWatchingTaps();
    static bool WasTapped();

    void StopRunningOrderCinematic();
    void PlayJingle(const std::string& path, bool play) const;
    void ApplyRenderSettings(const Ref<RenderConfig>& settings);
    std::string BossJinglePath() const;

    int _skipCount = 0;

    /// Kept for the service's life.
    OrderedMap<uint32_t, FxType> _soldierIdToSoldierCinematicFX;
    uint32_t _soldierCinematicSoldierId = 0;
    Handle<Engine::Animator> _soldierCinematicAnimator;
    std::string _soldierCinematicAnimationName;
    float _soldierCinematicAnimationLength = 0;
    Ref<RenderConfig> _cinematicRenderSettings;

    Handle<ArenaConfigModel> _arenaConfig;
    Handle<SoldiersConfigModel> _soldiersConfig;
    Handle<ConstantsConfigModel> _constants;
    Handle<AudioConfigModel> _audioConfig;
    Handle<TeamDeploymentModel> _teamDeployment;
    Handle<CampaignsConfigModel> _campaigns;
    Handle<GuildsConfigModel> _guilds;
    Handle<PlayerSessionModel> _session;
    Handle<ArenaModel> _arena;
    Handle<BattleModel> _battle;
    Handle<LightingModel> _lighting;
    Handle<BattleCinematicModel> _cinematicModel;
    Handle<EventModel> _events;
    Handle<BattlePauseService> _pauseService;
};

} // namespace Halberd
