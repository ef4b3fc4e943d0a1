/*
 * Assembles a soldier in parts that finish at different times. PostInitialization adds modules and
 * sets up animation, locomotion and smart objects; the rest hangs on callbacks for the weapon, the
 * animation overrider and the room, which are called by hand when the thing is already there.
 * OnWeaponCreated adds the last three modules, so the module set waits for the main weapon. Each
 * finished part sets its bit through SetProgress, and the one that completes the set raises the
 * signal. The smart object handlers share _stuffModule, _weaponFxModule and a queue of waiting
 * anchors, so AddModules must run before SetupSmartObjects.
 */
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/assembly/CoverLogger.h"

#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/rooms/EnvironmentRoom.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/assembly/ExtraSmartObjectComponent.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/fx/SoldierMarkerComponent.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/SoldierSfxModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/ThreatModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/threat/ThreatConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::SmartObject;
using Quillon::SmartObjectController;

void SoldierPostAgentCreationController::Describe(TypeBuilder<SoldierPostAgentCreationController>& type)
{
    type.Field("DUMP_LOOKAT", &Self::DUMP_LOOKAT);
    type.Field("gfxConfig", &Self::gfxConfig);
    type.Field("threatConfig", &Self::threatConfig);
    type.Field("weaponSmartObjectController", &Self::weaponSmartObjectController);
    type.Field("animationOverrider", &Self::animationOverrider);
    type.Field("activeAbilityWeapon", &Self::activeAbilityWeapon);
    type.Field("passiveAbilityWeapon", &Self::passiveAbilityWeapon);
    type.Field("extraStuff", &Self::extraStuff);
    type.Field("activeAbilityEnabled", &Self::activeAbilityEnabled);
    type.Field("passiveAbilityEnabled", &Self::passiveAbilityEnabled);
    type.Field("deathAnimationClips", &Self::deathAnimationClips);
    type.Field("deadAnimationClips", &Self::deadAnimationClips);
    type.Field("animatorOverwritterAsset", &Self::animatorOverwritterAsset);
}

void SoldierPostAgentCreationController::PostInitialization(Agent& agent)
{
    // Kept before anything else: the steps below can complete the soldier within this very call,
    // and OwnAgent() is then dereferenced.
    _agent = &agent;
    // Written ahead of the modules, so that the configuration is in place for whatever looks it up
    // while they are being added.
    agent.GetModule<Quillon::BlackboardModule>()->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, soldierConfig);
    AddModules(agent);
    SetupAnimationModule(*agent.GetModule<Quillon::AnimationModule>());
    SetupLocomotion(*agent.GetModule<Quillon::LocomotionModule>());
    // Last, because a weapon that already exists is handled inside this call, and its handler
    // needs the modules added above.
    SetupSmartObjects(agent);
}

void SoldierPostAgentCreationController::AddModules(Agent& agent)
{
    // Bound before the first module is added, so that every addition below is checked. None of
    // them completes the set, since the weapon's modules are still to come.
    agent.moduleAdded.Bind({this, &Self::OnAgentModuleAdded});
    const Handle<ConstantsConfigModel> constants = GameAccessor::GetModel<ConstantsConfigModel>();
    const Handle<HB_FxService> fxService = EnvironmentExtension::GetService<HB_FxService>(*agent.GetEnvironment());

    agent.AddModule(New<TargetModule>());
    agent.AddModule(New<StatusModule>());
    // Kept in a local because the health module starts from bsHp, which is read once the stats
    // have been built from the configuration, the progression, the buffs and the percentages. The
    // health module must therefore stay after this one.
    const auto stats =
        New<StatModule>(*soldierConfig, soldierProgression, soldierCalculatedStat, preBattleBuffs, statIdToPercentage);
    agent.AddModule(stats);
    AddFeedbackModule(agent);
    agent.AddModule(New<SoldierHealthModule>(stats->Stat().bsHp, constants->healthModuleById));
    agent.AddModule(New<ExtraLifeModule>());
    agent.AddModule(New<ShieldModule>(constants->shieldModuleById));
    agent.AddModule(New<AbilityModule>(soldierConfig->abilityConfigs, constants->abilityModuleById,
                                       activeAbilityEnabled, passiveAbilityEnabled));
    agent.AddModule(New<AbilityFxModule>(fxService));
    agent.AddModule(New<OrderFxModule>(fxService));
    agent.AddModule(New<SoldierAnimationModule>(deathAnimationClips, deadAnimationClips));
    agent.AddModule(New<ThreatModule>(threatConfig));
    const auto stuff = New<StuffModule>();
    // The smart object handlers file the weapons and items here, and they use this handle without
    // testing it.
    _stuffModule = stuff;
    agent.AddModule(stuff);
    const auto archetypeModule = New<Quillon::ArchetypeModule>(archetype);
    agent.AddModule(archetypeModule);
    // The tag needs the archetype module to be on the agent first. The soldier starts asleep; the
    // standalone controller, for one, takes the tag off when its own setup is done.
    archetypeModule->AddTag(TagHelper::SLEEP);
}

