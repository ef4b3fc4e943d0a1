/*
 * Connects one of the battle's soldiers with the player's input: taps cast its ability, drags move
 * it to another spot of the grid. SetAgent collects the models and binds the handlers, and a blue
 * agent also gets a controls object whose signals lead into the casting and moving parts below. A
 * drag puts a marker on the grid's spots, and the release picks one, frees the old spot, sends the
 * soldier off and, after a delay, has it take the new one. _movingSoldier marks a move in progress
 * and isDestroyingSpotCandidate a cleanup still pending; while either is set, a new drag is
 * refused.
 */
#include "game/ui/battle/touch/SoldierControlsView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/GameParts.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/battle/services/soldiers/SoldierAgentExtension.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/grids/GridConfig.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/StatType.h"
#include "game/data/tutorial/TutorialConfigV2.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/ui/battle/touch/IBattleCoverPoint.h"
#include "game/ui/battle/touch/MovePointBehaviour.h"
#include "game/ui/battle/touch/SoldierControlsBehaviour.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;
using Quillon::SmartObject;

namespace {

// CeaseSpot asks for the spot held in the first layer and turns to the second only if there is
// none.
constexpr char COVER_LAYER[] = "Cover";
constexpr char OUT_OF_COVER_LAYER[] = "OutOfCover";

} // namespace

void SoldierControlsView::Describe(TypeBuilder<SoldierControlsView>& type)
{
    // The templates are used without a null test. The canvas may be left out, since SetAgent then
    // looks for one above the owner.
    type.Field("manualAbilityTemplate", &Self::_manualAbilityTemplate).Required();
    type.Field("freeSpotTemplate", &Self::_freeSpotTemplate).Required();
    type.Field("usedSpotTemplate", &Self::_usedSpotTemplate).Required();
    type.Field("soldiersCanvas", &Self::soldiersCanvas);
}

bool SoldierControlsView::IsBlue() const
{
    return _agent && _agent->teamName == TeamHelper::BLUE;
}

void SoldierControlsView::SetAgent(Environment& environment, Agent& agent)
{
    // Decided before any model is fetched or handler bound, so a view that is not wanted goes
    // without having touched anything.
    if (ApplicationModel::Mode() == ApplicationMode::SANDBOX || agent.teamName == TeamHelper::RED) {
        Destroy();
        return;
    }
    _environment = &environment;
    _agent = &agent;
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    soldierAgent = battleSoldiersModel ? battleSoldiersModel->GetSoldierAgent(agent.id) : nullptr;
    if (!soldiersCanvas && Owner().Parent()) {
        // The search begins at the parent, so a canvas on the owner itself is not the one found.
        soldiersCanvas = Owner().Parent()->GetComponentInParent<Engine::Canvas>();
    }
    ordersModel = GetTesselModel<OrdersModel>(this);
    abilityModel = GetModel<AbilityModel>();
    battleModel = GetTesselModel<BattleModel>(this);
    soldiersConfigModel = GetModel<SoldiersConfigModel>();
    tutorialModel = GetModel<TutorialModel>();
    tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
    // Comes after the models are fetched, because the binding skips each model that is null and is
    // not tried again later.
    BindCommonHandlers();
    if (IsBlue()) {
        BindPlayerHandlers(agent);
    }
}

void SoldierControlsView::BindCommonHandlers()
{
    if (ordersModel) {
        // Both candidate signals lead to one handler, since either can open or close a targeting.
        // A handler added here or in BindPlayerHandlers needs its counterpart in UnbindAll.
        ordersModel->manualAbilityCandidatesChanged.SetBound({this, &Self::ManualAbilityCandidatesChangedHandler},
                                                             true);
        ordersModel->candidatesChanged.SetBound({this, &Self::ManualAbilityCandidatesChangedHandler}, true);
        ordersModel->manualAbilityCompleted.SetBound({this, &Self::ManualAbilityCompletedHandler}, true);
        ordersModel->mainAgentChanged.SetBound({this, &Self::OnMainAgentChanged}, true);
        ordersModel->soldierSwapped.SetBound({this, &Self::SoldierSwappedHandler}, true);
    }
    if (abilityModel) {
        abilityModel->autoModeChanged.Unbind({this, &Self::OnAutoModeChanged});
        abilityModel->autoModeChanged.Bind({this, &Self::OnAutoModeChanged});
        abilityModel->abilityTriggered.Unbind({this, &Self::OnAbilityTriggered});
        abilityModel->abilityTriggered.Bind({this, &Self::OnAbilityTriggered});
        abilityModel->stateChanged.Unbind({this, &Self::OnAbilityStateChanged});
        abilityModel->stateChanged.Bind({this, &Self::OnAbilityStateChanged});
    }
    if (battleSoldiersModel) {
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnSoldierAgentRemoved});
        battleSoldiersModel->agentRemoved.Bind({this, &Self::OnSoldierAgentRemoved});
    }
}

