/*
 * Runs a battle effect that is shown by a particle component on the same object. A reset takes its
 * length from that component, runs the base reset and then starts the particles; a stop announces
 * the end and then stops both. The dynamic kind also starts a follower, which it needs, and an
 * anchor, which it can do without, once the static reset is through. `Initialize` has to run
 * before `Reset`, since it alone looks the components up.
 */
#include "game/ui/battle/effects/ParticleSystemFxBehaviours.h"

#include "ai/runtime/agents/Agent.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/AnchorFxComponents.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

namespace Halberd {

void StaticParticleSystemFxBehaviour::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<AbstractParticleSystemFxComponent>();
}

void StaticParticleSystemFxBehaviour::Reset()
{
    if (_particleSystemFxComponent) {
        // A component that answers 2.5 makes the effect last 2.5 seconds, while -1 leaves the
        // lifetime as it was. This is settled before the base reset, so that the base starts with
        // the final value.
        const float componentLifetime = _particleSystemFxComponent->ComputeLifetime();
        if (componentLifetime > 0) {
            lifetime = componentLifetime;
        }
    }
    AbstractInGameFxBehaviour::Reset();
    if (!_particleSystemFxComponent) {
        // Nothing to play: end at once, so that nobody waits for it.
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no particle system component");
        // The call is virtual, so in a dynamic effect it also stops the follower and the anchor.
        Stop();
        return;
    }
    _particleSystemFxComponent->Reset();
}

void StaticParticleSystemFxBehaviour::Stop()
{
    NotifyEnded();
    AbstractInGameFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

void StaticParticleSystemFxBehaviour::Pause()
{
    // Before `Initialize`, or without a particle component, the base is not paused either.
    if (initialized && _particleSystemFxComponent) {
        AbstractInGameFxBehaviour::Pause();
        _particleSystemFxComponent->Pause();
    }
}

void StaticParticleSystemFxBehaviour::Resume()
{
    if (initialized && _particleSystemFxComponent) {
        AbstractInGameFxBehaviour::Resume();
        _particleSystemFxComponent->Resume();
    }
}

void DynamicParticleSystemFxBehaviour::Describe(TypeBuilder<DynamicParticleSystemFxBehaviour>& type)
{
    type.Field("offset", &Self::offset);
}

void DynamicParticleSystemFxBehaviour::Initialize()
{
    StaticParticleSystemFxBehaviour::Initialize();
    _fellowTargetPositionXZFxComponent = Owner().GetComponent<FellowTargetPositionXZFxComponent>();
    _anchorPositionFxComponent = Owner().GetComponent<AnchorPositionFxComponent>();
}

void DynamicParticleSystemFxBehaviour::Reset()
{
    StaticParticleSystemFxBehaviour::Reset();
    if (!_particleSystemFxComponent) {
        // The static reset has ended it already.
        return;
    }
    if (!_fellowTargetPositionXZFxComponent) {
        // It could not follow its soldier: end at once, so that nobody waits for it.
        LiveLogger::LogWarning("[" + TypeName() + "] " + Owner().Name() + " has no FellowTargetPositionXZFxComponent");
        Stop();
        return;
    }
    if (targetedAgent) {
        _fellowTargetPositionXZFxComponent->Reset(*targetedAgent, offset);
    }
    // The anchor is optional: without one the effect only follows its target.
    if (_anchorPositionFxComponent) {
        _anchorPositionFxComponent->Reset(sourceAgent.Get(), targetedAgent.Get());
    }
}

void DynamicParticleSystemFxBehaviour::Stop()
{
    // The early exits of `Reset` also end here, so either component may be missing.
    StaticParticleSystemFxBehaviour::Stop();
    if (_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent->Stop();
    }
    if (_anchorPositionFxComponent) {
        _anchorPositionFxComponent->Stop();
    }
}

} // namespace Halberd
