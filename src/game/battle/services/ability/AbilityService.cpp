/*
 * Handles the player's commands to his soldiers and the freeze that follows a hand-made cast. A
 * cast passes the button rules, spends mana and is queued in the soldier's AbilityModule; when
 * that module reports its channel, the battle is paused and a routine resumes it later. A drag
 * runs from StartMoveProcessCommand, through MoveToPositionCommand if the soldier is dropped on a
 * spot, to StopMoveProcessCommand, which undoes what the start changed. Both paths share the pause
 * service and the ability state in AbilityModel, so a pause taken here has to be matched by one
 * resume.
 */
#include "game/battle/services/ability/AbilityService.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "framework/core/Routiner.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/services/CancelAbilityCommand.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/battle/services/soldiers/LiveBattleHelper.h"
#include "game/battle/services/soldiers/SoldierAgentExtension.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char TIME_STOP_ENTER[] = "Ev_TimeStopEnter";
constexpr char TIME_STOP_EXIT[] = "Ev_TimeStopExit";
constexpr char TIME_SLOW_ENTER[] = "Ev_TimeSlowEnter";
constexpr char TIME_SLOW_EXIT[] = "Ev_TimeSlowExit";

/// The half second that the action camera adds before the battle resumes.
constexpr float ACTION_CAMERA_RESUME_DELAY =
    AbilityService::ACTIVE_CAM_PAUSE_DELAY - AbilityService::ABILITY_CAST_PAUSE_DELAY;

// Does nothing for a soldier without an animation module.
void SetAnimationSpeed(const SoldierAgent& soldier, float speed)
{
    if (const auto animation = soldier.GetModule<Quillon::AnimationModule>()) {
        animation->SetAnimationSpeed(speed);
    }
}

// Looks at the state that layer 0 of the first animator is in now. Without a module or an animator
// the soldier counts as standing.
bool IsCrouching(const SoldierAgent& soldier)
{
    const auto animation = soldier.GetModule<Quillon::AnimationModule>();
    const Engine::Animator* animator = animation ? animation->GetAnimator(0) : nullptr;
    return animator && animator->GetCurrentState(0).fullPathHash == SoldierAnimationModule::CROUCH_HASH;
}

} // namespace

// Takes the models that are at hand from the start. Those that come with the tessel are fetched in
// OnTesselReady, so the handlers that use them depend on that call having run.
AbilityService::AbilityService()
{
    BindCommand(&AbilityService::OnTriggerAbilityCommand);
    BindCommand(&AbilityService::OnStartMoveProcessCommand);
    BindCommand(&AbilityService::OnSelectMovePositionCommand);
    BindCommand(&AbilityService::OnStopMoveProcessCommand);
    BindCommand(&AbilityService::OnSwitchAutoModeCommand);
    BindCommand(&AbilityService::OnUpdateTargetMovePositionCommand);
    BindCommand(&AbilityService::OnCancelAbilityCommand);
    BindCommand(&AbilityService::OnUpdateAbilityCastButtonCommand);
    _abilityModel = GetModel<AbilityModel>();
    _soldiersModel = GetModel<BattleSoldiersModel>();
    _soldiersModel->agentAdded.Bind({this, &AbilityService::OnAgentAdded});
    _soldiersModel->agentRemoved.Bind({this, &AbilityService::OnAgentRemoved});
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &AbilityService::OnTesselReady});
}

void AbilityService::OnTesselReady()
{
    _pauseService = GetTesselService<BattlePauseService>();
    _tutorialModel = GetModel<TutorialModel>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _sessionModel = GetTesselModel<PlayerSessionModel>(this);
    _battleModel->battleStateChanged.SetBound({this, &AbilityService::OnBattleStateChanged}, true);
}

// The handle is locked first, because the battle model may already be gone when the service is
// reset.
void AbilityService::OnReset()
{
    if (const Ref<BattleModel> battle = _battleModel.Lock()) {
        battle->battleStateChanged.Unbind({this, &AbilityService::OnBattleStateChanged});
    }
}

