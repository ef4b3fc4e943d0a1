/*
 * Carries out the battle commands that act on soldiers: selecting, dragging, speed, idling and
 * waking them around a wave, visibility, skipping a battle and tearing it down. The constructor
 * binds the commands and fetches the first models; OnTesselReady fetches the rest, then follows
 * the AI world and the battle state. Handlers take soldiers from _soldiersModel and reach their
 * tags through ArchetypeOf, which caches the module by agent id. SetLivingSoldiersIdle and
 * RevertLivingSoldiersIdleness form a pair, joined by the tag binding on OnAbilityOver. Disposal
 * goes through DisposeWorld, whose steps depend on their order and are mostly guarded one by one.
 */
#include "game/battle/services/soldiers/BattleSoldiersService.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/IPreResetModule.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/core/Routiner.h"
#include "framework/game/Game.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/battle/services/observers/ObserverService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/soldiers/SoldierAgentExtension.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/BundleFetchingCommands.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/presentation/sound/SoundModel.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::ArchetypeModule;
using Quillon::EnvironmentManager;

namespace {

// Marks the archetype of each living soldier while a wave runs. OnBattleStateChange puts it on
// when that state is entered and takes it off when the state is left.
constexpr char BATTLE_RUNNING_TAG[] = "BATTLE_RUNNING";

constexpr char PRE_BATTLE_START_TAG[] = "PRE_BATTLE_START";

/// Reload allowance at the end of a wave outside a transition, and the margin added to it, both in seconds.
constexpr uint32_t WAVE_END_RELOAD_TIME_ID = 0xbc90cbae;

constexpr uint32_t WAVE_END_RELOAD_MARGIN_ID = 0xe7e82e19;

/// The women among the player's soldiers are counted apart for the audio.
constexpr uint32_t WOMAN_GENDER_ID = 0xe7fafa7c;

// An active ability in one of these states blocks dragging while the action camera is in use; see
// CanBeDragged.
constexpr AbilityState RUNNING_ABILITY_STATES[] = {AbilityState::WAITING_FOR_CHANNEL, AbilityState::CHANNELING,
                                                   AbilityState::WAITING_FOR_START};

void SetRenderersEnabled(SceneObject& root, bool isEnabled)
{
    // Inactive children are included, so a part that is switched off now has the right renderer
    // state when it is switched on later.
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
        renderer->SetEnabled(isEnabled);
    }
}

} // namespace

BattleSoldiersService::BattleSoldiersService()
{
    BindCommand(&BattleSoldiersService::OnSpawnBattleWaveCommand);
    BindCommand(&BattleSoldiersService::OnPreloadDeployedAgentsCommand);
    BindCommand(&BattleSoldiersService::OnSelectSoldierCommand);
    BindCommand(&BattleSoldiersService::OnSoldierDragCommand);
    BindCommand(&BattleSoldiersService::OnRequestCameraChangeCommand);
    BindCommand(&BattleSoldiersService::OnSwitchBattleCameraCommand);
    BindCommand(&BattleSoldiersService::OnActivateActionCameraCommand);
    BindCommand(&BattleSoldiersService::OnModifySpeedFactorCommand);
    BindCommand(&BattleSoldiersService::OnChangeAliveSoldiersStateCommand);
    BindCommand(&BattleSoldiersService::OnChangeAliveSoldiersVisibilityCommand);
    BindCommand(&BattleSoldiersService::OnUpdateAllyCountCommand);
    BindCommand(&BattleSoldiersService::OnAssignSoldierCanvasCommand);
    BindCommand(&BattleSoldiersService::OnSkipBattle);
    BindCommand(&BattleSoldiersService::OnDisposeBattle);

    _soldiersModel = GetModel<BattleSoldiersModel>();
    _ordersConfig = GetModel<OrdersConfigModel>();
    _constants = GetModel<ConstantsConfigModel>();
    _items = GetModel<ItemsConfigModel>();
    _battles = GetModel<BattlesConfigModel>();
    _soldiers = GetModel<SoldiersConfigModel>();
    _archetypes = GetModel<ArchetypesConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _guildsConfig = GetModel<GuildsConfigModel>();
    _sceneModel = GetModel<SceneModel>();

    TesselStateModel& tessel = *GetModel<TesselStateModel>();
    tessel.tesselReady.Bind({this, &BattleSoldiersService::OnTesselReady});
    // The tessel may have become ready before this service was built. Its signal would then come
    // too late for this binding, so the handler is called directly.
    if (tessel.IsTesselReady()) {
        OnTesselReady();
    }
}