void SoldierControlsView::BindPlayerHandlers(Agent& agent)
{
    abilityModule = agent.GetModule<AbilityModule>();
    if (abilityModule) {
        abilityModule->abilityCooldownEnded.SetBound({this, &Self::AbilityCooldownEndedHandler}, true);
    }
    SceneObject& controls = Instantiate(*_manualAbilityTemplate, &Owner());
    _soldierControlsBehaviour = &controls.RequireComponent<SoldierControlsBehaviour>();
    // The controls must know their agent before input arrives: without it they drop each tap and
    // drag.
    _soldierControlsBehaviour->SetAgent(*_environment, agent);
    _soldierControlsBehaviour->clicked.SetBound({this, &Self::OnSoldierClicked}, true);
    _soldierControlsBehaviour->dragged.SetBound({this, &Self::OnSoldierDragStart}, true);
    _soldierControlsBehaviour->released.SetBound({this, &Self::OnDragReleased}, true);
    statusModule = agent.GetModule<StatusModule>();
    if (statusModule) {
        statusModule->statusAdded.SetBound({this, &Self::StatusAddedHandler}, true);
        statusModule->statusEnded.SetBound({this, &Self::StatusEndedHandler}, true);
    }
    if (abilityModel) {
        abilityModel->manaUpdated.Unbind({this, &Self::ManaUpdatedHandler});
        abilityModel->manaUpdated.Bind({this, &Self::ManaUpdatedHandler});
    }
    feedbackModule = agent.GetModule<FeedbackModule>();
    archetypeModule = agent.GetModule<Quillon::ArchetypeModule>();
    auto* tutorialElement = controls.GetComponent<TutorialElementView>();
    // Files the controls under the soldier's config id, so that a tutorial step can find the
    // element of this soldier.
    if (tutorialElement && soldierAgent && soldierAgent->soldierConfig && tutorialModel) {
        const uint32_t soldierId = soldierAgent->soldierConfig->id;
        tutorialElement->SetRef(soldierId);
        tutorialModel->soldierIdToManualAbilityTutorialView.Set(soldierId, tutorialElement);
    }
}

void SoldierControlsView::UnbindAll()
{
    if (ordersModel) {
        ordersModel->manualAbilityCandidatesChanged.Unbind({this, &Self::ManualAbilityCandidatesChangedHandler});
        ordersModel->candidatesChanged.Unbind({this, &Self::ManualAbilityCandidatesChangedHandler});
        ordersModel->manualAbilityCompleted.Unbind({this, &Self::ManualAbilityCompletedHandler});
        ordersModel->mainAgentChanged.Unbind({this, &Self::OnMainAgentChanged});
        ordersModel->soldierSwapped.Unbind({this, &Self::SoldierSwappedHandler});
    }
    if (abilityModel) {
        abilityModel->autoModeChanged.Unbind({this, &Self::OnAutoModeChanged});
        abilityModel->abilityTriggered.Unbind({this, &Self::OnAbilityTriggered});
        abilityModel->stateChanged.Unbind({this, &Self::OnAbilityStateChanged});
        abilityModel->manaUpdated.Unbind({this, &Self::ManaUpdatedHandler});
    }
    if (battleSoldiersModel) {
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnSoldierAgentRemoved});
    }
    // The modules and the controls are set only for a blue agent, so for others these tests skip
    // the rest.
    if (abilityModule) {
        abilityModule->abilityCooldownEnded.Unbind({this, &Self::AbilityCooldownEndedHandler});
    }
    if (statusModule) {
        statusModule->statusAdded.Unbind({this, &Self::StatusAddedHandler});
        statusModule->statusEnded.Unbind({this, &Self::StatusEndedHandler});
    }
    if (_soldierControlsBehaviour) {
        _soldierControlsBehaviour->clicked.Unbind({this, &Self::OnSoldierClicked});
        _soldierControlsBehaviour->dragged.Unbind({this, &Self::OnSoldierDragStart});
        _soldierControlsBehaviour->released.Unbind({this, &Self::OnDragReleased});
    }
}