// Decides whether the button is seen: manual mode, a soldier of the blue team, and an active
// ability whose cooldown has ended. Mana plays no part here, so a ready soldier keeps a visible
// but disabled button while the player has none.
bool AbilityService::ShouldDisplayAbilityCastButton(const SoldierAgent& soldier) const
{
    const auto abilities = soldier.GetModule<AbilityModule>();
    return !_abilityModel->IsAutoMode() && soldier.IsBlueMember() && abilities &&
           abilities->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::COOLDOWN_ENDED;
}

// Decides whether the visible button can be pressed: the statuses allow a cast, no forced move is
// under way, and there is at least 1 mana. A soldier lacking either module can't cast.
bool AbilityService::ShouldEnableAbilityCastButton(const SoldierAgent& soldier) const
{
    const auto statuses = soldier.GetModule<StatusModule>();
    const auto archetype = soldier.GetModule<Quillon::ArchetypeModule>();
    return statuses && statuses->CanCastAbility() && archetype && !archetype->HasTag(TagHelper::FORCED_MOVE) &&
           _abilityModel->playerMana >= 1;
}

// Works out both rules afresh at the time of the call. Nothing here watches mana or statuses, so
// whoever changes them has to ask for an update, for instance with UpdateAbilityCastButtonCommand.
void AbilityService::UpdateAbilityCastButton(const SoldierAgent& soldier) const
{
    const auto feedback = soldier.GetModule<FeedbackModule>();
    if (!feedback) {
        return;
    }
    feedback->EnableAbility(ShouldEnableAbilityCastButton(soldier));
    feedback->ShowAbility(ShouldDisplayAbilityCastButton(soldier));
}

void AbilityService::OnTriggerAbilityCommand(const TriggerAbilityCommand& command)
{
    const Ref<SoldierAgent>& soldier = command.soldierAgent;
    // The button's rules are checked again, since the command may arrive after the state that the
    // button showed has changed.
    if (!soldier || !command.ability || !ShouldDisplayAbilityCastButton(*soldier) ||
        !ShouldEnableAbilityCastButton(*soldier)) {
        return;
    }
    const std::string btName = command.ability->BtName();
    if (_abilityModel->TryConsumeMana(soldier->TeamName(), soldier->Id())) {
        // The display rule above has already found the AbilityModule, so it is used without
        // another check.
        soldier->GetModule<AbilityModule>()->WaitForQueue(btName);
        // The model is given the test for agents that could use mana now: those whose active
        // ability has ended its cooldown.
        _abilityModel->CheckIfManaNeeded([](Quillon::Agent& agent) {
            const auto abilities = agent.GetModule<AbilityModule>();
            return abilities && abilities->GetAbilityState(AbilityMode::ACTIVE) == AbilityState::COOLDOWN_ENDED;
        });
    }
    // Comes after the mana is spent and the ability queued, as both feed the rules of the button.
    UpdateAbilityCastButton(*soldier);
    _abilityModel->UpdateAbilityState(BattleActionState::ABILITY);
    _abilityModel->NotifyAbilityTriggered(*command.ability);
}

// Listens to the soldier's channels from the moment he joins the model; OnAgentRemoved takes the
// listener off again. Agents without abilities are passed over.
void AbilityService::OnAgentAdded(SoldierAgent& soldier)
{
    if (const auto abilities = soldier.GetModule<AbilityModule>()) {
        abilities->abilityChannelStarted.SetBound({this, &AbilityService::OnAbilityChannelStarted}, true);
    }
}

void AbilityService::OnAgentRemoved(SoldierAgent& soldier)
{
    if (const auto abilities = soldier.GetModule<AbilityModule>()) {
        abilities->abilityChannelStarted.Unbind({this, &AbilityService::OnAbilityChannelStarted});
    }
}