// The marker is the parent of the two other effects, so without a marker template neither of them
// is created, even if its own template is set. The module is added in any case, with empty handles
// for what is absent, because HasEveryModule waits for it.
void SoldierPostAgentCreationController::AddFeedbackModule(Agent& agent)
{
    Handle<SoldierMarkerComponent> marker;
    Handle<SceneObject> castEffect;
    Handle<SceneObject> selectionHighlight;
    if (gfxConfig.SoldierMarkerTemplate) {
        SceneObject& markerObject = Instantiate(*gfxConfig.SoldierMarkerTemplate);
        marker = markerObject.GetComponent<SoldierMarkerComponent>();
        if (gfxConfig.AbilityCastTemplate) {
            castEffect = &Instantiate(*gfxConfig.AbilityCastTemplate, &markerObject);
        }
        if (gfxConfig.MoveSelectedSoldierHighlightTemplate) {
            selectionHighlight = &Instantiate(*gfxConfig.MoveSelectedSoldierHighlightTemplate, &markerObject);
        }
    }
    agent.AddModule(New<FeedbackModule>(marker, castEffect, selectionHighlight));
}

// Decides when MODULES_READY may be set. HealthModule is asked for although AddModules adds a
// SoldierHealthModule, so the check relies on the lookup accepting a derived kind. A new module
// that listeners of the signal need from the start has to be listed here too; one that is listed
// but not added keeps the soldier incomplete.
bool SoldierPostAgentCreationController::HasEveryModule(const Agent& agent) const
{
    return agent.GetModule<HealthModule>() && agent.GetModule<Quillon::ArchetypeModule>() &&
           agent.GetModule<AbilityModule>() && agent.GetModule<WeaponModule>() && agent.GetModule<FeedbackModule>() &&
           agent.GetModule<StatusModule>() && agent.GetModule<Quillon::BlackboardModule>() &&
           agent.GetModule<Quillon::LocomotionModule>() && agent.GetModule<TargetModule>() &&
           agent.GetModule<StatModule>() && agent.GetModule<ShieldModule>() && agent.GetModule<AbilityFxModule>() &&
           agent.GetModule<OrderFxModule>() && agent.GetModule<SoldierAnimationModule>() &&
           agent.GetModule<ThreatModule>() && agent.GetModule<StuffModule>() && agent.GetModule<WeaponFxModule>() &&
           agent.GetModule<SoldierSfxModule>() && agent.GetModule<ExtraLifeModule>();
}

// Runs at each addition and returns until the last missing module is there. In the order of this
// class that is WeaponFxModule, added by OnWeaponCreated.
void SoldierPostAgentCreationController::OnAgentModuleAdded(Agent& agent, Quillon::AbstractModule&)
{
    if (!HasEveryModule(agent)) {
        return;
    }
    // From here on later modules no longer reach this handler, which would otherwise reset the
    // blackboard's buff keys at each of them.
    agent.moduleAdded.Unbind({this, &Self::OnAgentModuleAdded});
    const Ref<SoldierAnimationModule> soldierAnimation = agent.GetModule<SoldierAnimationModule>();
    soldierAnimation->SetupGraphDistance(animatorOverwritterAsset->graphCheckerDistance);
    // During OnWeaponCreated the weapon's bit is still missing at this point, so the signal is not
    // raised yet and the lines below run before its listeners hear of the soldier.
    SetProgress(MODULES_READY);
    if (Engine::Animator* animator = agent.GetModule<Quillon::AnimationModule>()->GetAnimator(0)) {
        animator->keepStateOnDisable = true;
    }
    const Ref<Quillon::DataContainer> blackboard = agent.GetModule<Quillon::BlackboardModule>()->data;
    // Written up front so that a reader of these keys finds a number even before the first buff or
    // debuff.
    for (const char* key : {BlackboardHelper::BUFF_ID_1, BlackboardHelper::BUFF_ID_2, BlackboardHelper::DEBUFF_ID_1,
                            BlackboardHelper::DEBUFF_ID_2}) {
        blackboard->Set<int>(key, 0);
    }
}

