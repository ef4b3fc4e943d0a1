/*
 * Runs the arrival of a wave as a chain of counted events. OnStart counts the living enemies and
 * triggers their intros; each intro that ends or is cut short by death lowers the count, and at 0
 * IntroEnd removes the ropes, watches the enemies' tags and starts the deployer. AgentDeadOrIdle
 * then counts the enemies sent to cover that are done, and the last one starts the shooting delay,
 * whose end completes the state. A give-up completes it at any point and leads to the closing
 * states. The handlers must be bound before the trigger or the deployer that fires them, and
 * OnDispose lets go of those that are left.
 */
#include "game/battle/states/EndTransitionBattleState.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeRule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Timer.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/deploy/BattleDeployService.h"
#include "game/battle/services/soldiers/LiveBattleHelper.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/TagListening.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace Halberd {
namespace {

using Quillon::AnimationModule;
using Quillon::ArchetypeModule;

/// The priority of the first main rule whose condition names the text, or 0.
int RulePriority(const ArchetypeModule& archetype, std::string_view text)
{
    // A plain text search in rule order: the first rule that contains the text decides, even if a
    // later one has a higher priority. A rule that names "DEPLOY_TANK" also contains "DEPLOY".
    for (const Ref<Quillon::ArchetypeRule>& rule : archetype.GetParangon()->rules) {
        if (rule->rawRule.find(text) != std::string::npos) {
            return rule->priority;
        }
    }
    return 0;
}

} // namespace

void EndTransitionBattleState::Initialize()
{
    soldiersConfigModel = GetModel<SoldiersConfigModel>();
    battleDeployService = GetTesselService<BattleDeployService>();
    battleCinematicService = GetTesselService<BattleCinematicService>();
    constantModel = GetModel<ConstantsConfigModel>();
    ABattleState::Initialize();
}

void EndTransitionBattleState::OnEnvironmentAdded(int layerId)
{
    ABattleState::OnEnvironmentAdded(layerId);
    // The timer belongs to one world, so one made for an earlier world is disposed of before the
    // new one is made.
    if (timer) {
        timer->Dispose();
    }
    const float delay = constantModel->constantsById.At(ConstantsIdHelper::WAVE_TRANSITION_SHOOTING_DELAY);
    timer = New<Quillon::Timer>(TIMER_NAME, delay, false, environment);
}

void EndTransitionBattleState::OnBind()
{
    // The timer is made with the world and not on entry to the state, so its listener is bound
    // here and cleared in OnUnbind.
    if (timer) {
        timer->stopped.Bind({this, &EndTransitionBattleState::OnTransitionDurationElapsed});
    }
    battleModel->gaveUp.Bind({this, &EndTransitionBattleState::OnBattleGaveUp});
}

void EndTransitionBattleState::OnUnbind()
{
    if (timer) {
        timer->CleanUp();
    }
    battleModel->gaveUp.Unbind({this, &EndTransitionBattleState::OnBattleGaveUp});
}

void EndTransitionBattleState::OnStart()
{
    // The player may give up while the battle is paused between waves, where no state listens: the battle ends here.
    if (battleModel->giveUp) {
        OnBattleGaveUp();
        return;
    }
    // Only the living play their intro: a dying soldier in the list would take a living one's turn, and the count of
    // intros would never reach 0.
    BattleSoldiersModel::Soldiers living;
    for (const Ref<SoldierAgent>& soldier : battleSoldiersModel->RedTeam()) {
        if (soldier->IsAlive()) {
            living.push_back(soldier);
        }
    }
    // Set in full before the first PlayIntro, which may call IntroEnd at once for a soldier
    // without an animation or a body. With three living soldiers, one of them such a case, the
    // count goes from 3 to 2 and waits for the other two.
    numberOfSoldierPlayingIntro = static_cast<int>(living.size());
    if (numberOfSoldierPlayingIntro == 0) {
        // The count goes from 0 to -1, which is not above 0, so IntroEnd carries straight on to
        // the deployment.
        IntroEnd(nullptr);
        return;
    }
    for (const Ref<SoldierAgent>& soldier : living) {
        PlayIntro(*soldier);
    }
}

BattleTransition EndTransitionBattleState::GetTransition()
{
    // The give-up is tested first, so it wins even if the shooting delay has elapsed as well.
    if (hasGaveUp) {
        return BattleTransition::Sibling<LastTutoBattleState>();
    }
    return BattleTransition::Sibling<BattleRunningBattleState>();
}