void BattleSoldiersService::OnTesselReady()
{
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _playerSession = GetTesselModel<PlayerSessionModel>(this);
    _playerProgression = GetTesselModel<PlayerProgressionModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _guildModel = GetModel<GuildModel>();
    _deployedAgentModel = GetTesselModel<DeployedAgentModel>(this);
    _soundModel = GetTesselModel<SoundModel>(this);
    _deviceParams = GetTesselModel<DeviceParamsProviderModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _observerService = GetTesselService<ObserverService>();
    _pauseService = GetTesselService<BattlePauseService>();
    _tutorialModel = GetModel<TutorialModel>();
    // The damage numbers of every soldier are taken from these and go back to them.
    FloatingTextStack::RegisterAll();

    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.SetBound({this, &BattleSoldiersService::OnEnvironmentAdded}, true);
    worlds.environmentRemoved.SetBound({this, &BattleSoldiersService::OnEnvironmentRemoved}, true);
    // Covers a world that was added before the binding above and so will not be announced again.
    if (worlds.GetEnvironment(0)) {
        OnEnvironmentAdded(0);
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.SetBound({this, &BattleSoldiersService::OnBattleStateChange}, true);
        // Applies the present state at once. If a wave is already running, the soldiers get their
        // running tag now instead of missing it until the next change.
        OnBattleStateChange(_battleModel->BattleState());
    }
}

void BattleSoldiersService::OnEnvironmentAdded(int)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // Serves one world at a time: the handler unbinds itself here, and OnEnvironmentRemoved binds
    // it again for the next world. The layer argument is ignored and layer 0 is read.
    worlds.environmentAdded.Unbind({this, &BattleSoldiersService::OnEnvironmentAdded});
    const Ref<Quillon::Environment> world = worlds.GetEnvironment(0);
    _environment = world;
    // The agents that the world is about to assemble take their effects from it.
    if (world && !EnvironmentExtension::GetService<HB_FxService>(*world)) {
        // Created only when the world has no such service yet, and its libraries are loaded before
        // it is added, so whoever looks it up finds it ready.
        const Ref<HB_FxService> effects = New<HB_FxService>();
        effects->InitLibraries();
        EnvironmentExtension::AddService(*world, effects);
    }
}

void BattleSoldiersService::OnEnvironmentRemoved(int)
{
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &BattleSoldiersService::OnEnvironmentAdded}, true);
    _environment = nullptr;
}

// Spawning

void BattleSoldiersService::OnBattleStateChange(BattleStateType state)
{
    // True on entering a running wave and on leaving one. Going from BATTLE_RUNNING to END_WAVE
    // takes the tags off and stores END_WAVE, so the following TRANSITIONNING does not come in
    // here again.
    if (state == BattleStateType::BATTLE_RUNNING || _previousBattleState == BattleStateType::BATTLE_RUNNING) {
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
            ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
            if (!archetype) {
                continue;
            }
            if (state == BattleStateType::BATTLE_RUNNING) {
                archetype->AddTag(BATTLE_RUNNING_TAG);
            } else {
                archetype->RemoveTag(BATTLE_RUNNING_TAG);
            }
        }
        // Written in this branch only, which is enough: the field is compared with nothing but
        // BATTLE_RUNNING, and both entering and leaving that state pass through here.
        _previousBattleState = state;
    } else if (state == BattleStateType::PRE_BATTLE_START) {
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
            soldier->AddTag(PRE_BATTLE_START_TAG);
        }
    } else if (state == BattleStateType::BATTLE_END) {
        _soldiersModel->battleEnded.Execute();
    }
}

bool BattleSoldiersService::CanBeSelected() const
{
    // Without a battle model nothing can be selected; otherwise the state has to be in the allowed
    // list.
    return _battleModel && Contains(_allowedSelectionBattleStates, _battleModel->BattleState());
}

