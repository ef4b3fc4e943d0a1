#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/data/stats/StatusKind.h"
#include "game/ui/battle/effects/soldiers/SoldierRenderers.h"
#include "game/ui/battle/effects/soldiers/StatusFxBehaviours.h"

namespace Engine {
class Shader;
class Texture;
} // namespace Engine

namespace Halberd {

class StatusModule;

/// Redraws a stealthed soldier with a noisy see-through look: it fades in over a second, holds while the stealth
/// lasts and, when the effect has a lifetime, fades out over a second once the stealth ends. It tells `Ended` as the
/// fade-out begins.
class StealthFxBehaviour final : public AbstractInGameFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(StealthFxBehaviour, AbstractInGameFxBehaviour);

public:
    /// Seconds of game time of each fade.
    static constexpr float FADE_DURATION = 1;

    static void Describe(TypeBuilder<StealthFxBehaviour>& type);

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _renderers.List(); }

    /// The fade's share is in w: 1 when the fade-in begins, 0 in the steady look.
    Vector4 StealthParams() const { return _stealthParams; }

protected:
    void OnUpdate() override;

private:
    void OnStatusEnded(StatusModule& module, StatusKind kind);
    void WriteLook(bool reset);
    void WriteParams();

    Ref<Engine::Shader> _stealthShader;
    Color _stealthColor = Color::WHITE;
    Ref<Engine::Texture> _noiseTexture;
    Vector2 _outerWidth{0, 0.5f};
    float _innerWidth = 0.1f;

    Handle<StatusModule> _statusModule;
    SoldierRenderers _renderers;
    bool _isPaused = false;
    bool _isStarting = false;
    bool _isEnding = false;
    float _elapsedTime = 0;
    float _blinkElapsedTime = 0;
    Vector4 _stealthParams{0.0f};
};

/// Swaps a stealthed soldier's shader and two of its values at once, and gives them back when the stealth ends.
class StealthVariantFxBehaviour final : public AbstractStatusFxBehaviour, public IUpdatableRenderer
{
    DECLARE_TYPE(StealthVariantFxBehaviour, AbstractStatusFxBehaviour);

public:
    StealthVariantFxBehaviour() { _statusType = StatusKind::STEALTH; }

    static void Describe(TypeBuilder<StealthVariantFxBehaviour>& type);

    void Initialize() override {}
    void Reset() override;
    void Stop() override;
    void Pause() override {}
    void Resume() override {}

    const std::vector<Handle<Engine::Renderer>>& Renderers() const override { return _renderers.List(); }

protected:
    void OnUpdate() override {}

private:
    Ref<Engine::Shader> _stealthShader;
    Color _stealthColor = Color::WHITE;
    Ref<Engine::Texture> _stealthTexture;

    SoldierRenderers _renderers;
};

} // namespace Halberd
