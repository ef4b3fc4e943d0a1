#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

/// Fills while a soldier's active ability cools down and flashes when it is ready: yellow with a halo in the
/// ability's colour when it can be cast, yellow alone when the soldier is next for mana, grey while it waits behind
/// another soldier.
class SoldierAbilityGaugeBehaviour final : public Component
{
    DECLARE_TYPE(SoldierAbilityGaugeBehaviour, Component);

public:
    static constexpr Color DISABLED_COLOR{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color READY_COLOR{1, 0.9f, 0.36f, 1};

    static void Describe(TypeBuilder<SoldierAbilityGaugeBehaviour>& type);

    void SetHaloColor(Color color);
    void SetDisabledMode();
    void SetNextAbilityMode();
    void StartGauge(float duration);
    void UpdateGauge(float duration) { _duration = duration; }
    void UpdateCurrentTime(float seconds) { _elapsedTime = seconds; }
    void PauseGauge();
    void ResumeGauge();
    void EndGauge();
    void HideGauge();

    bool IsPlaying() const { return _isPlaying; }
    float FillAmount() const;
    Color ForegroundColor() const;
    bool IsHaloShown() const;

    Handle<Engine::Text> soldierNameText;

private:
    void OnUpdate() override;

    void OnShowEnded();
    void OnUpdateScale(float progress, Vector3 from, Vector3 to);
    void OnUpdateHaloScale(float progress, Vector3 from, Vector3 to);
    void SetMode(Color color);

    Handle<Engine::Image> _coloredHaloImage;
    Handle<SceneObject> _gaugeGradient;
    Handle<Engine::Image> _foregroundImage;
    bool _isPlaying = false;
    bool _isPaused = false;
    float _duration = 0;
    float _elapsedTime = 0;
};

} // namespace Halberd
