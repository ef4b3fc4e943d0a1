#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"

namespace Halberd {

/// Lights one side of a soldier's body from a point, such as the muzzle at each shot, through the soldier shaders'
/// flash values, for a while of game time. It has no lifetime timer and never tells `Ended`.
///
/// The launch gives [point, override intensity, override colour, override duration, intensity, colour, duration].
class FlashFxBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(FlashFxBehaviour, AbstractInGameFxBehaviour);

public:
    static void Describe(TypeBuilder<FlashFxBehaviour>& type);

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override { _isPlaying = false; }
    void Resume() override { _isPlaying = true; }

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _renderers; }

    bool overrideIntensity = false;
    bool overrideColor = false;
    bool overrideLifetime = false;
    /// The world point the light comes from.
    Vector3 flashPosition{0.0f};
    float intensity = 0;
    Color color = Color::MAGENTA;
    /// Seconds of game time.
    float customLifetime = 0;

    Vector4 Direction() const { return _dir; }

protected:
    void OnUpdate() override;

private:
    void TakeParameters();

    float _intensity = 1;
    Color _color = Color::WHITE;
    /// Seconds of game time.
    float _lifetime = 1;
    std::vector<Handle<Engine::Renderer>> _renderers;
    Vector4 _dir{0.0f};
    bool _isPlaying = false;
    float _elapsedTime = 0;
};

} // namespace Halberd
