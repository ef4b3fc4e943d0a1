/*
 * Puts soldiers together module by module on a flat navmesh and runs one action node at a time for
 * them. Build wraps the node in a fresh tree, Restart enrols an agent and walks the tree once, and
 * Update walks it again. These calls share the members node and tree, so Build has to come first.
 * A parameter that is not a float goes in between Build and Restart, since Start runs the two
 * without a gap.
 */
#include "support/game/CoverBattleTest.h"

#include "ai/nodes/trees/StructureNodes.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/locomotion/Gps.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/modules/Body.h"
#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/trees/CompositeNodes.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/animation/AnimationDataTypes.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/ai/SampleNavmeshes.h"
#include "support/engine/TestContent.h"

namespace Testing {

namespace {

// The name of a clip follows the '#': Clip("Soldier_Death") loads
// "Animations/Soldier/ManStd_ANY_2H#Soldier_Death".
constexpr char CLIPS[] = "Animations/Soldier/ManStd_ANY_2H#";
constexpr float ARENA_SIZE = 20;
constexpr float SOLDIER_RADIUS = 0.25f;

Ref<AnimationClip> Clip(std::string_view name)
{
    return Resources::Require<AnimationClip>(CLIPS + std::string(name));
}

/// Rows of floor, with the last row at z = 0.
std::vector<std::string_view> ArenaRows()
{
    // Static because the returned views point into it and must stay valid after the call. All 20
    // rows are views of this one string of 20 dots.
    static const std::string row(static_cast<std::size_t>(ARENA_SIZE), '.');
    return std::vector<std::string_view>(static_cast<std::size_t>(ARENA_SIZE), row);
}

} // namespace

CoverBattleTest::CoverBattleTest()
{
    RegisterAnimationDataTypes(Global<TypeRegistry>());
    MountGameContent();
    _arena = MakeSquareNavmesh(ArenaRows());
    _arena->CacheInformation();
    world->AddNavigationSupport(_arena);
    // The base fixture may already have the job, and the check keeps it from being added a second
    // time.
    if (!world->HasJob(JobHelper::SOLDIER)) {
        world->AddJob(New<Quillon::Job>(JobHelper::SOLDIER));
    }
}

// The name must be in the sample configuration and the team in the world. All modules are attached
// before the agent enters the world; its navigation support, team and job come after that.
Ref<Quillon::Agent> CoverBattleTest::SpawnCoverSoldier(std::string_view name, std::string_view team, Vector3 position)
{
    const Ref<SoldierConfig> soldier = config.soldiers->soldiersById.At(config.Soldier(name).id);
    const auto progression = New<SoldierProgression>(*soldier);
    progression->selectedWeaponId = config.items->GetWeaponId(*soldier, 1);

    const Ref<Quillon::Agent> agent = MakeAgent(std::string(name), position);
    SceneObject& body = *agent->actor->sceneObject;
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(Resources::Require<AnimatorController>("Animations/Soldier/Soldier"));
    animator.applyRootMotion = true;
    const auto collection = New<Quillon::AnimationCollection>();
    collection->animatorWrappers.push_back({.listenChangedStates = true,
                                            .animator = &animator,
                                            .hasPose = true,
                                            .poses = {{"Stand", true, "Pose_Stand"},
                                                      {"Crouch", false, "Pose_Crouch"},
                                                      {"Walk", false, "Pose_Strafing"},
                                                      {"Fast_Walk", false, "Pose_FastWalk"},
                                                      {"Run", false, "Pose_Run"},
                                                      {"Slow_Run", false, "Pose_SlowRun"},
                                                      {"Sprint", false, "Sprint"}}});
    agent->actor->animationCollection = collection;

    const auto shape = New<Quillon::Body>();
    shape->boundingSphereRadius = SOLDIER_RADIUS;
    agent->AddModule(New<Quillon::BodyModule>(position, Math::IDENTITY, shape));
    const auto engine = New<Quillon::Engine>();
    engine->maxSpeed = 4.0f;
    agent->AddModule(New<Quillon::LocomotionModule>(engine));
    const auto navigation = New<Quillon::NavigationModule>(New<Quillon::Gps>());
    agent->AddModule(navigation);
    agent->AddModule(New<Quillon::AnimationModule>(collection));
    const auto blackboard = New<Quillon::BlackboardModule>();
    blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, soldier);
    agent->AddModule(blackboard);
    agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
    agent->AddModule(New<HealthModule>(100.0f));
    agent->AddModule(New<TargetModule>());
    agent->AddModule(New<Quillon::SmartObjectModule>(New<Quillon::SmartObjectInteractor>()));
    const auto weapon = New<WeaponModule>(soldier->idToWeapons.At(progression->selectedWeaponId));
    agent->AddModule(weapon);
    const auto animation = New<SoldierAnimationModule>(SoldierAnimationModule::Clips{Clip("Soldier_Death")},
                                                       SoldierAnimationModule::Clips{Clip("Soldier_Dead")});
    animation->SetupGraphDistance(
        Resources::Require<AnimatorOverwriterAsset>("Animations/Soldier/Overrides/ManStd_ANY_2H")
            ->graphCheckerDistance);
    agent->AddModule(animation);