void AbilityService::OnBattleStateChanged(BattleStateType state)
{
    // When the last wave ends the time scale goes back to 1, whatever speed the player had chosen.
    // Between waves the chosen speed stays.
    if (state == BattleStateType::END_WAVE && _battleModel->IsOver()) {
        _pauseService->ChangeTimeScale(1);
    }
    // A time stop still pending belongs to the battle that is being cleaned away, with its pause sources.
    if (state == BattleStateType::CLEAN || state == BattleStateType::OUT_OF_BATTLE) {
        // The routine is stopped without ResumeBattle, unlike in ReleaseTimeStop, as there is no
        // running battle left to resume.
        Routiner().Stop(battleResumeRoutine);
        battleResumeRoutine = nullptr;
    }
}

// Freezes the battle for a cast that the player made by hand. Casts in automatic mode, and those
// of the other team, go on without a stop.
void AbilityService::OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig&)
{
    const Ref<Quillon::Agent> caster = module.owner.Lock();
    if (_abilityModel->IsAutoMode() || !caster || caster->teamName != TeamHelper::BLUE) {
        return;
    }
    // The new pause is taken before ReleaseTimeStop gives back the old one. With a second channel
    // during a freeze the sources go from one to two and back to one, so the battle doesn't run
    // for a moment in between.
    _pauseService->PauseBattle(0);
    const bool actionCamera = BattleHelper::IsActionCamActive(*_sessionModel, *_abilityModel, *_soldiersModel);
    if (!actionCamera) {
        SendUiEvent(TIME_STOP_ENTER);
    }
    // The caster plays on while the world stands still.
    if (const auto animation = caster->GetModule<Quillon::AnimationModule>()) {
        animation->EnableAllAnimators();
    }
    ReleaseTimeStop();
    // The freeze now lasts its full time from this channel on, also when an earlier one was cut
    // short.
    battleResumeRoutine = Routiner().Start(actionCamera ? ResumeAfterActionCamera() : ResumeAfterTimeStop());
}

// Ends a pending time stop early. Stopping the routine alone would leave its pause in place for
// good, because the matching ResumeBattle stands at the routine's end.
void AbilityService::ReleaseTimeStop()
{
    if (!battleResumeRoutine) {
        return;
    }
    _pauseService->ResumeBattle();
    Routiner().Stop(battleResumeRoutine);
    battleResumeRoutine = nullptr;
}

// The ability state returns after 1.5 seconds and the battle after another 0.5, which is 2.0 less
// 1.5. No UI event is sent at the end, since none was sent at the start.
Task<> AbilityService::ResumeAfterActionCamera()
{
    co_await WaitSeconds(ABILITY_CAST_PAUSE_DELAY);
    _abilityModel->UpdateAbilityState(BattleActionState::NONE);
    co_await WaitSeconds(ACTION_CAMERA_RESUME_DELAY);
    // Cleared before resuming: from here on ReleaseTimeStop finds nothing pending, so this pause
    // is not given back twice.
    battleResumeRoutine = nullptr;
    _pauseService->ResumeBattle();
}

// Without the action camera the ability state returns at the start of the freeze, and the battle
// 1.5 seconds later. The exit event pairs with the enter event that OnAbilityChannelStarted sent.
Task<> AbilityService::ResumeAfterTimeStop()
{
    _abilityModel->UpdateAbilityState(BattleActionState::NONE);
    co_await WaitSeconds(ABILITY_CAST_PAUSE_DELAY);
    battleResumeRoutine = nullptr;
    _pauseService->ResumeBattle();
    SendUiEvent(TIME_STOP_EXIT);
}