bool BattleSoldiersService::CanBeDragged() const
{
    const Ref<SoldierAgent>& selected = _soldiersModel->CurrentSoldier();
    if (!selected || !_battleModel || !Contains(_allowedDragBattleStates, _battleModel->BattleState())) {
        return false;
    }
    const Handle<AbilityModel> abilityModel = GetModel<AbilityModel>();
    const bool isAutoMode = abilityModel && abilityModel->IsAutoMode();
    // The camera restricts dragging only when cinematics are on, abilities are cast by hand and
    // the speed is normal. In auto mode or at another speed the checks below are skipped.
    const bool isActionCamActive =
        _playerSession && _playerSession->CinematicEnable() && !isAutoMode && _soldiersModel->CurrentSpeedFactor() == 1;
    if (isActionCamActive) {
        if (_soldiersModel->IsActionCamRunning()) {
            return false;
        }
        // With the camera in use but not running, one living blue soldier with an active ability
        // under way is enough to refuse the drag, whichever soldier is selected.
        for (const Ref<SoldierAgent>& soldier : _soldiersModel->BlueTeam()) {
            if (soldier->IsAlive() && AbilityIsRunning(*soldier)) {
                return false;
            }
        }
    }
    return SoldierAgentExtension::CanBeForceMove(selected.Get()) && AllowedByTutorial();
}

bool BattleSoldiersService::AbilityIsRunning(const SoldierAgent& soldier)
{
    const Ref<AbilityModule> abilities = soldier.GetModule<AbilityModule>();
    const Ability* active = abilities ? abilities->GetAbilityByMode(AbilityMode::ACTIVE) : nullptr;
    // A soldier without an ability module, or without an active ability, counts as not running
    // one.
    return active && Contains(RUNNING_ABILITY_STATES, active->state);
}

bool BattleSoldiersService::AllowedByTutorial() const
{
    if (!_tutorialModel) {
        return true;
    }
    // While the drag tutorial runs, only the soldier it names may be dragged, and the cast
    // tutorial is not looked at. Otherwise a running cast tutorial forbids dragging altogether.
    if (_tutorialModel->IsDragTutorialRunning()) {
        const Ref<SoldierAgent>& selected = _soldiersModel->CurrentSoldier();
        return selected && selected->soldierConfig &&
               selected->soldierConfig->id == _tutorialModel->currentDragTutorialSoldierId;
    }
    return !_tutorialModel->IsCastTutorialRunning();
}

void BattleSoldiersService::ClearSelection()
{
    LiveLogger::Log("Clearing selection.");
    _soldiersModel->SetSelection(nullptr, true);
}

void BattleSoldiersService::OnSelectSoldierCommand(const SelectSoldierCommand& command)
{
    if (command.soldierAgent && CanBeSelected()) {
        _soldiersModel->SetSelection(command.soldierAgent, true);
    }
}

void BattleSoldiersService::OnSoldierDragCommand(const SoldierDragCommand& command)
{
    if (!command.soldierAgent) {
        return;
    }
    // Selection comes first because CanBeDragged judges the currently selected soldier, not the
    // one in the command.
    if (_soldiersModel->CurrentSoldier() != command.soldierAgent) {
        _soldiersModel->SetSelection(command.soldierAgent, false);
    }
    // A drag that was let start is always let end, or its move would keep the battle paused.
    const bool endsStartedDrag =
        command.draggingState == DraggingState::DragEnded && _draggedSoldier == command.soldierAgent;
    // The selection is compared again, since asking for it above does not prove that it was taken.
    // Should the battle leave the allowed states during a drag, this turns false, yet the
    // DragEnded of the soldier in _draggedSoldier still gets through.
    const bool isAllowed = CanBeDragged() && _soldiersModel->CurrentSoldier() == command.soldierAgent;
    if (!command.data || (!isAllowed && !endsStartedDrag)) {
        return;
    }
    if (command.draggingState == DraggingState::DragStarted) {
        // Reached only by an accepted start, so the end of a refused drag gets no exemption from
        // the checks above.
        _draggedSoldier = command.soldierAgent;
    } else if (command.draggingState == DraggingState::DragEnded) {
        _draggedSoldier = nullptr;
    }
    _soldiersModel->soldierDragged.Execute(*command.soldierAgent, command.draggingState, *command.data);
}

