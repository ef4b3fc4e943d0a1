#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/effects/soldiers/SoldierColorSweep.h"
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"

namespace Engine {
class GroundProjector;
}

namespace Halberd {

class AbstractOverTimeBehaviour;
class AlphaOverTimeBehaviour;
class BurstingParticleSystemFxComponent;
class FellowTargetPositionXZFxComponent;
class InitToTargetPositionXZFxComponent;
class MoveOverTimeBehaviour;
class ScaleOverTimeBehaviour;

/// A heal: a band of colour sweeps up the soldier, once or, with a lifetime, again and again, with a burst of
/// particles. It never tells `Ended`.
class HealFxBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(HealFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<HealFxBehaviour>& type) {}

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _colorWarp.Renderers(); }

protected:
    void OnUpdate() override {}

private:
    SoldierColorSweep _colorWarp;
    Handle<BurstingParticleSystemFxComponent> _particleSystemFxComponent;
};

/// A scan: a ring projected on the ground around the soldier grows and fades along two curves, then holds. It lasts
/// the longer curve and never tells `Ended`.
class OracleScanFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(OracleScanFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<OracleScanFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Pause() override { _isPlaying = false; }
    void Resume() override { _isPlaying = true; }

protected:
    void OnUpdate() override;

private:
    Handle<Engine::GroundProjector> _projector;
    /// The ring's half size and its alpha, against seconds of game time.
    Curve _scaleCurve;
    Curve _alphaCurve;
    Handle<InitToTargetPositionXZFxComponent> _initToTargetPositionXZFxComponent;
    Color _color = Color::MAGENTA;
    bool _isPlaying = false;
    float _elapsedTime = 0;
};

/// The caller's half of a support call: a screen that fades and grows, a spiral and a rise. It lasts its longest
/// animation and never tells `Ended`.
class CallingSMISupportFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(CallingSMISupportFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<CallingSMISupportFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    std::vector<AbstractOverTimeBehaviour*> Animations() const;

    Handle<AlphaOverTimeBehaviour> _SMIScreenAlphaOverTimeBehaviour;
    Handle<ScaleOverTimeBehaviour> _SMIScreenScaleOverTimeBehaviour;
    Handle<AlphaOverTimeBehaviour> _SMISpiralAlphaOverTimeBehaviour;
    Handle<MoveOverTimeBehaviour> _moveOverTimeBehaviour;
};

/// The receiver's half of a support call, on the ground under the soldier that gets it. It lasts its longer
/// animation and never tells `Ended`.
class ReceivingSMISupportFxBehaviour final : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(ReceivingSMISupportFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<ReceivingSMISupportFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

protected:
    void OnUpdate() override {}

private:
    Handle<AlphaOverTimeBehaviour> _alphaOverTimeBehaviour;
    Handle<MoveOverTimeBehaviour> _moveOverTimeBehaviour;
    Handle<FellowTargetPositionXZFxComponent> _fellowTargetPositionXZFxComponent;
};

} // namespace Halberd