void EndTransitionBattleState::OnDispose()
{
    // Those still listed have not reported the end of their intro. The loop walks a copy, so a
    // change to the list cannot disturb it.
    for (const Handle<AnimationModule>& animation : std::vector(_playingIntro)) {
        if (animation) {
            UnbindIntro(*animation);
        }
    }
    _playingIntro.clear();
    for (const Handle<ArchetypeModule>& archetype : std::vector(_deploying)) {
        if (!archetype) {
            continue;
        }
        // A soldier stays listed after it has been counted, so its handlers may be gone already;
        // UnbindDeployment allows for that.
        UnbindDeployment(*archetype);
    }
    _deploying.clear();
    // A boss that has not started to deploy must not launch its cinematic after this state has
    // ended.
    bossEntryWatch->Stop();
    for (const Handle<Engine::SceneObject>& rope : ropes) {
        if (rope) {
            rope->Destroy();
        }
    }
    ropes.clear();
    hasGaveUp = false;
    maxTransitionTimeElapsed = false;
    numberOfSoldierPlayingIntro = 0;
    numberOfRedSoldierIdles = 0;
}

void EndTransitionBattleState::PlayIntro(SoldierAgent& soldier)
{
    const Ref<AnimationModule> animation = soldier.GetModule<AnimationModule>();
    Engine::SceneObject* body = soldier.Actor();
    if (!animation || !body) {
        // Nothing can play it, so nothing will report its end.
        IntroEnd(nullptr);
        return;
    }
    // The three handlers are bound and the module is listed before the trigger below. IntroEnd
    // ignores a module that is not listed, so an intro that ended before that would leave the
    // count above 0.
    animation->BindAnimationChanged(AnimatorHelper::UNIT_INTRO_FULL_NAME,
                                    {this, &EndTransitionBattleState::OnIntroStarted});
    animation->BindAnimationStateEnded(AnimatorHelper::UNIT_INTRO_FULL_NAME,
                                       {this, &EndTransitionBattleState::OnIntroEnded});
    // A soldier killed during its intro may never report the intro's end; its death animation
    // counts in its place.
    animation->BindAnimationChanged(AnimatorHelper::UNIT_DEATH_FULL_NAME,
                                    {this, &EndTransitionBattleState::OnIntroCanceled});
    _playingIntro.emplace_back(animation);
    animation->Trigger(AnimatorHelper::TRIGGER_INTRO);

    if (const Ref<Quillon::LocomotionModule> locomotion = soldier.GetModule<Quillon::LocomotionModule>()) {
        locomotion->LookAt(body->transform.Right());
    }
    if (const Ref<Template> rope = Resources::Load<Template>(ConfigHelper::ROPE_TEMPLATE_PATH)) {
        // The rope hangs from the soldier's body, at its origin and with its rotation. The list
        // keeps handles, tested before each Destroy, since a rope may be gone before the list is
        // cleared.
        Engine::SceneObject& made = Engine::Instantiate(*rope, body);
        made.transform.SetLocalPosition({});
        made.transform.SetRotation(body->transform.Rotation());
        ropes.emplace_back(&made);
    }
}

void EndTransitionBattleState::OnIntroStarted(AnimationModule& /*animation*/, int /*layer*/,
                                              const std::string& /*state*/)
{
    // Each intro that starts sends this for the whole arriving side, not just for its own soldier.
    // The blue team is included on the first wave alone.
    const TeamEnum arriving = battleModel->IsFirstWave() ? TeamEnum::ALL : TeamEnum::RED;
    Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = true, .impact = arriving});
}

void EndTransitionBattleState::OnIntroEnded(AnimationModule& animation, int /*layer*/, const std::string& /*state*/)
{
    IntroEnd(&animation);
}

void EndTransitionBattleState::OnIntroCanceled(AnimationModule& animation, int /*layer*/, const std::string& /*state*/)
{
    IntroEnd(&animation);
}

void EndTransitionBattleState::UnbindIntro(AnimationModule& animation)
{
    // A listener is matched by its object and method, so equal ones are built here instead of
    // being stored in PlayIntro. Each is looked up before it is unbound.
    const AnimationModule::StateListener started{this, &EndTransitionBattleState::OnIntroStarted};
    const AnimationModule::StateListener ended{this, &EndTransitionBattleState::OnIntroEnded};
    const AnimationModule::StateListener canceled{this, &EndTransitionBattleState::OnIntroCanceled};
    if (animation.HasAnimationChanged(AnimatorHelper::UNIT_INTRO_FULL_NAME, started)) {
        animation.UnbindAnimationChanged(AnimatorHelper::UNIT_INTRO_FULL_NAME, started);
    }
    if (animation.HasAnimationStateEnded(AnimatorHelper::UNIT_INTRO_FULL_NAME, ended)) {
        animation.UnbindAnimationStateEnded(AnimatorHelper::UNIT_INTRO_FULL_NAME, ended);
    }
    if (animation.HasAnimationChanged(AnimatorHelper::UNIT_DEATH_FULL_NAME, canceled)) {
        animation.UnbindAnimationChanged(AnimatorHelper::UNIT_DEATH_FULL_NAME, canceled);
    }
}