void SoldierPostAgentCreationController::SetupAnimationModule(Quillon::AnimationModule& animation)
{
    const AnimatorOverwriter& overrides = animatorOverwritterAsset->animatorOverwriter;
    animation.OverrideAnimations(0, overrides.animationName, overrides.animationClip);
    if (Engine::Animator* animator = animation.GetAnimator(0)) {
        // Taken from the weapon's configuration, not from its smart object, so this can be set
        // before the weapon exists in the scene. The configuration must have been filled in by
        // then.
        animator->SetBool(AnimatorHelper::BOOL_SHOOT_LOOP, weapon->FireType() == WeaponFireType::AUTO);
    }
}

void SoldierPostAgentCreationController::SetupLocomotion(Quillon::LocomotionModule& locomotion)
{
    locomotion.engine->SetTargetSpeed(locomotion.engine->maxSpeed);
    locomotion.roomChanged.Bind({this, &Self::OnRoomChanged});
    // An agent that is already in a room has had its change of room before the binding, so the
    // handler is called by hand, with no previous room.
    if (Quillon::EnvironmentRoom* room = locomotion.owner->currentRoom.Get()) {
        OnRoomChanged(locomotion, nullptr, room);
    }
}

void SoldierPostAgentCreationController::OnRoomChanged(Quillon::LocomotionModule& locomotion, Quillon::EnvironmentRoom*,
                                                       Quillon::EnvironmentRoom* room)
{
    // A room without a navmesh under its own name leaves the present support and the progress as
    // they are; the soldier then waits for a later room to complete it.
    if (!room || !room->navmeshManager.Contains(room->roomName)) {
        return;
    }
    const Ref<Quillon::NavigationModule> navigation = locomotion.owner->GetModule<Quillon::NavigationModule>();
    navigation->DefineNavigationSupport(room->navmeshManager.At(room->roomName));
    // The binding stays, as a soldier may change rooms again. Setting the bit a second time alters
    // nothing, but SetProgress checks again all the same, and that is what repeats the signal.
    SetProgress(ROOM_READY);
}

// Deals with smart objects that may exist already or come later. The weapon and the overrider are
// required: without either controller an error is logged and its bit stays unset, so the signal is
// not raised. The ability weapons and the extra items are optional and set no bit, so a listener
// of the signal can't count on them being there.
void SoldierPostAgentCreationController::SetupSmartObjects(Agent& agent)
{
    _smartObjectModule = agent.GetModule<Quillon::SmartObjectModule>();
    if (SmartObjectController* controller = weaponSmartObjectController.Get()) {
        // Bound even when the object exists, because the handler starts by removing this binding;
        // the call by hand below then follows the same path as a later creation.
        controller->smartObjectCreated.Bind({this, &Self::OnWeaponCreated});
        if (controller->smartObject) {
            OnWeaponCreated(*controller->smartObject);
        }
    } else {
        LiveLogger::LogError("Can't find a weapon smart objet controller for agent " + soldierConfig->FullNameSystem() +
                             " on weapon " + (weapon ? weapon->templateLowPath : std::string()));
    }
    if (SmartObjectController* controller = animationOverrider.Get()) {
        controller->smartObjectCreated.Bind({this, &Self::OnAgentOverrideCreated});
        if (controller->smartObject) {
            OnAgentOverrideCreated(*controller->smartObject);
        }
    } else {
        LiveLogger::LogError("Can't find an animation overrider smart objet controller for agent " +
                             soldierConfig->FullNameSystem());
    }
    // Handles each object at once if it exists and binds to its creation if not, never both. The
    // loop runs over a copy, so a handler that changed the list would not disturb it, and empty
    // handles are passed over.
    const auto watch = [](const std::vector<Handle<SmartObjectController>>& controllers, const auto& handler) {
        for (const Handle<SmartObjectController>& controller : std::vector(controllers)) {
            if (!controller) {
                continue;
            }
            if (controller->smartObject) {
                handler(*controller->smartObject);
            } else {
                controller->smartObjectCreated.Bind(handler);
            }
        }
    };
    // After the main weapon, so that when everything already exists the weapon effects module is
    // there and the anchors go straight to it instead of through the queue.
    watch(activeAbilityWeapon, Signal<SmartObject&>::Listener{this, &Self::ActiveAbilityWeaponCreatedHandler});
    watch(passiveAbilityWeapon, Signal<SmartObject&>::Listener{this, &Self::PassiveAbilityWeaponCreatedHandler});
    watch(extraStuff, Signal<SmartObject&>::Listener{this, &Self::ExtraStuffCreatedHandler});
}