void SoldierControlsView::OnCustomDestroy()
{
    // Unbound first, so that the commands and destructions below cannot call back into a view that
    // is half taken down.
    UnbindAll();
    // Done at once, without the DELAY_DESTROY wait of an ordinary cleanup.
    DestroyCandidates();
    // A view that goes mid-drag still ends the move it started, with its soldier.
    EndMoveProcess();
    abilityModule = nullptr;
    statusModule = nullptr;
    feedbackModule = nullptr;
    archetypeModule = nullptr;
    // With this cleared, a TakeCoverLater that is still waiting has no spot left to take.
    currentCover = nullptr;
    soldierAgent = nullptr;
    AbstractSoldierView::OnCustomDestroy();
}

void SoldierControlsView::OnUpdate()
{
    // The soldier's trees go on while the world stands still for its ability; a running world ticks them itself.
    const bool isStill = battleModel && battleModel->IsPaused();
    // The pause flag alone is not enough: OnAbilityTriggered can raise it while the world is still
    // running, and the trees would then be ticked twice in a frame.
    if (!isAbilityPauseMode || !isStill || !_agent || !_environment) {
        return;
    }
    if (const Ref<Quillon::BehaviourModule> behaviour = _agent->GetModule<Quillon::BehaviourModule>()) {
        behaviour->Update(*_environment);
    }
}

// Targeting

void SoldierControlsView::ManualAbilityCandidatesChangedHandler(Quillon::AgentSet* candidates)
{
    if (!_soldierControlsBehaviour) {
        return;
    }
    // An empty offer is the end of a targeting: the soldier takes input again.
    if (!candidates || candidates->Count() == 0) {
        _soldierControlsBehaviour->EnableSelection();
        return;
    }
    // The soldier whose ability is looking for a target keeps its input; the others lose theirs,
    // so that a tap on them does not start a cast or a drag of their own.
    if (!ordersModel || ordersModel->manualAbilityOrigin != _agent) {
        _soldierControlsBehaviour->DisableSelection();
    }
}

void SoldierControlsView::ManualAbilityCompletedHandler(bool)
{
    if (_soldierControlsBehaviour) {
        // Hint and input are restored together, whether the ability was carried out or dropped:
        // the argument is not looked at.
        _soldierControlsBehaviour->HideTapToCancel();
        _soldierControlsBehaviour->EnableSelection();
    }
}

void SoldierControlsView::OnMainAgentChanged(std::string_view, uint32_t)
{
    // A change of the main agent also ends a targeting, so it takes the same way out.
    ManualAbilityCompletedHandler(true);
}

void SoldierControlsView::SoldierSwappedHandler(Agent& agent, SmartObject& spot)
{
    // The signal is shared by the views of the whole squad, and only the one whose agent is named
    // moves its soldier.
    if (_agent && agent.id == _agent->id) {
        MoveSoldier(&spot);
    }
}

// Casting

void SoldierControlsView::OnSoldierClicked(SoldierAgent& soldier)
{
    // A tap that arrives during a drag belongs to the drag and must not cast.
    if (!_soldierControlsBehaviour || _soldierControlsBehaviour->IsValidDragging || !soldierAgent ||
        soldier.Id() != soldierAgent->Id()) {
        return;
    }
    // A guided step that points at this soldier's cast goes on with the tap.
    const TutorialInfoConfig* step =
        tutorialModel && tutorialModel->IsTutorialRunning() ? tutorialModel->CurrentInfo() : nullptr;
    auto* element = _soldierControlsBehaviour->Owner().GetComponent<TutorialElementView>();
    AbstractButton* button = element ? Cast<AbstractButton>(element->targetButton()) : nullptr;
    // The step moves on even if the cast below is then refused, because this comes before the
    // checks on ability and state.
    if (step && button && element->key() == step->inputName) {
        button->onClick.Raise(-1);
    }
    const SoldierConfig* config = soldier.soldierConfig.Get();
    // A tap casts only from the idle state, so it cannot interrupt another cast or a move in
    // progress.
    if (!abilityModel || abilityModel->State() != BattleActionState::NONE || !config ||
        config->abilityConfigs.empty()) {
        return;
    }
    Execute(TriggerAbilityCommand(config->abilityConfigs.front(), soldierAgent));
}