void BattleSoldiersService::OnRequestCameraChangeCommand(const RequestCameraChangeCommand&)
{
    _soldiersModel->onCameraSwitcherClicked.Execute();
}

void BattleSoldiersService::OnSwitchBattleCameraCommand(const SwitchBattleCameraCommand& command)
{
    _soldiersModel->cameraIndex = command.cameraIndex;
}

void BattleSoldiersService::OnActivateActionCameraCommand(const ActivateActionCameraCommand& command)
{
    _soldiersModel->isActionCamActivated = command.isActionCameraActivated;
}

void BattleSoldiersService::OnModifySpeedFactorCommand(const ModifySpeedFactorCommand& command)
{
    // The model is changed first, because the factor sent to the world is read back from it.
    _soldiersModel->ModifySpeedFactor(command.isX2SpeedEnabled);
    if (_pauseService) {
        _pauseService->ChangeTimeScale(_soldiersModel->CurrentSpeedFactor());
    }
}

void BattleSoldiersService::OnChangeAliveSoldiersStateCommand(const ChangeAliveSoldiersStateCommand& command)
{
    if (command.isIdle) {
        SetLivingSoldiersIdle();
    } else {
        RevertLivingSoldiersIdleness();
    }
}

void BattleSoldiersService::SetLivingSoldiersIdle()
{
    for (const Ref<SoldierAgent>& soldier : _soldiersModel->AliveSoldierAgents()) {
        if (const Ref<WeaponModule> weapon = soldier->GetModule<WeaponModule>()) {
            // Shooting stops at once for every living soldier, even one whose ability is still
            // going on; only the idle tag waits for the ability.
            weapon->UpdateShootBlockers(true, WeaponModule::DEPLOY_OR_TRANSITION);
        }
        const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>();
        if (abilities) {
            abilities->OnWaveEnded();
        }
        ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
        if (!archetype) {
            continue;
        }
        // Bound before the check below. A soldier in mid-ability goes idle when the ability's tag
        // is removed; any other goes idle right away through the direct call, which also drops
        // this binding.
        archetype->BindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG, {this, &BattleSoldiersService::OnAbilityOver});
        if (!abilities || !abilities->ActiveRunning()) {
            OnAbilityOver(*archetype);
        }
    }
}

void BattleSoldiersService::OnAbilityOver(ArchetypeModule& archetype)
{
    // Runs both from the tag signal and as a direct call, so the binding is checked before it is
    // removed. Once it is gone, later abilities of this soldier no longer make it idle.
    if (archetype.HasTagRemovedBinding(AbilityHelper::ACTIVE_ABILITY_TAG,
                                       {this, &BattleSoldiersService::OnAbilityOver})) {
        archetype.UnbindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG, {this, &BattleSoldiersService::OnAbilityOver});
    }
    // In a transition the reload is given the time left in that state, elsewhere a constant; the
    // margin is added in both cases. With 3 seconds left and a margin of 0.5, reloadTime is 3.5.
    const bool isTransition = _battleModel->BattleState() == BattleStateType::TRANSITIONNING;
    const float allowance =
        isTransition ? _battleModel->BattleStateTimeLeft() : _constants->constantsById.At(WAVE_END_RELOAD_TIME_ID);
    const float reloadTime = allowance + _constants->constantsById.At(WAVE_END_RELOAD_MARGIN_ID);
    if (archetype.owner) {
        if (const Ref<WeaponModule> weapon = archetype.owner->GetModule<WeaponModule>()) {
            weapon->ReloadAtWaveTransition(reloadTime);
        }
    }
    archetype.AddTag(TagHelper::IDLE);
}