// Puts the main weapon in the soldier's hand and then finishes what depended on it. The order
// matters: the stuff module and the smart object module get the weapon first, then come the three
// weapon modules, then the anchors, which need the effects module, and last the progress bit.
void SoldierPostAgentCreationController::OnWeaponCreated(SmartObject& weaponSo)
{
    const Ref<SmartObject> keep(&weaponSo);
    weaponSmartObjectController->smartObjectCreated.Unbind({this, &Self::OnWeaponCreated});
    _stuffModule->AddStuff(WeaponSlot::MAIN, keep);
    weaponSo.AddComponent(New<WeaponSmartObjectComponent>(*weaponSo.actor));
    const std::string anchor = weaponSo.data->Get<std::string>(BlackboardHelper::ANCHOR, std::string());
    _smartObjectModule->Use(keep, anchor);
    HideSoldier();

    Agent& agent = OwnAgent();
    agent.AddModule(New<WeaponModule>(weapon));
    agent.AddModule(New<SoldierSfxModule>(*soldierConfig, weapon, agent.teamName));
    const auto weaponFx = New<WeaponFxModule>(weapon);
    // Set before the module is added: AddWeaponAnchors tests this handle, and from now on it
    // passes anchors on instead of queueing them.
    _weaponFxModule = weaponFx;
    agent.AddModule(weaponFx);

    AddWeaponAnchors(WeaponSlot::MAIN, weaponSo);
    // The main weapon stands in for a missing ability weapon, for one of the two slots at most.
    if (!_weaponFxModule->GetWeaponBulletAnchor(WeaponSlot::ACTIVE)) {
        AddWeaponAnchors(WeaponSlot::ACTIVE, weaponSo);
    } else if (!_weaponFxModule->GetWeaponBulletAnchor(WeaponSlot::PASSIVE)) {
        AddWeaponAnchors(WeaponSlot::PASSIVE, weaponSo);
    }
    // An ability weapon that came before the main one left its slot here. The exchange empties the
    // member first, so no entry is handled twice. Say the active weapon came first: the queue
    // holds ACTIVE, the main weapon may stand in for that slot above, and the ability weapon's own
    // anchors are added after it. Entries whose object or actor is gone are dropped.
    for (const auto& [slot, waiting] : std::exchange(_weaponAnchorsToAdd, {})) {
        if (waiting && waiting->actor) {
            _weaponFxModule->AddWeaponAnchors(slot, *waiting->actor);
        }
    }
    // Set at the very end, since it can raise the signal at once, and listeners should find the
    // anchors in place.
    SetProgress(WEAPONS_READY);
}

// Turns off each renderer found below the owner at this moment, inactive objects included. Nothing
// in this class turns them on again, and a renderer attached later is not touched.
void SoldierPostAgentCreationController::HideSoldier()
{
    // Skinned meshes follow their pose whether shown or not, so they keep updating while hidden.
    for (Engine::Renderer* renderer : Owner().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::INCLUDE)) {
        renderer->SetEnabled(false);
    }
}

