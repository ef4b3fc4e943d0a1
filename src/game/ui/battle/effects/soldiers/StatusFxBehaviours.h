#pragma once

#include "base/math/Vector.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/data/stats/StatusKind.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class Texture;
} // namespace Engine

namespace Quillon {
class Timer;
}

namespace Halberd {

class FellowTargetPositionXZFxComponent;
class FellowTargetPositionYFxComponent;
class MoveOverTimeBehaviour;
class MovingFx;
class ParticleSystemFxComponent;
class SingleColorOverTimeBehaviour;
class StatusModule;

/// A mark that lasts as long as one status of its soldier: the end of `statusType` stops it.
class AbstractStatusFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractStatusFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<AbstractStatusFxBehaviour>& type);

    void Reset() override;
    void Stop() override;

protected:
    void OnUpdate() override {}

    StatusKind _statusType = StatusKind::TAUNT;

private:
    void OnStatusEnded(StatusModule& module, StatusKind kind);

    Handle<StatusModule> _statusModule;
};

/// The mark of a charmed soldier, on the ground under it. It never tells `Ended`.
class CharmedFxBehaviour final : public AbstractStatusFxBehaviour
{
    DECLARE_TYPE(CharmedFxBehaviour, AbstractStatusFxBehaviour);

public:
    static void Describe(TypeBuilder<CharmedFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
};

/// The mark of a taunted soldier, above its head at the height of its pose. It never tells `Ended`.
class TauntedFxBehaviour final : public AbstractStatusFxBehaviour
{
    DECLARE_TYPE(TauntedFxBehaviour, AbstractStatusFxBehaviour);

public:
    static void Describe(TypeBuilder<TauntedFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

private:
    /// x and z shift the mark on the ground, y is added to the pose's height.
    Vector3 _offset{0.0f};
    Handle<ParticleSystemFxComponent> _particleSystemFxComponent;
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
    Handle<FellowTargetPositionYFxComponent> _fellowTargetPositionYFxComponent;
};

/// The sign of a buff or a debuff, which rises over its soldier and fades as it follows it. It lasts its two
/// animations and never tells `Ended`.
class BuffDebuffFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(BuffDebuffFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<BuffDebuffFxBehaviour>& type);

    BuffDebuffFxBehaviour();

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    Handle<MoveOverTimeBehaviour> _moveOverTimeBehaviour;
    Handle<SingleColorOverTimeBehaviour> _singleColorOverTimeBehaviour;
    Ref<MovingFx> _moving;
};

/// A cleanse: the icon of the cleansed stat follows the soldier for a moment, then a burst plays where the soldier
/// stood. Both phases run on AI-world timers. It never tells `Ended`.
class CleanseFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(CleanseFxBehaviour, AbstractInGameFxBehaviour);

public:
    static constexpr char TIMER_STAT[] = "CleanseStat";
    static constexpr char TIMER_PARTICLE[] = "CleanseParticle";

    static void Describe(TypeBuilder<CleanseFxBehaviour>& type);

    CleanseFxBehaviour();

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    /// Starts the icon phase.
    void Play();

protected:
    void OnUpdate() override {}
    void OnDestroy() override;

private:
    void OnParentStatTimerStopped(Quillon::Timer& timer);
    void OnParticleSystemTimerStopped(Quillon::Timer& timer);
    Quillon::Timer& MakeTimer(Ref<Quillon::Timer>& timer, const char* name, float seconds);
    void StopTimers();

    Ref<Engine::Texture> _offenseParentStatTexture;
    Handle<Engine::MeshRenderer> _meshRenderer;
    Handle<Engine::ParticleSystem> _particleSystem;
    /// Seconds of AI-world time.
    float _parentStatIconLifetime = 1;
    Ref<MovingFx> _moving;
    Ref<Quillon::Timer> _parentStatTimer;
    Ref<Quillon::Timer> _particleSystemTimer;
};

} // namespace Halberd