void SoldierControlsView::OnAutoModeChanged(bool isAuto, bool)
{
    const bool isReady =
        abilityModule && abilityModule->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::COOLDOWN_ENDED;
    // Turning auto mode on has to start an ability that is already waiting, since its cooldown
    // will not end a second time. With the autocast timer running, the cast is already on its way.
    // isReady implies an ability module, and IsBlue an agent.
    if (isAuto && IsBlue() && isReady && !abilityModule->AutocastDelayTimerRunning() && soldierAgent) {
        const SoldierConfig* config = soldierAgent->soldierConfig.Get();
        if (config && !config->abilityConfigs.empty()) {
            const std::string btName = config->abilityConfigs.front()->BtName();
            // The mana is taken first, and the ability is queued only if that worked. With too
            // little mana nothing is queued.
            if (abilityModel->TryConsumeMana(_agent->teamName, _agent->id)) {
                abilityModule->WaitForQueue(btName);
            }
        }
    }
    // Back in manual mode a ready ability needs its icon here, because AbilityCooldownEndedHandler
    // sets none while auto mode is on.
    if (!isAuto && IsBlue() && isReady) {
        if (const Ability* active = abilityModule->GetAbilityByMode(AbilityMode::ACTIVE); active && active->config) {
            SetCastButtonIcon(*active->config);
        }
    }
    // Whatever the ability's state, so that the button never keeps the look of the other mode.
    UpdateAbilityCastButton();
}

void SoldierControlsView::OnAbilityTriggered(const AbilityConfig&)
{
    // Set whichever soldier's ability it was; OnAbilityStateChanged puts the flag right at the
    // next change of state.
    isAbilityPauseMode = true;
}

void SoldierControlsView::OnAbilityStateChanged(BattleActionState state)
{
    if (!_soldierControlsBehaviour) {
        return;
    }
    const Ref<SoldierAgent> selected = battleSoldiersModel ? battleSoldiersModel->CurrentSoldier() : nullptr;
    // If soldier A is selected and being moved, the view of B gets true here and loses its input,
    // while the view of A gets false and keeps it. With nobody selected, no view is blocked.
    const bool isOtherMoving = state == BattleActionState::MOVE && selected && selected != soldierAgent;
    if (isOtherMoving) {
        _soldierControlsBehaviour->DisableSelection();
        isAbilityPauseMode = false;
        return;
    }
    _soldierControlsBehaviour->EnableSelection();
    // Any state but ABILITY ends the ticking in OnUpdate.
    isAbilityPauseMode = state == BattleActionState::ABILITY;
}

void SoldierControlsView::AbilityCooldownEndedHandler(AbilityModule& module, const AbilityConfig& config)
{
    // In auto mode there is nothing to tap, so the icon is left alone. The button below is
    // refreshed in both modes.
    if (config.mode == AbilityMode::ACTIVE && abilityModel && !abilityModel->IsAutoMode()) {
        SetCastButtonIcon(config);
    }
    UpdateAbilityCastButton();
    const Ref<Agent> owner = module.owner.Lock();
    if (owner && owner->teamName == TeamHelper::BLUE && abilityModel) {
        // The test passed along picks agents whose active ability is ready; one without an ability
        // module counts as not ready.
        abilityModel->CheckIfManaNeeded([](Agent& agent) {
            const auto abilities = agent.GetModule<AbilityModule>();
            return abilities && abilities->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::COOLDOWN_ENDED;
        });
    }
}