// Can be called before the main weapon has brought the effects module, or for an object without an
// actor; the request is then queued for OnWeaponCreated.
void SoldierPostAgentCreationController::AddWeaponAnchors(WeaponSlot slot, SmartObject& weaponSo)
{
    if (_weaponFxModule && weaponSo.actor) {
        _weaponFxModule->AddWeaponAnchors(slot, *weaponSo.actor);
    } else {
        _weaponAnchorsToAdd.emplace_back(slot, &weaponSo);
    }
}

void SoldierPostAgentCreationController::ActiveAbilityWeaponCreatedHandler(SmartObject& so)
{
    AbilityWeaponCreated(WeaponSlot::ACTIVE, so);
}

void SoldierPostAgentCreationController::PassiveAbilityWeaponCreatedHandler(SmartObject& so)
{
    AbilityWeaponCreated(WeaponSlot::PASSIVE, so);
}

void SoldierPostAgentCreationController::AbilityWeaponCreated(WeaponSlot slot, SmartObject& so)
{
    // Ability weapons are carried, not held.
    const Ref<SmartObject> keep(&so);
    AddWeaponAnchors(slot, so);
    _stuffModule->AddStuff(slot, keep);
    so.AddComponent(New<WeaponSmartObjectComponent>(*so.actor));
    _smartObjectModule->Cease(keep);
}

// Like an ability weapon, but without anchors.
void SoldierPostAgentCreationController::ExtraStuffCreatedHandler(SmartObject& so)
{
    const Ref<SmartObject> keep(&so);
    _stuffModule->AddStuff(WeaponSlot::EXTRA, keep);
    so.AddComponent(New<ExtraSmartObjectComponent>(*so.actor));
    _smartObjectModule->Cease(keep);
}

void SoldierPostAgentCreationController::OnAgentOverrideCreated(SmartObject& so)
{
    animationOverrider->smartObjectCreated.Unbind({this, &Self::OnAgentOverrideCreated});
    _smartObjectModule->Use(Ref<SmartObject>(&so));
    // This bit stands for the overrider being in use, not for the extra items or the stuff module.
    SetProgress(STUFF_READY);
}

// The parts may finish in any order, as their bits are simply joined. If all exists from the
// start, the room gives 8, the last weapon module makes it 9, the weapon 11 and the overrider 15,
// which is the complete set.
void SoldierPostAgentCreationController::SetProgress(uint8_t bit)
{
    _initializationProgress |= bit;
    UpdateInitializedState();
}

void SoldierPostAgentCreationController::UpdateInitializedState()
{
    if (initialize()) {
        LOG_COVER_FINDING(LogInitAlive(OwnAgent(), "set up alive"));
        initialized.Execute(OwnAgent());
    }
}

// Valid only once PostInitialization has kept the agent; there is no test for null.
Agent& SoldierPostAgentCreationController::OwnAgent() const
{
    return *_agent;
}

// Lets go of the data and of the smart object controllers. These are scene objects of their own
// and may outlive this component, so a binding left on them could call into a disposed one. Each
// handle is tested first because its controller may be gone already.
void SoldierPostAgentCreationController::OnDispose()
{
    PostAgentCreationController::OnDispose();
    initialized.Dispose();
    soldierConfig = nullptr;
    soldierProgression = nullptr;
    soldierCalculatedStat = {};
    statIdToPercentage = {};
    gfxConfig = {};
    threatConfig = nullptr;
    preBattleBuffs.clear();
    teamBonuses.clear();
    archetype = nullptr;
    weapon = nullptr;
    if (weaponSmartObjectController) {
        weaponSmartObjectController->smartObjectCreated.UnbindAll(this);
    }
    weaponSmartObjectController.Reset();
    if (animationOverrider) {
        animationOverrider->smartObjectCreated.UnbindAll(this);
    }
    for (const auto* controllers : {&activeAbilityWeapon, &passiveAbilityWeapon, &extraStuff}) {
        for (const Handle<SmartObjectController>& controller : *controllers) {
            if (controller) {
                controller->smartObjectCreated.UnbindAll(this);
            }
        }
    }
    _weaponFxModule.Reset();
    _stuffModule.Reset();
    _smartObjectModule.Reset();
    _weaponAnchorsToAdd.clear();
}

} // namespace Halberd