void BattleSoldiersService::RevertLivingSoldiersIdleness()
{
    // Only the blue team is woken here, though SetLivingSoldiersIdle idles the living soldiers of
    // both. The list is held as a copy for the length of the loop.
    const BattleSoldiersModel::Soldiers team = _soldiersModel->BlueTeam();
    for (const Ref<SoldierAgent>& soldier : team) {
        if (const Ref<AbilityModule> abilities = soldier->GetModule<AbilityModule>()) {
            abilities->OnWaveStart();
        }
        ArchetypeModule* archetype = soldier->quilAgent ? ArchetypeOf(*soldier->quilAgent) : nullptr;
        const Ref<StatusModule> statuses = soldier->GetModule<StatusModule>();
        if (archetype && statuses) {
            // Clears status tags left behind without their status. A soldier that is no longer
            // stunned but whose rules mention STUN loses the tag of that name; a status it still
            // has keeps its tag.
            for (const StatusKind kind : EnumValues<StatusKind>()) {
                if (statuses->HasStatus(kind)) {
                    continue;
                }
                const std::string name(EnumName(kind));
                const auto mentions = [name](const Ref<Quillon::ArchetypeRule>& rule) {
                    // A plain text search: a longer word that contains the status name counts as a
                    // mention too.
                    return rule->rawRule.find(name) != std::string::npos;
                };
                if (std::ranges::any_of(archetype->GetParangon()->rules, mentions)) {
                    archetype->RemoveTag(name);
                }
            }
        }
        // The ability module has been told of the new wave by now; everything from here on needs
        // the archetype.
        if (!archetype) {
            continue;
        }
        archetype->RemoveTag(TagHelper::IDLE);
        if (const Ref<WeaponModule> weapon = soldier->GetModule<WeaponModule>()) {
            weapon->UpdateShootBlockers(false, WeaponModule::DEPLOY_OR_TRANSITION);
        }
        // An ability that outlasted the break still has its binding. Left in place, it would call
        // OnAbilityOver when the ability ends and put the soldier back to idle in the middle of
        // the wave.
        if (archetype->HasTagRemovedBinding(AbilityHelper::ACTIVE_ABILITY_TAG,
                                            {this, &BattleSoldiersService::OnAbilityOver})) {
            archetype->UnbindTagRemoved(AbilityHelper::ACTIVE_ABILITY_TAG,
                                        {this, &BattleSoldiersService::OnAbilityOver});
        }
        // A soldier under a forced move keeps going; stopping its locomotion here would cut that
        // move short.
        if (!archetype->HasTag(TagHelper::FORCED_MOVE)) {
            if (const Ref<Quillon::LocomotionModule> locomotion = soldier->GetModule<Quillon::LocomotionModule>()) {
                locomotion->Stop();
            }
            if (const Ref<SoldierAnimationModule> animation = soldier->GetModule<SoldierAnimationModule>()) {
                animation->SetWantStraf(true);
            }
        }
    }
}

void BattleSoldiersService::OnChangeAliveSoldiersVisibilityCommand(const ChangeAliveSoldiersVisibilityCommand& command)
{
    BattleSoldiersModel::Soldiers soldiers;
    if (command.impact == TeamEnum::RED) {
        soldiers = _soldiersModel->RedTeam();
    } else if (command.impact == TeamEnum::BLUE) {
        soldiers = _soldiersModel->BlueTeam();
    } else {
        // Any value other than RED or BLUE means the living soldiers of both sides.
        soldiers = _soldiersModel->AliveSoldierAgents();
    }
    std::vector<Ref<Quillon::SmartObject>> hidden;
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        SceneObject* actor = soldier->Actor();
        if (!actor) {
            continue;
        }
        // Showing a soldier turns on every renderer below its actor, spare items included. That is
        // why the main weapon is put to use again and the items of the other slots are gathered to
        // be hidden afterwards. Hiding needs none of this.
        SetRenderersEnabled(*actor, command.isVisible);
        if (!command.isVisible) {
            continue;
        }
        const Ref<StuffModule> stuff = soldier->GetModule<StuffModule>();
        const Ref<Quillon::SmartObjectModule> smartObjects = soldier->GetModule<Quillon::SmartObjectModule>();
        if (!stuff) {
            continue;
        }
        if (const Ref<Quillon::SmartObject> mainWeapon = stuff->GetStuff(WeaponSlot::MAIN, 0);
            mainWeapon && smartObjects) {
            smartObjects->Use(mainWeapon);
        }
        for (const WeaponSlot slot : {WeaponSlot::ACTIVE, WeaponSlot::PASSIVE, WeaponSlot::EXTRA}) {
            for (const Ref<Quillon::SmartObject>& item : stuff->GetStuffs(slot)) {
                hidden.push_back(item);
            }
        }
    }
    // Done last, so that the items end up hidden after their owners' renderers have all been
    // switched on. An item without an actor has nothing to hide.
    for (const Ref<Quillon::SmartObject>& item : hidden) {
        if (item && item->actor) {
            SetRenderersEnabled(*item->actor, false);
        }
    }
}

