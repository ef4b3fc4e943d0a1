/*
 * Builds log texts about one agent from its scene object, animator and modules. GetName and
 * LogRunningBTNames also work for an agent without a body, while the two longer reports read the
 * scene object directly and need one that exists.
 */
#include "ai/runtime/agents/AgentExtension.h"

#include "ai/foundation/debug/AnimatorExtension.h"
#include "ai/foundation/graph/Graph.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "base/log/CallStack.h"
#include "base/text/Strings.h"
#include "engine/animation/animator/Animator.h"

namespace Quillon::AgentExtension {

namespace {

// Indices into the animator's layers, which have to follow the layout of its controller.
constexpr int STANCE_LAYER = 0;
constexpr int RELOAD_LAYER = 1;
constexpr int SHOOTING_LAYERS[] = {4, 5};

std::string PositionLine(const Agent& agent)
{
    return "\tPosition " + Math::ToText(agent.actor->sceneObject->transform.Position()) + "\n";
}

std::string LogAnimator(const Agent& agent, int layer, const std::vector<std::string_view>& parameters)
{
    const Animator* animator = agent.actor->sceneObject->GetComponentInChildren<Animator>();
    return AnimatorExtension::LogAnimator(animator, layer, parameters);
}

} // namespace

std::string GetName(const Agent* agent)
{
    if (!agent) {
        return "Null";
    }
    // Read afresh, because Name() keeps its first text. An agent named before it got the body
    // "Guard" shows as " Id: 7 Name: Null (Guard)".
    const std::string objectName = agent->HasBody() ? agent->actor->sceneObject->Name() : "no scene object";
    return agent->Name() + " (" + objectName + ")";
}

std::string LogRunningBTNames(const Agent& agent)
{
    std::string text = "Running BT Names on agent " + agent.Name() + ".";
    text += " (" + GetName(&agent) + ")";
    // Running trees A and B add " A B" before the full stop. Without the module nothing is added.
    if (const Ref<BehaviourModule> behaviour = agent.GetModule<BehaviourModule>()) {
        for (const std::string& name : behaviour->GetRunningBTNames()) {
            text += " " + name;
        }
    }
    return text + ".";
}

std::string LogMoveInfo(Agent& agent)
{
    // The tags below come from the parangon, so an agent without one gets a short line instead.
    // Past this point it also needs a locomotion and a behaviour module, as both are used
    // directly.
    const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>();
    if (!archetype || !archetype->GetParangon()) {
        return agent.Name() + " has no ArchetypeModule/Parangon yet.";
    }
    const std::vector<std::string_view> stance = {"Turn180",       "Turn90R",       "Turn90L",     "Turn45R",
                                                  "Turn45L",       "Turn",          "Pose_Crouch", "Pose_Stand",
                                                  "Pose_Strafing", "Pose_FastWalk", "Pose_Run",    "Pose_SlowRun"};
    std::string text = PositionLine(agent);
    text += "\tPath " + GraphNodeExtension::LogGraph(agent.GetModule<LocomotionModule>()->CurrentPath());
    text += "\n\tAnimator " + LogAnimator(agent, STANCE_LAYER, stance);
    text += "\n\tTags " + Strings::Join(archetype->GetParangon()->tagCloud, ",");
    text += "\n\tBTs " + agent.GetModule<BehaviourModule>()->Print(agent);
    return text;
}

std::string LogWeaponInfo(const Agent& agent)
{
    std::string text = PositionLine(agent);
    text += "\tAnimator_Reload " + LogAnimator(agent, RELOAD_LAYER, {"Reload", "Force_Reload"});
    for (const int layer : SHOOTING_LAYERS) {
        text += "\n\tAnimator_Reload " +
                LogAnimator(agent, layer, {"Shooting", "ShootTrigger", "ShotBreak", "Pose_Crouch", "Pose_Stand"});
    }
    // The stack is that of the present call, and so shows which code asked for the report.
    return text + "\n\tStack " + CurrentCallStack();
}

} // namespace Quillon::AgentExtension