// Sets up a drag: marks the soldier, stands him up, and stills the others and the battle. Each of
// these is put back in OnStopMoveProcessCommand, so a change added here needs its counterpart
// there.
void AbilityService::OnStartMoveProcessCommand(const StartMoveProcessCommand& command)
{
    const Ref<SoldierAgent>& soldier = command.soldierAgent;
    // CanBeForceMove decides before anything has changed, so a refused drag leaves nothing to
    // undo.
    if (!soldier || !SoldierAgentExtension::CanBeForceMove(soldier.Get())) {
        return;
    }
    soldier->GetModule<FeedbackModule>()->SelectSoldier(true);
    // Has to be read before the pose is switched, or the crouch would be lost. One flag serves all
    // soldiers, which holds as long as one drag runs at a time.
    wasCrouchedBeforeMove = IsCrouching(*soldier);
    if (wasCrouchedBeforeMove) {
        soldier->GetModule<Quillon::AnimationModule>()->SwitchPose(STAND);
        // The rise is played at three times the normal speed, so he is quickly on his feet.
        SetAnimationSpeed(*soldier, AGENT_STAND_ANIMATION_SPEED);
    }
    SetOtherSoldiersAnimated(soldier.Get(), false);
    _pauseService->PauseBattle(0);
    SendUiEvent(TIME_SLOW_ENTER);
    SetOtherSoldiersCollidable(soldier.Get(), false);
    _abilityModel->UpdateAbilityState(BattleActionState::MOVE);
}

// The soldier was dropped on a spot. This sets the move going but does not lift the pause; that is
// left to OnStopMoveProcessCommand.
void AbilityService::OnSelectMovePositionCommand(const MoveToPositionCommand& command)
{
    SetOtherSoldiersAnimated(command.soldierAgent.Get(), true);
    const Ref<SoldierAgent>& soldier = command.soldierAgent;
    if (!soldier) {
        return;
    }
    // The destination is written before the tag goes on, so whatever reacts to the tag already
    // finds it.
    soldier->GetModule<Quillon::BlackboardModule>()->data->Set<Vector3>(BlackboardHelper::DESTINATION,
                                                                        command.movePosition);
    // The soldier's own behaviour runs the move; the tag's removal ends it.
    const auto archetype = soldier->GetModule<Quillon::ArchetypeModule>();
    archetype->AddTag(TagHelper::FORCED_MOVE);
    const Quillon::ArchetypeModule::TagListener listener{this, &AbilityService::OnForcedMoveTagRemoved};
    // If he gets another spot while the tag is still on, the listener of the first move is still
    // bound. A second binding would run OnForcedMoveTagRemoved twice for one move.
    if (!archetype->HasTagRemovedBinding(TagHelper::FORCED_MOVE, listener)) {
        archetype->BindTagRemoved(TagHelper::FORCED_MOVE, listener);
    }
    SetAnimationSpeed(*soldier, AGENT_MOVE_ANIMATION_SPEED);
}

// Ends the drag whether or not a spot was chosen. A move that was ordered goes on by itself, held
// by the FORCED_MOVE tag, which is not touched here.
void AbilityService::OnStopMoveProcessCommand(const StopMoveProcessCommand& command)
{
    SetOtherSoldiersAnimated(command.soldierAgent.Get(), true);
    const Ref<SoldierAgent>& soldier = command.soldierAgent;
    if (!soldier) {
        return;
    }
    _pauseService->ResumeBattle();
    // Brings back the speed that the player had chosen, so a battle at double speed doesn't go on
    // at the normal one.
    _pauseService->ChangeTimeScale(_soldiersModel->CurrentSpeedFactor());
    SendUiEvent(TIME_SLOW_EXIT);
    if (const auto feedback = soldier->GetModule<FeedbackModule>()) {
        feedback->SelectSoldier(false);
    }
    if (_tutorialModel->IsDragTutorialRunning()) {
        Dispatch(CancelDraggingTutorialSoldierCommand());
    }
    SetAnimationSpeed(*soldier, DEFAULT_ANIMATION_SPEED);
    // He crouches again only if OnStartMoveProcessCommand had made him stand up; a soldier who
    // stood before keeps standing.
    if (wasCrouchedBeforeMove) {
        soldier->GetModule<Quillon::AnimationModule>()->SwitchPose(CROUCH);
    }
    SetOtherSoldiersCollidable(soldier.Get(), true);
    _abilityModel->UpdateAbilityState(BattleActionState::NONE);
}

