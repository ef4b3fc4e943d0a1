#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Halberd {

/// Picks which of the weapon change room's two presenters shows the weapon, by the shape of the screen's stage. On a
/// stage taller than it is wide the weapon stands upright and turns on its stand, drawn into the texture that the
/// stage's preview shows; on a wider one it lies level under a camera that circles it and draws over the stage. One
/// presenter is active at a time, so one model shows. A window that changes its shape changes the presenter.
class WeaponPresenterChoice final : public Component
{
    DECLARE_TYPE(WeaponPresenterChoice, Component);

public:
    /// The raw image of the 2D screen that shows the upright presenter's texture.
    static constexpr char PREVIEW[] = "WeaponPreview";

    static void Describe(TypeBuilder<WeaponPresenterChoice>& type);

    /// None until the stage has been found and laid out.
    std::optional<bool> IsUpright() const { return _isUpright; }

private:
    void OnUpdate() override;
    bool FindStage();

    /// The rig of the presenter that circles the level weapon, and the rig of the one that turns it upright.
    Handle<SceneObject> _level;
    Handle<SceneObject> _upright;

    /// The 2D screen's rotation area, which fills the stage, and its preview; both are found by name, since they lie
    /// in the other scene of the screen.
    Handle<RectTransform> _stage;
    Handle<SceneObject> _preview;
    std::optional<bool> _isUpright;
};

} // namespace Halberd