void BattleSoldiersService::OnUpdateAllyCountCommand(const UpdateAllyCountCommand&)
{
    UpdateAllyCount();
}

void BattleSoldiersService::UpdateAllyCount()
{
    int allies = 0;
    int women = 0;
    for (const Ref<SoldierAgent>& soldier : _soldiersModel->BlueTeam()) {
        if (!soldier->IsAlive()) {
            continue;
        }
        // Women are counted within the allies, not beside them: five living soldiers, two of them
        // women, are reported as 5 and 2. The dead count in neither.
        ++allies;
        women += soldier->soldierConfig && soldier->soldierConfig->genderId == WOMAN_GENDER_ID ? 1 : 0;
    }
    if (_soundModel) {
        _soundModel->UpdateAlliesValues(allies, women);
    }
}

void BattleSoldiersService::OnSoldierKilled(HealthModule& healthModule)
{
    // Unbound first, so one death is handled once for this module.
    healthModule.killed.Unbind({this, &BattleSoldiersService::OnSoldierKilled});
    const Handle<Agent> agent = healthModule.owner;
    if (!agent) {
        return;
    }
    if (_ordersModel) {
        // Gets the team of the soldier that died, not that of its killer.
        _ordersModel->UpdateCooldownBoost(*_ordersConfig, agent->teamName);
    }
    // A soldier can die while it is still deploying. Its deploy bindings are dropped here, so a
    // later removal of those tags does not report a dead soldier as deployed.
    if (ArchetypeModule* archetype = ArchetypeOf(*agent)) {
        if (archetype->HasTagRemovedBinding(TagHelper::DEPLOY,
                                            {this, &BattleSoldiersService::OnAgentStandardDeployed})) {
            archetype->UnbindTagRemoved(TagHelper::DEPLOY, {this, &BattleSoldiersService::OnAgentStandardDeployed});
        }
        if (archetype->HasTagRemovedBinding(TagHelper::DEPLOY_TANK,
                                            {this, &BattleSoldiersService::OnAgentTankDeployed})) {
            archetype->UnbindTagRemoved(TagHelper::DEPLOY_TANK, {this, &BattleSoldiersService::OnAgentTankDeployed});
        }
    }
    _soldiersModel->RemoveAgent(*agent);
    // Follows the removal, so the audio gets the numbers without this soldier.
    UpdateAllyCount();
}

void BattleSoldiersService::OnAssignSoldierCanvasCommand(const AssignSoldierCanvasCommand& command)
{
    if (!command.soldierCanvas) {
        return;
    }
    // The canvas is recorded in the battle model only once an agent has accepted it, which keeps
    // ids of missing agents out of that table.
    if (_soldiersModel->AssignSoldierCanvas(command.soldierId, *command.soldierCanvas)) {
        _battleModel->agentIdToSoldierCanvasSceneObject.GetOrAdd(command.soldierId) = command.soldierCanvas;
    } else {
        LiveLogger::LogError(fmt::format("Cannot assign soldier canvas to a missing agent {}", command.soldierId));
    }
}