// Runs when a forced move is over, however the tag was lost.
void AbilityService::OnForcedMoveTagRemoved(Quillon::ArchetypeModule& archetype)
{
    // The listener serves one move and is bound again by the next, so it goes before the early
    // returns below.
    archetype.UnbindTagRemoved(TagHelper::FORCED_MOVE, {this, &AbilityService::OnForcedMoveTagRemoved});
    const Ref<Quillon::Agent> agent = archetype.owner.Lock();
    if (!agent) {
        LiveLogger::LogWarning(std::string(TagHelper::FORCED_MOVE) + " tag is removed on a dead soldier");
        return;
    }
    // The tag module knows just the general agent, so the soldier is looked up by its id. An agent
    // that the model doesn't know is logged and left alone.
    const Ref<SoldierAgent> soldier = _soldiersModel->GetSoldierAgent(agent->id);
    if (!soldier) {
        const std::string message =
            fmt::format("{0} tag is removed on an invalid agent {1}", TagHelper::FORCED_MOVE, agent->Name());
        LiveLogger::LogError(message, ArgumentError("Invalid agent"));
        return;
    }
    SetAnimationSpeed(*soldier, DEFAULT_ANIMATION_SPEED);
    // The tag kept the cast button disabled, so the button has to be worked out again now that it
    // is gone.
    UpdateAbilityCastButton(*soldier);
}

void AbilityService::OnSwitchAutoModeCommand(const SwitchAutoModeCommand& command)
{
    _abilityModel->SetAutoMode(command.isAutoMode, command.isForced);
}

void AbilityService::OnUpdateTargetMovePositionCommand(const UpdateTargetMovePositionCommand& command)
{
    _abilityModel->UpdateTargetPosition(command.targetPosition);
}

void AbilityService::OnUpdateAbilityCastButtonCommand(const UpdateAbilityCastButtonCommand& command)
{
    if (command.soldierAgent) {
        UpdateAbilityCastButton(*command.soldierAgent);
    }
}

void AbilityService::OnCancelAbilityCommand(const CancelAbilityCommand&)
{
    _abilityModel->UpdateAbilityState(BattleActionState::NONE);
}

// Starts or stills the animators of the living soldiers except the given one. With null nobody is
// excepted, so a stop command without a soldier still wakes everyone.
void AbilityService::SetOtherSoldiersAnimated(const SoldierAgent* soldier, bool isAnimated) const
{
    for (const Ref<SoldierAgent>& other : _soldiersModel->AliveSoldierAgents()) {
        const auto animation = other->GetModule<Quillon::AnimationModule>();
        if (other.Get() == soldier || !animation) {
            continue;
        }
        if (isAnimated) {
            animation->EnableAllAnimators();
        } else {
            animation->DisableAllAnimators();
        }
    }
}

// Switches the capsules of the living soldiers except the given one. A soldier without an actor or
// a capsule is passed over.
void AbilityService::SetOtherSoldiersCollidable(const SoldierAgent* soldier, bool isCollidable) const
{
    for (const Ref<SoldierAgent>& other : _soldiersModel->AliveSoldierAgents()) {
        SceneObject* actor = other->Actor();
        if (other.Get() == soldier || !actor) {
            continue;
        }
        // Inactive children are searched too, so a capsule on a hidden part of the soldier is also
        // switched.
        if (auto* capsule = actor->GetComponentInChildren<Engine::CapsuleCollider>(Engine::Inactive::INCLUDE)) {
            capsule->SetEnabled(isCollidable);
        }
    }
}

void AbilityService::SendUiEvent(const char* eventName)
{
    Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = true});
}

} // namespace Halberd