void EndTransitionBattleState::IntroEnd(AnimationModule* animation)
{
    // Null stands for a soldier that could play nothing, or for no soldier at all: there is no
    // entry to look up, and the count is lowered directly.
    if (animation) {
        // A soldier whose intro has already been counted, by its end or by its death, counts no more.
        const auto playing = std::ranges::find(_playingIntro, Handle<AnimationModule>(animation));
        if (playing == _playingIntro.end()) {
            return;
        }
        // Taken off the list first, so a second report from the same soldier, such as a death just
        // after its intro, ends at the return above.
        _playingIntro.erase(playing);
        UnbindIntro(*animation);
    }
    // With three soldiers, two intros that end and one death take the count from 3 to 2, 1 and 0;
    // only the call that reaches 0 goes on to the deployment.
    --numberOfSoldierPlayingIntro;
    if (numberOfSoldierPlayingIntro > 0) {
        return;
    }
    for (const Handle<Engine::SceneObject>& rope : ropes) {
        if (rope) {
            rope->Destroy();
        }
    }
    ropes.clear();
    // Without enemies no tag will ever lead to AgentDeadOrIdle, so the delay has to be started
    // here or the state would not complete.
    if (battleSoldiersModel->RedCount() == 0) {
        StartShootingDelay();
    }

    const std::optional<BattleHelper::BossEntry> boss =
        BattleHelper::TryGetBossEntryCinematic(*battleSoldiersModel, *soldiersConfigModel, *battleModel);
    const bool isLaterWave = !battleModel->IsFirstWave();
    // The tags are bound before the deployer starts, because it tags the soldiers at once and a
    // boss's "DEPLOY" would be missed.
    if (isLaterWave) {
        for (const Ref<SoldierAgent>& soldier : battleSoldiersModel->RedTeam()) {
            WatchDeployment(*soldier, boss && boss->agentId == soldier->Id());
        }
    }
    battleDeployService->StartDeployerSupervisor();
    // Comes after the start of the deployer, since it takes back the "DEPLOY" tag that the
    // deployer gives.
    if (isLaterWave) {
        DropOutrankedDeployments();
    }
}

void EndTransitionBattleState::WatchDeployment(SoldierAgent& soldier, bool isBoss)
{
    const Ref<ArchetypeModule> archetype = soldier.GetModule<ArchetypeModule>();
    // Without an archetype module there are no tags to listen to, so such a soldier is not
    // followed.
    if (!archetype) {
        return;
    }
    if (isBoss) {
        bossEntryWatch->Watch(*archetype, battleCinematicService);
    }
    // Four ways for a deployment to end: idle, killed, or the loss of either deploying tag. Each
    // leads to AgentDeadOrIdle, which drops all four handlers, so the signals that follow the
    // first do not count the soldier again.
    archetype->BindTagAdded(TagHelper::IDLE, {this, &EndTransitionBattleState::OnAgentIdle});
    archetype->BindTagAdded(TagHelper::KILLED, {this, &EndTransitionBattleState::OnAgentDie});
    archetype->BindTagRemoved(TagHelper::DEPLOYING, {this, &EndTransitionBattleState::OnDeployInterupt});
    archetype->BindTagRemoved(TagHelper::DEPLOYING_TANK, {this, &EndTransitionBattleState::OnDeployTankInterupt});
    _deploying.emplace_back(archetype);
    // A soldier already killed would not get the tag anew, so its handler would wait in vain.
    if (archetype->HasTag(TagHelper::KILLED)) {
        AgentDeadOrIdle(*archetype);
    }
}

void EndTransitionBattleState::DropOutrankedDeployments()
{
    for (const Ref<SoldierAgent>& soldier : battleSoldiersModel->RedTeam()) {
        const Ref<ArchetypeModule> archetype = soldier->GetModule<ArchetypeModule>();
        const Ref<StatusModule> statuses = soldier->GetModule<StatusModule>();
        if (!archetype || !statuses) {
            continue;
        }
        const int deployPriority = RulePriority(*archetype, TagHelper::DEPLOY);
        for (const StatusKind kind : statuses->Statuses().Keys()) {
            // The comparison is strict. If the deployment's rule has priority 40, a status whose
            // rule has 60 cancels it, while one with 40 lets it go on. A status that no rule names
            // has priority 0.
            if (RulePriority(*archetype, EnumName(kind)) > deployPriority) {
                archetype->RemoveTag(TagHelper::DEPLOY);
                AgentDeadOrIdle(*archetype);
                // One such status is enough. Going on could call AgentDeadOrIdle again for the
                // same soldier, and that method does not itself check for a soldier counted
                // before.
                break;
            }
        }
    }
}