    world->AddAgent(agent);
    navigation->DefineNavigationSupport(_arena);
    world->GetTeamByName(team)->Add(*agent);
    world->GetJobByName(JobHelper::SOLDIER)->Apply(*agent);
    // No method here lifts this blocker again, so a test that wants shots has to do it.
    weapon->UpdateShootBlockers(true, WeaponModule::DEPLOY_OR_TRANSITION);
    RunFrames(2);
    return agent;
}

// Both components sit on one object, and two frames pass before the finder is handed out. The
// reference is good only while that object lives.
OptimalCoverFinderPostAgentCreationController& CoverBattleTest::StartCoverFinder()
{
    SceneObject& supervisor = SceneObject::Create("CoverFinder");
    supervisor.AddComponent<Quillon::AgentController>().agentKey = "CoverFinder";
    auto& finder = supervisor.AddComponent<OptimalCoverFinderPostAgentCreationController>();
    RunFrames(2);
    return finder;
}

void CoverBattleTest::WalkUntilStopped(const Quillon::Agent& soldier)
{
    const Ref<SoldierAnimationModule> animation = soldier.GetModule<SoldierAnimationModule>();
    // Gives a walk just ordered time to leave the stopped state; without these frames the loop
    // could end before the first step.
    RunFrames(2);
    // At 0.02 s a frame, 3000 frames are the minute promised in the header. Reaching the limit
    // gives no sign, so a caller must check for itself that the soldier arrived.
    for (int frame = 0; frame < 3000 && !animation->animatorIsInStoppedState(); ++frame) {
        RunFrames(1);
    }
}

Quillon::BehaviourState CoverBattleTest::Start(const Ref<Quillon::ActionBehaviourNode>& actionNode,
                                               Quillon::Agent& agent, const std::vector<float>& parameters)
{
    Build(actionNode, parameters);
    return Restart(agent);
}

void CoverBattleTest::SetParameter(int index, Quillon::SymbolType type,
                                   const std::function<void(Quillon::DataContainer&)>& set)
{
    Quillon::SymbolList& symbols = node->dataProxy->parameters;
    // Grows the list only when needed: after Build with one float, index 2 takes the size from 1
    // to 3 and leaves slot 1 an empty reference.
    if (Count(symbols) <= index) {
        symbols.resize(static_cast<std::size_t>(index) + 1);
    }
    // The prefix q keeps the name apart from the p names that Build makes. The callback must store
    // its value under this name, "q2" for index 2, or the symbol has no value behind it.
    symbols[static_cast<std::size_t>(index)] =
        New<Quillon::Symbol>("q" + std::to_string(index), Quillon::SymbolSource::NODE, type);
    set(node->dataProxy->internalData);
}

void CoverBattleTest::Build(const Ref<Quillon::ActionBehaviourNode>& actionNode, const std::vector<float>& parameters)
{
    node = actionNode;
    tree = New<Quillon::BehaviourTree>();
    tree->SetRoot(New<Quillon::SequenceBehaviourNode>());
    tree->Root()->AddChild(node);
    // When the node succeeds, the sequence goes on to the pause instead of ending there.
    tree->Root()->AddChild(New<Quillon::PauseEvaluationActionNode>());
    // A node may arrive with parameters of its own, and p0 must land at index 0.
    node->dataProxy->parameters.clear();
    // The values {1.5, 4} give the symbols p0 and p1, with 1.5 and 4 stored under those names in
    // the node's data.
    for (int index = 0; index < Count(parameters); ++index) {
        const std::string name = "p" + std::to_string(index);
        node->dataProxy->parameters.push_back(
            New<Quillon::Symbol>(name, Quillon::SymbolSource::NODE, Quillon::SymbolType::FLOAT));
        node->dataProxy->internalData.Set<float>(name, parameters[static_cast<std::size_t>(index)]);
    }
    node->dataProxy->outputs = {
        New<Quillon::Symbol>("cover", Quillon::SymbolSource::NODE, Quillon::SymbolType::SMART_OBJECT)};
}

Quillon::BehaviourState CoverBattleTest::Restart(Quillon::Agent& agent)
{
    // Coming from Start, the tree has not met the agent yet, and the stop still runs. The node's
    // data is not cleared here, so an output of the run before may still be there to read.
    tree->StopBehaviourTree(agent);
    tree->InitializeAgent(agent);
    return Update(agent);
}

Quillon::BehaviourState CoverBattleTest::Update(Quillon::Agent& agent)
{
    tree->Update(agent);
    // The state is the node's, not the tree's, so it can be read after the sequence has moved on
    // to the pause.
    return node->State();
}

Ref<Quillon::SmartObject> CoverBattleTest::Output() const
{
    return node->dataProxy->internalData.Get<Quillon::SmartObject>("cover");
}

std::string CoverBattleTest::Pose(const Quillon::Agent& soldier)
{
    // Needs an agent with an AnimationModule, as SpawnCoverSoldier makes.
    return soldier.GetModule<Quillon::AnimationModule>()->GetCurrentPoseName(0);
}

} // namespace Testing
