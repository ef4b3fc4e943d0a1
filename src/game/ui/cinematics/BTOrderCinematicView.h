#pragma once

#include "base/tasks/Task.h"
#include "game/data/effects/FxType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Quillon {
class Agent;
class StateMachineWatcher;
} // namespace Quillon

namespace Engine {
class Animator;
class AnimatorOverrideController;
class PostProcessProfile;
class Transform;
struct AnimatorStateInfo;
} // namespace Engine

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;
class BattlePauseService;
class HB_FxService;
class OrderCinematicFxBehaviour;
class RenderSettingsModel;
class RenderSettingsService;

/// Plays a team order's cinematic. When a tree starts an order, it fetches the order's set piece from the effect pool
/// and puts it on the order's first agent; when the cinematic is to be seen it also films it with the order camera,
/// pauses the battle and gives the set its own layer and look, until the set's animation leaves its cinematic state.
/// Then the battle's look comes back and the rig camera takes the picture back and ends the pause. The enemy's orders
/// in a duel of players show their set piece only.
///
/// The pause is one token, given back once on every way out: by the camera at the end of its way back, at once when
/// no camera took the cinematic, or when the order is stopped or replaced while its cinematic still plays.
class BTOrderCinematicView final : public VantorComplientView
{
    DECLARE_TYPE(BTOrderCinematicView, VantorComplientView);

public:
    static constexpr char BT_CAMERA_PATH_FORMAT[] = "Configs/BTCinematicCamera/{0}_cinematic_camera";
    static constexpr char BT_CAMERA_BUNDLE[] = "common_animation_assets";

    static void Describe(TypeBuilder<BTOrderCinematicView>& type);

    BTOrderCinematicView();
    ~BTOrderCinematicView() override;

    OrderCinematicFxBehaviour* CurrentEffect() const { return _currentOrderFXBehaviour.Get(); }
    OrderCinematicFxBehaviour* CurrentEnemyEffect() const { return _currentEnemyOrderFXBehaviour.Get(); }

    // Set with the scene
    /// Its controller has the clip slot "Props_Cinematic", a state "Idle" on layer 0 and a trigger "Cinematic".
    Handle<Engine::Animator> _cameraAnimator;
    /// Active while the service reports a cinematic; placed on the order's first agent.
    Handle<SceneObject> _root;
    /// Hidden while an order's cinematic plays.
    Handle<SceneObject> _rootScenery;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnLateUpdate() override;
    void InitializationComplete();

    void OrderCinematicTriggeredHandler(const std::vector<Ref<Quillon::Agent>>& agents, FxType fxType,
                                        const std::string& key);
    void OrderPvpEnemyTriggeredHandler(const std::vector<Ref<Quillon::Agent>>& agents, FxType fxType);
    void OrderCinematicStoppedHandler(FxType fxType);
    void OrderPvpEnemyStoppedHandler(FxType fxType);
    void OrderCinematicPlayedHandler(bool played);
    void DuelSoldierCinematicTriggeredHandler();
    void CinematicSkippedHandler();
    void StateExitHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void EnemyStateExitHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);

    OrderCinematicFxBehaviour* FetchEffect(FxType fxType);
    void PlayCameraClip(const std::string& key);
    void PlaceOnFirstAgent(OrderCinematicFxBehaviour& effect, const std::vector<Ref<Quillon::Agent>>& agents,
                           bool withRoot);
    void SetBattleSettings();
    void StopCinematic();
    void StopEnemyOrder();
    void ReleaseEffect(OrderCinematicFxBehaviour& effect);
    static void SetLayer(int layer, SceneObject& object);
    void SetAgentsLayer(int layer);
    Task<> ResumeCurrentAnimatorDelayed(float delay);

    Ref<Engine::AnimatorOverrideController> _cameraOverrideController;
    Handle<OrderCinematicFxBehaviour> _currentOrderFXBehaviour;
    Handle<Quillon::StateMachineWatcher> _currentStateMachineWatcher;
    std::vector<Handle<Quillon::Agent>> _currentAgents;
    Handle<Engine::Animator> _currentAnimator;
    float _currentAnimatorSpeed = 1;
    Handle<OrderCinematicFxBehaviour> _currentEnemyOrderFXBehaviour;
    Handle<Quillon::StateMachineWatcher> _currentEnemyStateMachineWatcher;
    std::vector<Handle<Quillon::Agent>> _currentEnemyAgents;
    Ref<Engine::PostProcessProfile> _previousPostProcessProfile;
    bool _wasSkipped = false;
    /// From the start of a cinematic that plays to the end of its cinematic part.
    bool _isCinematicPartPlaying = false;
    bool _isSkipBound = false;

    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<BattlePauseService> _battlePauseService;
    Handle<RenderSettingsModel> _renderSettingsModel;
    Handle<RenderSettingsService> _renderSettingsService;
};

} // namespace Halberd
