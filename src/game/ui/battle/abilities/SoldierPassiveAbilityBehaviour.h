#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

/// The icon of a passive ability that pops up over its soldier, rises and fades out within a second.
class SoldierPassiveAbilityBehaviour final : public Component
{
    DECLARE_TYPE(SoldierPassiveAbilityBehaviour, Component);

public:
    static constexpr float DURATION = 1.0f;
    /// In canvas units.
    static constexpr float RISE = 25.0f;

    static void Describe(TypeBuilder<SoldierPassiveAbilityBehaviour>& type);

    void SetActive(bool active);
    void SetIcon(Ref<Engine::Sprite> sprite);
    void Play();
    void Pause();
    void Resume();

private:
    void Rise(Vector3 home, float progress);
    void Scale(float scale);
    void Fade(float alpha);
    void OnShowEnded();

    Handle<Engine::Image> _backgroundImage;
    Handle<Engine::Image> _iconImage;
    /// The widget's own when not set.
    Handle<Engine::CanvasGroup> _canvasGroup;
    /// Where the widget rests, taken at the first play: a pop restarted mid-rise must not take the raised place as
    /// home.
    std::optional<Vector3> _position;
};

} // namespace Halberd
