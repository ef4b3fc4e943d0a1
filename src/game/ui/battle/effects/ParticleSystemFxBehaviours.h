#pragma once

#include "base/math/Vector.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Halberd {

class AbstractParticleSystemFxComponent;
class AnchorPositionFxComponent;
class FellowTargetPositionXZFxComponent;

/// An effect that plays the particle component beside it where it is placed, for as long as the component lasts or
/// else its caller says. It tells `Ended` as it stops.
class StaticParticleSystemFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(StaticParticleSystemFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<StaticParticleSystemFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    Handle<AbstractParticleSystemFxComponent> _particleSystemFxComponent;
};

/// The same, following its targeted agent on the ground at `offset`, and its source with an anchor component.
class DynamicParticleSystemFxBehaviour : public StaticParticleSystemFxBehaviour
{
    DECLARE_TYPE(DynamicParticleSystemFxBehaviour, StaticParticleSystemFxBehaviour);

public:
    static void Describe(TypeBuilder<DynamicParticleSystemFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;

    /// Ground offset from the target: x along the world x, y along the world z.
    Vector2 offset{0.0f};

protected:
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
    Handle<AnchorPositionFxComponent> _anchorPositionFxComponent;
};

/// A dynamic effect paired with a particle component that lasts until it is stopped.
class AutoParticleSystemFxBehaviour final : public DynamicParticleSystemFxBehaviour
{
    DECLARE_TYPE(AutoParticleSystemFxBehaviour, DynamicParticleSystemFxBehaviour);

public:
    static void Describe(TypeBuilder<AutoParticleSystemFxBehaviour>& type) {}
};

} // namespace Halberd
