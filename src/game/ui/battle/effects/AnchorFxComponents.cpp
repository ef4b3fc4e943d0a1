/*
 * Makes parts of a visual effect follow the agents it belongs to. Reset turns each agent into a
 * scene object once, and OnUpdate then copies that object's position plus an offset to the
 * effect's own anchor, with no further lookup. Stop drops the found objects, which leaves the
 * anchors where they last were. LinkedFxBehaviour drives the two-ended component, and has to find
 * it in Initialize before its Reset can pass anything on.
 */
#include "game/ui/battle/effects/AnchorFxComponents.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"

namespace Halberd {

void AnchorPositionFxComponent::Describe(TypeBuilder<AnchorPositionFxComponent>& type)
{
    type.Field("sourceAnchor", &Self::_sourceAnchor).Required();
    type.Field("sourceCustomAnchorName", &Self::_sourceCustomAnchorName);
    type.Field("sourceOffset", &Self::_sourceOffset);
}

// A name the smart-object module cannot resolve falls through to the body, as does an agent
// without that module. An agent without a body gives null as well, and OnUpdate then leaves the
// anchor alone.
Engine::SceneObject* AnchorPositionFxComponent::GetAnchor(const std::string& customAnchorName, Quillon::Agent* agent)
{
    if (!agent) {
        return nullptr;
    }
    if (!customAnchorName.empty()) {
        if (const Ref<Quillon::SmartObjectModule> smartObject = agent->GetModule<Quillon::SmartObjectModule>()) {
            if (Engine::SceneObject* anchor = smartObject->GetAnchorTransform(customAnchorName).Get()) {
                return anchor;
            }
        }
    }
    return agent->HasBody() ? agent->actor->sceneObject.Get() : nullptr;
}

void AnchorPositionFxComponent::Reset(Quillon::Agent* source, Quillon::Agent*)
{
    _sourceAgent = GetAnchor(_sourceCustomAnchorName, source);
}

void AnchorPositionFxComponent::Stop()
{
    _sourceAgent = nullptr;
}

void AnchorPositionFxComponent::OnUpdate()
{
    if (_sourceAgent && _sourceAnchor) {
        // The offset is added along the world axes and does not turn with the agent: an agent at
        // (2, 0, 5) with an offset of (0, 1.5, 0) puts the anchor at (2, 1.5, 5).
        _sourceAnchor->transform.SetPosition(_sourceAgent->transform.Position() + _sourceOffset);
    }
}

void LinkedPositionFxComponent::Describe(TypeBuilder<LinkedPositionFxComponent>& type)
{
    type.Field("sourceAnchor", &Self::_sourceAnchor).Required();
    type.Field("targetAnchor", &Self::_targetAnchor).Required();
    type.Field("sourceCustomAnchorName", &Self::_sourceCustomAnchorName);
    type.Field("targetCustomAnchorName", &Self::_targetCustomAnchorName);
    type.Field("sourceOffset", &Self::_sourceOffset);
    type.Field("targetOffset", &Self::_targetOffset);
}

void LinkedPositionFxComponent::Reset(Quillon::Agent* source, Quillon::Agent* target,
                                      std::optional<Vector3> fixedSource)
{
    _sourceAgent = GetAnchor(_sourceCustomAnchorName, source);
    _targetAgent = GetAnchor(_targetCustomAnchorName, target);
    // Assigned even when empty, so a reused effect does not keep the fixed point of its previous
    // run.
    position = fixedSource;
}

void LinkedPositionFxComponent::Stop()
{
    _sourceAgent = nullptr;
    _targetAgent = nullptr;
}

void LinkedPositionFxComponent::OnUpdate()
{
    // The target end goes first because the return below, for a missing source anchor, would
    // otherwise skip it.
    if (_targetAgent && _targetAnchor) {
        _targetAnchor->transform.SetPosition(_targetAgent->transform.Position() + _targetOffset);
    }
    if (!_sourceAnchor) {
        return;
    }
    // A fixed point wins over the source agent, even when both are set.
    if (position) {
        _sourceAnchor->transform.SetPosition(*position + _sourceOffset);
    } else if (_sourceAgent) {
        _sourceAnchor->transform.SetPosition(_sourceAgent->transform.Position() + _sourceOffset);
    }
}

void LinkedFxBehaviour::Initialize()
{
    _linkedPositionFxComponent = Owner().GetComponent<LinkedPositionFxComponent>();
    // A missing link is only logged; Reset and Stop test the handle, so the effect still runs,
    // with its ends unmoved.
    if (!_linkedPositionFxComponent) {
        LiveLogger::LogWarning("[LinkedFxBehaviour] " + Owner().Name() + " has no LinkedPositionFxComponent");
    }
}

void LinkedFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    if (_linkedPositionFxComponent) {
        // Both agents and the position are read once, here, so they must be set by the time the
        // base Reset returns; a later change waits for the next Reset.
        _linkedPositionFxComponent->Reset(sourceAgent.Get(), targetedAgent.Get(), position);
    }
}

void LinkedFxBehaviour::Stop()
{
    AbstractInGameFxBehaviour::Stop();
    if (_linkedPositionFxComponent) {
        _linkedPositionFxComponent->Stop();
    }
}

} // namespace Halberd
