#pragma once

#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halberd {

class AbstractOverTimeBehaviour;
class AlphaOverTimeBehaviour;
class DoubleColorOverTimeBehaviour;
class ScaleOverTimeBehaviour;
class SingleColorOverTimeBehaviour;

/// What the grenades share: looks over time restarted and particle systems played at every reset, all paused
/// together, and a lifetime that lasts as long as the slowest of them.
class AbstractGrenadeFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractGrenadeFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractGrenadeFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    virtual std::vector<AbstractOverTimeBehaviour*> Looks() const = 0;
    virtual std::vector<Engine::ParticleSystem*> Systems() const = 0;

    void OnUpdate() override {}
};

/// A grenade's blast: a fireball, a flash, a ring, fire, fragments, smoke and a scorch.
class GrenadeFxBehaviour final : public AbstractGrenadeFxBehaviour
{
    DECLARE_TYPE(GrenadeFxBehaviour, AbstractGrenadeFxBehaviour);

public:
    static void Describe(TypeBuilder<GrenadeFxBehaviour>& type);

protected:
    std::vector<AbstractOverTimeBehaviour*> Looks() const override;
    std::vector<Engine::ParticleSystem*> Systems() const override;

private:
    Handle<ScaleOverTimeBehaviour> _sphereScale;
    Handle<SingleColorOverTimeBehaviour> _sphereSingleColor;
    Handle<ScaleOverTimeBehaviour> _blastScale;
    Handle<SingleColorOverTimeBehaviour> _blastSingleColor;
    Handle<Engine::ParticleSystem> _fireSystem;
    Handle<ScaleOverTimeBehaviour> _ringScale;
    Handle<SingleColorOverTimeBehaviour> _ringSingleColor;
    Handle<Engine::ParticleSystem> _fragmentSystem;
    Handle<Engine::ParticleSystem> _smokeSystem;
    Handle<DoubleColorOverTimeBehaviour> _craterDoubleColor;
};

/// A stun grenade's flash: a blinding flash, a blast, fragments, smoke and a scorch.
class StunGrenadeFxBehaviour final : public AbstractGrenadeFxBehaviour
{
    DECLARE_TYPE(StunGrenadeFxBehaviour, AbstractGrenadeFxBehaviour);

public:
    static void Describe(TypeBuilder<StunGrenadeFxBehaviour>& type);

protected:
    std::vector<AbstractOverTimeBehaviour*> Looks() const override;
    std::vector<Engine::ParticleSystem*> Systems() const override;

private:
    Handle<ScaleOverTimeBehaviour> _flashScaleOverTimeBehaviour;
    Handle<AlphaOverTimeBehaviour> _flashAlphaOverTimeBehaviour;
    Handle<ScaleOverTimeBehaviour> _blastScaleOverTimeBehaviour;
    Handle<AlphaOverTimeBehaviour> _blastAlphaOverTimeBehaviour;
    Handle<AlphaOverTimeBehaviour> _craterAlphaOverTimeBehaviour;
    Handle<Engine::ParticleSystem> _fragmentSystem;
    Handle<Engine::ParticleSystem> _smokeSystem;
};

} // namespace Halberd