void BattleSoldiersService::OnSkipBattle(const SkipBattleCommand&)
{
    if (!IS_SKIP_BATTLE_ENABLED) {
        return;
    }
    // The mode comes from the battle context when there is one, and from the deployment model
    // otherwise.
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    const GameMode mode = context ? context->mode : _teamDeployment->CurrentGameMode();
    const uint32_t reference =
        MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *GetModel<CampaignsConfigModel>());
    const Ref<PlayerLoadout> loadout = _playerProgression->GetPlayerLoadout(mode, reference, 0);

    BattleModel& battle = *_battleModel;
    // Stands in for the recap of a battle that was not fought. The first soldier in the player's
    // loadout is shown as the most valuable one; with an empty loadout the recap stays without a
    // config.
    battle.mvpCharacterRecap = New<CharacterRecap>();
    if (!loadout->selectedSoldierByGridIndex.IsEmpty()) {
        const uint32_t soldierId = loadout->selectedSoldierByGridIndex.Values().front();
        battle.mvpCharacterRecap->soldierConfig = _soldiers->GetSoldierConfigById(soldierId);
    }
    // Recaps of an earlier battle would otherwise appear beside the new result, which is entered
    // as a victory with every objective met.
    battle.alliesCharacterRecaps.clear();
    battle.enemiesCharacterRecaps.clear();
    battle.SetBattleWon(true);
    battle.missionObjective = MissionObjective::ALL;
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);

    const Handle<ApplicationStateProxyService> states = GetTesselService<ApplicationStateProxyService>();
    // Each of these modes has its own reward state. Any other mode keeps the current state,
    // although the battle has been marked as won.
    switch (mode) {
    case GameMode::CAMPAIGN:
        states->ChangeState<RewardBattlePVEState>();
        break;
    case GameMode::EVENT:
        states->ChangeState<RewardBattleEventState>();
        break;
    case GameMode::PVP:
        states->ChangeState<RewardBattlePVPState>();
        break;
    case GameMode::GUILD_ENLIST:
        states->ChangeState<RewardBattleGuildEnlistmentState>();
        break;
    case GameMode::GUILD_PVP:
        states->ChangeState<RewardBattleGuildPVPState>();
        break;
    default:
        break;
    }
}

void BattleSoldiersService::OnDisposeBattle(const DisposeBattleCommand&)
{
    // The lock holds the world for the whole disposal, even though removing it from the manager
    // leads to OnEnvironmentRemoved, which empties _environment. Without a world only the clean-up
    // below is done.
    if (const Ref<Quillon::Environment> world = _environment.Lock()) {
        DisposeWorld(*world);
    }
    // The clean-up goes on whatever happened to the world. A soldier or a deployed agent that never completed is not
    // waited for by the next battle.
    _soldierLeftToSpawn = 0;
    _deployedPreloadLeft = 0;
    Dispatch(ClearGridPointsCommand());
    Dispatch(UnloadResourcesCommand());
}

void BattleSoldiersService::DisposeWorld(Quillon::Environment& world)
{
    // Each step is guarded, so that one failure leaves neither the old world nor its soldiers to the next battle.
    const auto guarded = [](std::string_view step, FunctionRef<void()> work) {
        // A standard exception is logged with the step's name and goes no further, so the next
        // step runs in any case.
        try {
            work();
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("Error while Destroying battle ({})", step), exception);
        }
    };
    // Comes before the pause, which could otherwise still reach listeners of the old battle, such
    // as the recap service that times it.
    guarded("signals", [&] {
        world.paused.Dispose();
        world.resumed.Dispose();
    });
    guarded("pause", [&] { world.Pause(Time::RealTime()); });
    // Has to come before the world is disposed of, because it walks the world's agents and binds
    // the handler that destroys their bodies.
    guarded("agents", [&] { StopAgents(world); });
    guarded("orders", [&] { RemoveOrderSelection(); });
    guarded("deployed agents", [&] {
        if (_deployedAgentModel) {
            _deployedAgentModel->Reset();
        }
    });
    guarded("scene", [&] {
        if (_sceneModel) {
            // Unbinding first keeps the handler bound once, even when an earlier binding is still
            // waiting for the gameplay scene to unload.
            _sceneModel->sceneUnloaded.Unbind({this, &BattleSoldiersService::SceneUnloadedHandler});
            _sceneModel->sceneUnloaded.Bind({this, &BattleSoldiersService::SceneUnloadedHandler});
        }
    });
    guarded("world", [&] { world.Dispose(); });
    // The world forgets the trees it loaded itself, but the soldiers' archetypes are read once for the whole run.
    // Disposed, their trees forget this battle's agents, and serve the next battle afresh.
    guarded("archetypes", [&] {
        if (_archetypes) {
            for (const Ref<Quillon::Archetype>& archetype : _archetypes->archetypesByPath.Values()) {
                archetype->Dispose();
            }
        }
    });
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    // Removes the world only if it is still the one registered on its layer; a newer world that
    // has taken the layer is left alone.
    if (worlds.GetEnvironment(world.layer).Get() == &world) {
        worlds.RemoveEnvironment(world);
    }
    guarded("battle model", [&] { _battleModel->EndBattle(); });
    guarded("orders model", [&] {
        if (_ordersModel) {
            _ordersModel->EndBattle();
        }
    });
}