void SoldierControlsView::SetCastButtonIcon(const AbilityConfig& config)
{
    // Only a blue agent's view has this module, so for others the call does nothing.
    if (!feedbackModule) {
        return;
    }
    const Ref<Engine::Sprite> icon =
        Assets().Load<Engine::Sprite>(config.spritePath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    feedbackModule->SetAbilityIcon(config, icon);
}

void SoldierControlsView::StatusAddedHandler(StatusModule&, StatusKind, float)
{
    UpdateAbilityCastButton();
}

void SoldierControlsView::StatusEndedHandler(StatusModule&, StatusKind)
{
    UpdateAbilityCastButton();
}

void SoldierControlsView::ManaUpdatedHandler(bool, std::string_view team)
{
    // The enemy's mana has no bearing on the player's buttons.
    if (team == TeamHelper::BLUE) {
        UpdateAbilityCastButton();
    }
}

void SoldierControlsView::UpdateAbilityCastButton()
{
    // Cooldown, status, mana, mode and moves all end here. The command gets only the soldier, so
    // the callers need not say what changed.
    if (soldierAgent) {
        Execute(UpdateAbilityCastButtonCommand{.soldierAgent = soldierAgent});
    }
}

// Moving

void SoldierControlsView::OnSoldierAgentRemoved(SoldierAgent& soldier)
{
    if (soldierAgent && soldier.Id() == soldierAgent->Id() && IsBlue()) {
        // Frees the spot of a soldier that is gone, so that it no longer counts as used. The
        // returned spot is not needed.
        CeaseSpot();
    }
}

void SoldierControlsView::OnSoldierDragStart(SoldierAgent& soldier, Vector3)
{
    // Old markers waiting for their cleanup also refuse the drag: the pending routine would
    // otherwise destroy the markers of the new one.
    if (!SoldierAgentExtension::CanBeForceMove(&soldier) || isDestroyingSpotCandidate || _movingSoldier) {
        return;
    }
    if (tutorialModel && tutorialModel->IsDragTutorialRunning()) {
        Dispatch(StartDraggingTutorialSoldierCommand());
    }
    // Set before the command goes out. It is the mark by which EndMoveProcess later sends exactly
    // one matching stop.
    _movingSoldier = &soldier;
    Execute(StartMoveProcessCommand(&soldier));
    StartMoveFlow();
}

void SoldierControlsView::StartMoveFlow()
{
    if (!tacticalDeployModel) {
        return;
    }
    const GridConfig* grid = nullptr;
    const Handle<GridsConfigModel> grids = GetModel<GridsConfigModel>();
    // Without a grid config the markers still appear, only without a bonus.
    if (grids && battleModel && battleModel->CurrentConfig()) {
        grid = grids->idToGridConfig.GetOr(battleModel->CurrentConfig()->gridId, nullptr).Get();
    }
    // The points are filed by their slot, which is their place in the order of line, then row.
    const std::vector<Ref<SmartObject>>* spots = tacticalDeployModel->deploymentGridData.Find(TeamHelper::BLUE);
    if (!spots) {
        return;
    }
    // Empty entries are skipped but still counted, so the slot numbers hold: with entry 1 empty,
    // entries 0 and 2 become MoveSpot0 and MoveSpot2.
    for (int slot = 0; slot < static_cast<int>(spots->size()); slot++) {
        if (const Ref<SmartObject>& spot = spots->at(slot)) {
            AddCandidate(slot, spot, grid);
        }
    }
}

// Decides which template a marker gets. The soldier's own spot counts as used, and so does one
// held by somebody who cannot be moved. A spot held by a movable comrade counts as free, because a
// drop there swaps the two.
bool SoldierControlsView::IsSpotUsed(const SmartObject& spot) const
{
    for (const Ref<Agent>& user : spot.AgentsUsing()) {
        if (user == _agent) {
            return true;
        }
        const Ref<SoldierAgent> soldier =
            battleSoldiersModel ? battleSoldiersModel->GetSoldierAgent(user->id) : nullptr;
        if (!SoldierAgentExtension::CanBeForceMove(soldier.Get())) {
            return true;
        }
    }
    return false;
}

void SoldierControlsView::AddCandidate(int slotIndex, const Ref<SmartObject>& spot, const GridConfig* grid)
{
    const Ref<Engine::Template>& original = IsSpotUsed(*spot) ? _usedSpotTemplate : _freeSpotTemplate;
    SceneObject& marker = Instantiate(*original, spot->Position(), Quaternion());
    // Named by its slot, so that a play can find the spot to drop on.
    marker.SetName(fmt::format("MoveSpot{}", slotIndex));
    // The point may sit on a child that is still inactive. A template without one gives no
    // candidate, and its marker is removed again.
    auto* point = marker.GetComponentInChildren<MovePointBehaviour>(Inactive::INCLUDE);
    if (!point) {
        marker.Destroy();
        return;
    }
    point->SetSoldierSpot(spot);

    // Without a grid the id is empty, and the lookup is skipped.
    const std::string bonusId = grid ? grid->GetBonusIdBySlotIndex(TeamHelper::BLUE, slotIndex) : "";
    const Handle<GridsConfigModel> grids = GetModel<GridsConfigModel>();
    if (const BonusConfig* bonus = grids && !bonusId.empty() ? grids->idToBonus.Find(bonusId) : nullptr) {
        std::string text;
        // The stat is matched in capitals, so its spelling in the config may use either case. If
        // the name or its description is not found, the text stays empty and the marker hides its
        // label.
        const std::optional<StatType> stat = TryParseEnum<StatType>(Unicode::ToUpper(bonus->stat));
        const StatDescripton* description =
            stat && soldiersConfigModel ? soldiersConfigModel->statDescriptionsById.Find(static_cast<int>(*stat))
                                        : nullptr;
        if (description) {
            text = LocalizationKey(description->shortNameKey).ToUpper();
        }
        point->SetBonusData(*bonus, text);
    }
    // Filed under the object that carries the point, not the marker's root, because OnDragReleased
    // looks up the object that the pointer hit.
    _candidates.Set(&point->CoverSceneObject(), point);
    point->SetAgents(*_environment, *_agent, soldiersCanvas.Get());
    const bool isTutorialTarget = tutorialModel && tutorialModel->IsDragTutorialRunning();
    // With dragTargetGridIndex at 4, MoveSpot4 stays open and the others are locked. The lock
    // cannot be undone, but the markers last only for this drag.
    if (isTutorialTarget && slotIndex != tutorialModel->dragTargetGridIndex) {
        point->ToggleLocked();
    }
}

void SoldierControlsView::OnDragReleased(SoldierAgent& soldier, const Engine::PointerEvent& pointer)
{
    if (_candidates.Size() > 0) {
        // A release over empty ground has no hit object, and one over something else is not in the
        // map. Both count as no choice.
        IBattleCoverPoint* const* found =
            pointer.hit.object ? _candidates.Find(Handle<SceneObject>(pointer.hit.object)) : nullptr;
        if (found && !(*found)->IsLocked()) {
            (*found)->SetSelected(true);
            OnDestinationSelected(soldier, **found);
        } else {
            // The soldier stays where it is and keeps its spot, since nothing has been ceased yet.
            ResetMoveFlow();
        }
    }
    // A refused drag has started no move; one that was let start ends here in any case.
    EndMoveProcess();
    // Comes last, because found points into the map and the chosen point belongs to a marker. The
    // routine from ResetMoveFlow then finds nothing left to destroy and only lowers its flag.
    DestroyCandidates();
}

void SoldierControlsView::OnDestinationSelected(SoldierAgent& soldier, IBattleCoverPoint& point)
{
    // Fetched before MoveSoldier, which ceases again and drops the result; the spot that was left
    // would then be lost for the swap.
    const Ref<SmartObject> left = CeaseSpot();
    // Copied, so that the spot outlasts the marker it came from.
    const Ref<SmartObject> spot = point.SoldierSpot();
    ResetMoveFlow();
    // A soldier that died during the drag has given up its spot but is not sent anywhere.
    if (soldier.IsAlive() && spot) {
        MoveSoldier(spot);
        for (const Ref<Agent>& user : spot->AgentsUsing()) {
            // If A leaves slot 2 for slot 5, where B stands, this sends B to slot 2, and the view
            // of B carries it out in SoldierSwappedHandler. A itself takes slot 5 only after
            // DELAY_COVER. With no known spot to give back, there is no swap.
            if (user != _agent && user->jobName == JobHelper::SOLDIER && left && ordersModel) {
                ordersModel->soldierSwapped.Execute(*user, *left);
                // One comrade gets the old spot. Stopping here also avoids walking on through a
                // list that the swap may have changed.
                break;
            }
        }
    }
    UpdateAbilityCastButton();
}

// Frees the spot the soldier holds and returns it, or returns null if none can be named. In the
// fallback below nothing is freed; the result only tells where the soldier stands.
Ref<SmartObject> SoldierControlsView::CeaseSpot()
{
    const Ref<Quillon::SmartObjectModule> objects = _agent ? _agent->GetModule<Quillon::SmartObjectModule>() : nullptr;
    if (!objects) {
        return nullptr;
    }
    Ref<SmartObject> current = objects->GetCurrentSmartObject(COVER_LAYER);
    if (!current) {
        current = objects->GetCurrentSmartObject(OUT_OF_COVER_LAYER);
    }
    if (current) {
        objects->Cease(current);
        return current;
    }
    // Nothing held: the spot left is the grid's point nearest to the soldier.
    const SceneObject* body = soldierAgent ? soldierAgent->Actor() : nullptr;
    if (!body || !tacticalDeployModel) {
        return nullptr;
    }
    const Vector3 position = body->transform.Position();
    Ref<SmartObject> nearest;
    float nearestDistance = 0;
    // Goes over the spots of each team on file. Squared lengths are enough to compare: spots 3 and
    // 4 units away give 9 and 16, and the first wins. Of two equally near, the one met first
    // stays.
    for (const auto& [team, spots] : tacticalDeployModel->deploymentGridData) {
        for (const Ref<SmartObject>& spot : spots) {
            const float distance = spot ? Math::LengthSquared(spot->Position() - position) : 0;
            // An empty entry has distance 0 and would win without the test on spot.
            if (spot && (!nearest || distance < nearestDistance)) {
                nearest = spot;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

// Sends the soldier to a spot and has it take cover there later. The spot must not be null; the
// callers check it or pass a reference.
void SoldierControlsView::MoveSoldier(const Ref<SmartObject>& spot)
{
    if (!soldierAgent) {
        return;
    }
    // For a swapped soldier this is what frees the old spot. For a dragged one it has already been
    // done, and nothing is held any more.
    CeaseSpot();
    Execute(MoveToPositionCommand(spot->Position(), soldierAgent));
    // Stored before the routine starts, because TakeCoverLater reads it only after its wait.
    currentCover = spot;
    StartRoutine(TakeCoverLater());
    UpdateAbilityCastButton();
}

Task<> SoldierControlsView::TakeCoverLater()
{
    co_await WaitSeconds(DELAY_COVER);
    if (tutorialModel && tutorialModel->IsDragTutorialRunning()) {
        Dispatch(FinishTutorialDragCommand());
    }
    // Looked up after the wait and not before, since agent and spot can be gone by then. After two
    // quick moves, the spot used is the one set last.
    const Ref<Quillon::SmartObjectModule> objects = _agent ? _agent->GetModule<Quillon::SmartObjectModule>() : nullptr;
    if (objects && currentCover) {
        objects->Use(currentCover);
    }
}

void SoldierControlsView::ResetMoveFlow()
{
    EndMoveProcess();
    // An inactive owner may not run the routine, and the flag would then stay up and refuse later
    // drags. So neither is started.
    if (Owner().IsActiveInHierarchy()) {
        isDestroyingSpotCandidate = true;
        StartRoutine(DestroyCandidatesLater());
    }
}

void SoldierControlsView::EndMoveProcess()
{
    // Emptied in the same step in which it is read, so a second call, as on a release over a
    // marker, sends no second stop.
    if (const Ref<SoldierAgent> soldier = std::exchange(_movingSoldier, nullptr)) {
        Execute(StopMoveProcessCommand{.soldierAgent = soldier});
    }
}

Task<> SoldierControlsView::DestroyCandidatesLater()
{
    co_await WaitSeconds(DELAY_DESTROY);
    DestroyCandidates();
    // Lowered only after the markers are gone; from here on a new drag is accepted.
    isDestroyingSpotCandidate = false;
}

void SoldierControlsView::DestroyCandidates()
{
    for (const Handle<SceneObject>& marker : _candidates.Keys()) {
        if (marker) {
            // The spot templates may carry their point below their root.
            SceneObject* root = marker.Get();
            // The climb stops at the marker's own root only because AddCandidate creates markers
            // without a parent. Under a common parent, that parent would be destroyed with
            // everything in it.
            while (root->Parent()) {
                root = root->Parent();
            }
            root->Destroy();
        }
    }
    // The map holds bare pointers to the points, so it is emptied together with the markers.
    _candidates.Clear();
}

} // namespace Halberd
