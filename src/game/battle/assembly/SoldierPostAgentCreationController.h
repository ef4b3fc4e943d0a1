#pragma once

#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "game/battle/assembly/GfxConfig.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/stats/Stat.h"
#include "game/data/weapons/WeaponEnums.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class AnimationClip;
}

namespace Quillon {
class AbstractModule;
class AnimationModule;
class Archetype;
class EnvironmentRoom;
class LocomotionModule;
class NavigationModule;
class SmartObject;
class SmartObjectController;
class SmartObjectModule;
} // namespace Quillon

namespace Halberd {

class AnimatorOverwriterAsset;
class Buff;
class SoldierConfig;
class SoldierProgression;
class StuffModule;
class ThreatConfig;
class WeaponConfig;
class WeaponFxModule;

/// Turns the bare agent of a soldier's scene object into a battle soldier: its configuration on the blackboard, the
/// game's modules in their fixed order, its animation, its locomotion and the smart objects that carry its weapons and
/// items. It raises `initialized` once the modules are all there, the main weapon is in hand, the animation overrider
/// is in use and the navigation has the support of the soldier's room.
///
/// The battle soldiers service fills the soldier's data before the agent exists; the rest is set on the template. The
/// component stays after the agent's creation, since weapons and rooms come later.
class SoldierPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(SoldierPostAgentCreationController, PostAgentCreationController);

public:
    // Bits of the assembly's progress.
    static constexpr uint8_t MODULES_READY = 1;
    static constexpr uint8_t WEAPONS_READY = 2;
    static constexpr uint8_t STUFF_READY = 4;
    static constexpr uint8_t ROOM_READY = 8;
    static constexpr uint8_t INITIALIZED_SOLDIER = 15;

    static void Describe(TypeBuilder<SoldierPostAgentCreationController>& type);

    /// A development switch, without effect on the assembly.
    bool DUMP_LOOKAT = false;

    Ref<SoldierConfig> soldierConfig;
    Ref<SoldierProgression> soldierProgression;
    Stat soldierCalculatedStat;

    /// Each becomes a pre-battle buff of that many times the stat.
    OrderedMap<uint32_t, float> statIdToPercentage;
    GfxConfig gfxConfig;
    Ref<ThreatConfig> threatConfig;
    std::vector<Ref<Buff>> preBattleBuffs;
    std::vector<TeamBonusResult> teamBonuses;
    Ref<Quillon::Archetype> archetype;
    Ref<WeaponConfig> weapon;
    Handle<Quillon::SmartObjectController> weaponSmartObjectController;
    Handle<Quillon::SmartObjectController> animationOverrider;
    std::vector<Handle<Quillon::SmartObjectController>> activeAbilityWeapon;
    std::vector<Handle<Quillon::SmartObjectController>> passiveAbilityWeapon;
    std::vector<Handle<Quillon::SmartObjectController>> extraStuff;

    /// The player's unlockables 7 and 8.
    bool activeAbilityEnabled = true;
    bool passiveAbilityEnabled = true;

    /// One clip per pose of the soldier's first animator.
    std::vector<Ref<Engine::AnimationClip>> deathAnimationClips;
    std::vector<Ref<Engine::AnimationClip>> deadAnimationClips;
    Ref<AnimatorOverwriterAsset> animatorOverwritterAsset;
    Vector3 lastRotation;

    /// Raised with the agent whenever a check finds the soldier complete: once it is assembled, and again at every
    /// later change to a room with a navigation support. Listeners that want the first time only stop listening.
    Signal<Quillon::Agent&> initialized;

    /// True only when all four parts of the assembly are done.
    bool initialize() const { return _initializationProgress == INITIALIZED_SOLDIER; }

protected:
    void PostInitialization(Quillon::Agent& agent) override;
    void OnDispose() override;

private:
    void AddModules(Quillon::Agent& agent);
    void AddFeedbackModule(Quillon::Agent& agent);
    void OnAgentModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    bool HasEveryModule(const Quillon::Agent& agent) const;
    void SetupAnimationModule(Quillon::AnimationModule& animation);
    void SetupLocomotion(Quillon::LocomotionModule& locomotion);
    void OnRoomChanged(Quillon::LocomotionModule& locomotion, Quillon::EnvironmentRoom* previousRoom,
                       Quillon::EnvironmentRoom* room);
    void SetupSmartObjects(Quillon::Agent& agent);
    void OnWeaponCreated(Quillon::SmartObject& weaponSo);
    void HideSoldier();
    void AddWeaponAnchors(WeaponSlot slot, Quillon::SmartObject& weaponSo);
    void ActiveAbilityWeaponCreatedHandler(Quillon::SmartObject& so);
    void PassiveAbilityWeaponCreatedHandler(Quillon::SmartObject& so);
    void AbilityWeaponCreated(WeaponSlot slot, Quillon::SmartObject& so);
    void ExtraStuffCreatedHandler(Quillon::SmartObject& so);
    void OnAgentOverrideCreated(Quillon::SmartObject& so);
    void SetProgress(uint8_t bit);
    void UpdateInitializedState();
    Quillon::Agent& OwnAgent() const;

    Handle<Quillon::SmartObjectModule> _smartObjectModule;
    Handle<WeaponFxModule> _weaponFxModule;
    Handle<StuffModule> _stuffModule;
    uint8_t _initializationProgress = 0;
    Handle<Quillon::Agent> _agent;
    std::vector<std::pair<WeaponSlot, Handle<Quillon::SmartObject>>> _weaponAnchorsToAdd;
};

} // namespace Halberd
