/*
 * Turns tree parameters into requests to the camera models and to an agent's locomotion. The
 * ignore, move, shake and blended look nodes hand over their request and complete in the same
 * call, without waiting for its effect and even when their own check fails. LookAtActionNode does
 * wait: Start binds a listener and asks for the turn, the listener sets a flag, and Complete polls
 * it.
 */
#include "game/battle/nodes/art/CameraNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "base/math/Curve.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;
using Vantor::GameAccessor;

/// Takes the camera model on first use and keeps it.
CameraModel& FindCameraModel(Handle<CameraModel>& cached)
{
    // The move and shake nodes empty their handle in OnDispose, so a later use looks the model up
    // again.
    if (!cached) {
        cached = GameAccessor::GetModel<CameraModel>();
    }
    return *cached;
}

} // namespace

bool AddIgnoredAgentsToCameraActionNode::Complete()
{
    const Quillon::AgentList agents = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& agent : agents) {
        // Virtual, so the removing node shares this loop and its check and changes only what is
        // done to each agent.
        ApplyAction(*agent);
    }
    return true;
}

void AddIgnoredAgentsToCameraActionNode::ApplyAction(Quillon::Agent& agent)
{
    GameAccessor::GetModel<CameraIgnoreAgentModel>()->AddIgnoreAgent(agent.id);
}

void RemoveIgnoredAgentsToCameraActionNode::ApplyAction(Quillon::Agent& agent)
{
    GameAccessor::GetModel<CameraIgnoreAgentModel>()->RemoveIgnoredAgent(agent.id);
}

bool MoveCameraActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return true;
    }
    CameraMoveConfig move;
    // One of the two targets is filled in and the other keeps its default.
    if (HasParameter<Quillon::Agent>(0)) {
        move.targetAgent = Parameter<Quillon::Agent>(0).Get();
    } else {
        move.targetPosition = Parameter<Vector3>(0);
    }
    move.offsetPosition = Parameter<Vector3>(1);
    move.offsetLookAt = Parameter<Vector3>(2);
    move.lerpInDuration = Parameter<float>(3);
    move.lerpInCurve = Parameter<Curve>(4);
    move.stayDuration = Parameter<float>(5);
    move.lerpOutDuration = Parameter<float>(6);
    move.lerpOutCurve = Parameter<Curve>(7);
    FindCameraModel(_cameraModel).AddCameraMoveConfig(std::move(move));
    return true;
}

bool ShakeCameraActionNode::Complete()
{
    // With an invalid running agent no shake is added, yet the node still reports completion.
    if (!RequireValidAgent(WarnOn::LOGGER)) {
        return true;
    }
    CameraShakeConfig shake{
        .intensity = Parameter<float>(0),
        .duration = Parameter<float>(1),
        .loopCount = Parameter<int>(2),
    };
    FindCameraModel(_cameraModel).AddCameraShakeConfig(shake);
    return true;
}

bool StartBlendedLookAtActionNode::Complete()
{
    // Interrupt and Terminate pass true to undo this, so the setting outlasts the node's own
    // completion.
    SetBlendedLookat(false);
    return true;
}

void LookAtActionNode::Start()
{
    const Ref<Quillon::Agent> turning = TargetOrSelf(0);
    if (!IsCurrentAgentValid() || HasFailed() || !turning) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return;
    }
    // The two maps have different keys. If agent A runs the node to turn agent B, this entry under
    // A holds B's id, and the completion flag is kept under B.
    _currentAgentToTargetAgent.Current() = turning->id;
    const Ref<Quillon::LocomotionModule> locomotion = GetModuleFromAgent<Quillon::LocomotionModule>(turning.Get());
    if (!locomotion) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return;
    }
    const Quillon::LocomotionModule::Listener listener{this, &LookAtActionNode::OnLookAtComplete};
    // A listener still bound means that an earlier turn of this agent is pending, so its flag is
    // left alone. Otherwise the flag is cleared before binding and before LookAt, so that a
    // completion raised during that call would not be overwritten.
    if (!locomotion->lookedAt.HasCallback(listener)) {
        _agentIdToLookAtComplete.For(*turning) = false;
        locomotion->lookedAt.Bind(listener);
    }
    if (HasParameter<Quillon::Agent>(1)) {
        locomotion->LookAt(*Parameter<Quillon::Agent>(1));
    } else if (HasParameter<Quillon::SmartObject>(1)) {
        locomotion->LookAt(Parameter<Quillon::SmartObject>(1)->Position());
    } else if (HasParameter<Vector3>(1)) {
        locomotion->LookAt(Parameter<Vector3>(1));
    }
}

bool LookAtActionNode::Complete()
{
    // A missing entry counts as a turn that has not finished.
    return _agentIdToLookAtComplete.GetOr(_currentAgentToTargetAgent.Current(), false);
}

void LookAtActionNode::OnLookAtComplete(Quillon::LocomotionModule& locomotionModule)
{
    // Unbinding lets the next Start clear the flag and bind afresh. If the listener stayed bound,
    // the flag would remain true and the next turn would complete at once.
    locomotionModule.lookedAt.Unbind({this, &LookAtActionNode::OnLookAtComplete});
    if (const Ref<Quillon::Agent> owner = locomotionModule.owner.Get()) {
        _agentIdToLookAtComplete.For(*owner) = true;
    }
}

} // namespace Halberd
