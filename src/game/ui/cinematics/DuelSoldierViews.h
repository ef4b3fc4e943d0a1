#pragma once

#include "game/data/weapons/WeaponFamily.h"
#include "game/net/bridge/VantorComplientView.h"

#include <array>

namespace Quillon {
class Agent;
class StateMachineWatcher;
} // namespace Quillon

namespace Engine {
class Animator;
class Camera;
class Template;
struct AnimationEvent;
struct AnimatorStateInfo;
} // namespace Engine

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;
class BattleSoldiersModel;
class CameraModel;

/// The duel after a victory: the last enemy to fall and the soldier who shot it are taken out of the battle and stood
/// up on a stage before a camera of its own, and a bullet flies between them while the duel's animation runs. Its end,
/// or a skip, ends the outro; the stage goes once another camera has taken over. The subclass picks the two soldiers.
class AbstractDuelSoldierView : public VantorComplientView
{
    DECLARE_TYPE(AbstractDuelSoldierView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractDuelSoldierView>& type);

    AbstractDuelSoldierView();
    ~AbstractDuelSoldierView() override;

    bool IsPlaying() const { return _isPlaying; }
    Quillon::Agent* Shooter() const;
    Quillon::Agent* Victim() const;

    // Called by the duel's animation events.
    void SetFloatOnSoldierOne(const Engine::AnimationEvent& event);
    void SetFloatOnSoldierTwo(const Engine::AnimationEvent& event);
    void SetTriggerOnSoldierOne(const Engine::AnimationEvent& event);
    void SetTriggerOnSoldierTwo(const Engine::AnimationEvent& event);

    // Set with the scene
    /// Holds the duel camera view; made once, at the camera's place.
    Ref<Engine::Template> duelCameraTemplate;
    Handle<SceneObject> _rootProps;
    Handle<SceneObject> _rootCamera;
    Handle<SceneObject> _rootSoldierOne;
    Handle<SceneObject> _rootSoldierTwo;
    /// Carries a StateMachineWatcher; its layer "Cinematic" has a state "Cinematic".
    Handle<Engine::Animator> _animator;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    virtual void FindAgents(Ref<Quillon::Agent>& agent1, Ref<Quillon::Agent>& agent2) = 0;
    virtual void SpawnProps(Quillon::Agent* agent1, Quillon::Agent* agent2, SceneObject& rootProps) = 0;
    virtual void SetUpSoldier(Quillon::Agent* agent1, Quillon::Agent* agent2) = 0;
    virtual void Clean(Quillon::Agent*, Quillon::Agent*) {}
    virtual void Play(int triggerHash, Quillon::Agent* agent1, Quillon::Agent* agent2) = 0;

    static void SetRoot(SceneObject& object, SceneObject& root);
    static void SetLayer(int layer, SceneObject& object);
    void ActivateAllRoots(bool active);

    Handle<BattleSoldiersModel> battleSoldiersModel;

private:
    void CinematicStartHandler();
    void CinematicSkippedHandler();
    void CinematicStop();
    void AnimatorStateEnterHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void AnimatorStateUpdateHandler(Engine::Animator& animator, const Engine::AnimatorStateInfo& state);
    void CameraChangedHandler(Engine::Camera* camera);
    void UnbindWatcher();
    static void SetOnSoldier(Engine::Animator* animator, const Engine::AnimationEvent& event, bool isTrigger);

    Handle<CameraModel> _cameraModel;
    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<BattleCinematicService> _battleCinematicService;
    Handle<Quillon::StateMachineWatcher> _stateMachineWatcher;
    Ref<Quillon::Agent> _agent1;
    Ref<Quillon::Agent> _agent2;
    Handle<Engine::Animator> _soldierOneAnimator;
    Handle<Engine::Animator> _soldierTwoAnimator;
    bool _isPlaying = false;
    bool _isWaitingForCamera = false;
};

/// The duel of the last enemy to die and the soldier who killed it, or the first soldier who could have.
class LastEnemyDeathDuelSoldierView final : public AbstractDuelSoldierView
{
    DECLARE_TYPE(LastEnemyDeathDuelSoldierView, AbstractDuelSoldierView);

public:
    /// The animation layers that a stand-up empties, after the first.
    static constexpr std::array<int, 7> LAYER_INDEXES{1, 2, 3, 4, 5, 8, 9};
    /// Where the duel's animation starts, as a share of its length; the bullet is run on to match.
    static constexpr float START_TIME = 0.12f;

    static void Describe(TypeBuilder<LastEnemyDeathDuelSoldierView>& type);

    LastEnemyDeathDuelSoldierView();
    ~LastEnemyDeathDuelSoldierView() override;

    static bool IsValideShooter(const Quillon::Agent* agent, const Quillon::Agent& deadAgent);

    /// The bullet effect, for every weapon family.
    Ref<Engine::Template> bulletTemplateAR;

private:
    void FindAgents(Ref<Quillon::Agent>& agent1, Ref<Quillon::Agent>& agent2) override;
    void SpawnProps(Quillon::Agent* agent1, Quillon::Agent* agent2, SceneObject& rootProps) override;
    void SetUpSoldier(Quillon::Agent* agent1, Quillon::Agent* agent2) override;
    void Play(int triggerHash, Quillon::Agent* agent1, Quillon::Agent* agent2) override;

    Ref<Quillon::Agent> GetFirsValidAgentInTeam(const std::string& teamName, const Quillon::Agent& deadAgent) const;
    static void StandUpSoldier(Quillon::Agent& agent);

    OrderedMap<WeaponFamily, Handle<SceneObject>> _weaponEnumToBullet;
    Handle<SceneObject> _bullet;
};

} // namespace Halberd