void BattleSoldiersService::StopAgents(Quillon::Environment& world)
{
    for (const Ref<Agent>& agent : world.Agents()) {
        if (_observerService) {
            _observerService->UnbindAgent(*agent);
        }
        for (const Ref<Quillon::AbstractModule>& module : agent->Modules()) {
            // Only modules that implement the interface take part. Each is called in its own try
            // block, so one that fails does not keep the others, or the remaining agents, from
            // being reset.
            auto* preReset = dynamic_cast<Quillon::IPreResetModule*>(module.Get());
            if (!preReset) {
                continue;
            }
            try {
                preReset->PreReset();
            } catch (const std::exception& exception) {
                LiveLogger::Log(fmt::format("Error while reseting agent's module {} : {}", module->GetType().Name(),
                                            exception.what()));
            }
        }
        // The body is destroyed when the agent is actually removed, not here, while the world
        // still owns it.
        agent->removed.SetBound({this, &BattleSoldiersService::AgentRemoved}, true);
    }
    _soldiersModel->Clear();
}

void BattleSoldiersService::AgentRemoved(Agent& agent)
{
    agent.removed.Unbind({this, &BattleSoldiersService::AgentRemoved});
    // An agent without a body has no scene object to destroy, and the line below goes through its
    // actor.
    if (agent.HasBody()) {
        agent.actor->sceneObject->Destroy();
    }
}

void BattleSoldiersService::RemoveOrderSelection()
{
    if (!_ordersModel) {
        return;
    }
    // A model that is not ready is left untouched, and its state is logged. Otherwise the red
    // side's orders and tactics are replaced by the empty lists, so they do not carry over to the
    // next battle.
    if (_ordersModel->State() != Tessel::ModelState::READY) {
        LiveLogger::LogWarning(fmt::format("ordersModel.state is {}", EnumName(_ordersModel->State())));
        return;
    }
    _ordersModel->SetOrdersSelection(*_ordersConfig, TeamHelper::RED, _emptyOrders, _emptyTactics);
}

void BattleSoldiersService::SceneUnloadedHandler(const std::string& sceneName)
{
    // Other scenes may unload first; they are ignored and the handler stays bound. After the
    // gameplay scene it clears the floating texts and unbinds itself until the next disposal.
    if (sceneName == BattleModel::GAMEPLAY_SCENE_NAME) {
        FloatingTextStack::ClearAll();
        _sceneModel->sceneUnloaded.Unbind({this, &BattleSoldiersService::SceneUnloadedHandler});
    }
}

ArchetypeModule* BattleSoldiersService::ArchetypeOf(Agent& agent)
{
    // A cached handle is used only while its module lives. An expired or empty one leads to a new
    // lookup that overwrites the entry, so an agent without the module is asked again each time.
    // The caller gets a plain pointer and must not keep it beyond the life of the agent's module.
    if (const Handle<ArchetypeModule>* cached = _archetypeModuleByAgentId.Find(agent.id); cached && *cached) {
        return cached->Get();
    }
    const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>();
    _archetypeModuleByAgentId.GetOrAdd(agent.id) = archetype;
    return archetype.Get();
}

void BattleSoldiersService::OnReset()
{
    // A reset can come before OnTesselReady has filled these handles, so each is checked before
    // use.
    if (_deployedAgentModel) {
        _deployedAgentModel->Reset();
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &BattleSoldiersService::OnBattleStateChange});
    }
    if (_sceneModel) {
        _sceneModel->sceneUnloaded.Unbind({this, &BattleSoldiersService::SceneUnloadedHandler});
    }
    // Nothing spawning survives a restart.
    _soldierLeftToSpawn = 0;
    _deployedPreloadLeft = 0;
}

} // namespace Halberd