void EndTransitionBattleState::AgentDeadOrIdle(ArchetypeModule& archetype)
{
    // Comes before the test of the battle's state, so the handlers go even when the signal arrives
    // too late to be counted.
    UnbindDeployment(archetype);
    if (battleModel->BattleState() != BattleStateType::END_TRANSITION) {
        return;
    }
    // Soldiers that the deployer did not send to cover are left out of the count, since the total
    // below does not include them.
    if (archetype.owner && battleDeployService->soldierIdGoingToCover().contains(archetype.owner->id)) {
        ++numberOfRedSoldierIdles;
    }
    // With four enemies sent to cover, the fourth to be idle or dead starts the delay. With none
    // sent, 0 >= 0 holds and the first call starts it.
    if (numberOfRedSoldierIdles >= battleDeployService->numberOfSoldierGoingToCover()) {
        StartShootingDelay();
        numberOfRedSoldierIdles = 0;
    }
}

void EndTransitionBattleState::OnDeployInterupt(ArchetypeModule& archetype)
{
    // A soldier on foot whose deployment is cut short has to be brought out of its run before it
    // is counted. A tank's interruption skips these steps and goes straight to AgentDeadOrIdle.
    const Handle<Quillon::Agent> agent = archetype.owner;
    if (!agent) {
        return;
    }
    if (const Ref<TargetModule> target = agent->GetModule<TargetModule>()) {
        target->SetTargetAgent(nullptr);
    }
    const Ref<SoldierAnimationModule> soldierAnimation = agent->GetModule<SoldierAnimationModule>();
    if (soldierAnimation) {
        soldierAnimation->StopSoldier();
    }
    if (const Ref<AnimationModule> animation = agent->GetModule<AnimationModule>()) {
        animation->SetBool(AnimatorHelper::BOOL_POSE_SPRINT, false);
        animation->Trigger(AnimatorHelper::BOOL_EXIT_SPRINT);
        animation->Trigger(AnimatorHelper::TRIGGER_ROOT_SYNC);
        if (soldierAnimation) {
            soldierAnimation->SetWantStraf(true);
        }
        // The standing state is played directly on the base layer, in addition to the triggers
        // above.
        if (Engine::Animator* animator = animation->GetAnimator(0)) {
            animator->Play(AnimatorHelper::UNIT_STAND, 0);
        }
    }

    // A soldier stopped off the navigation mesh is put at its cover.
    const Ref<Quillon::NavigationModule> navigation = agent->GetModule<Quillon::NavigationModule>();
    const Ref<Quillon::BlackboardModule> blackboard = agent->GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::SmartObject> cover =
        blackboard ? blackboard->data->Get<Quillon::SmartObject>(BlackboardHelper::DEPLOY_COVER, nullptr) : nullptr;
    // Each part is needed for the move: a navigation module that reports no area, a cover with an
    // actor, and an actor of the soldier's own. If one is missing, the soldier stays where it
    // stopped.
    if (navigation && !navigation->CurrentNavArea() && cover && cover->actor && agent->actor) {
        const Vector3 position = cover->Position();
        if (Engine::SceneObject* body = agent->actor->sceneObject.Get()) {
            body->transform.SetPosition(position);
        }
        // The scene body and the AI actor each hold a position, so both are set to keep them in
        // agreement.
        agent->actor->position = position;
        if (const Ref<Quillon::SmartObjectModule> smartObjects = agent->GetModule<Quillon::SmartObjectModule>()) {
            smartObjects->Use(cover);
        }
    }
    // An interrupted soldier counts like one that arrived; otherwise the wave would wait for it
    // without end.
    AgentDeadOrIdle(archetype);
}

void EndTransitionBattleState::UnbindDeployment(ArchetypeModule& archetype)
{
    // Called when a soldier is counted and again from OnDispose, so any of the four handlers may
    // already be gone.
    UnbindTagAddedIfBound(archetype, TagHelper::IDLE, {this, &EndTransitionBattleState::OnAgentIdle});
    UnbindTagAddedIfBound(archetype, TagHelper::KILLED, {this, &EndTransitionBattleState::OnAgentDie});
    UnbindTagRemovedIfBound(archetype, TagHelper::DEPLOYING, {this, &EndTransitionBattleState::OnDeployInterupt});
    UnbindTagRemovedIfBound(archetype, TagHelper::DEPLOYING_TANK,
                            {this, &EndTransitionBattleState::OnDeployTankInterupt});
}

void EndTransitionBattleState::StartShootingDelay()
{
    // A delay that is already running is not started again, so soldiers that become idle later do
    // not prolong it.
    if (timer && !timer->IsRunning()) {
        timer->Start();
    }
}

void EndTransitionBattleState::OnBattleGaveUp()
{
    // The result is stored before the state completes, because CleanBattleState later reads it to
    // end the battle.
    battleModel->SetBattleWon(false);
    hasGaveUp = true;
}

} // namespace Halberd
