#pragma once

#include "base/math/Rect.h"
#include "game/ui/weapons/WeaponPresenter.h"

namespace Halberd {

/// The 3D weapon of the weapon change screen, seen by a camera of its own that draws over the rotation area and
/// orbits the model: a finger dragged sideways over the area turns the camera's root about the vertical axis, and
/// every change of weapon brings the camera back to its starting place.
class WeaponUIView final : public WeaponPresenter
{
    DECLARE_TYPE(WeaponUIView, WeaponPresenter);

public:
    WeaponUIView() : WeaponPresenter(true) {}

    static void Describe(TypeBuilder<WeaponUIView>& type);

    Handle<Camera> ExtraCamera() const { return _extraCamera; }

private:
    void OnCustomTesselReady() override;
    void OnWeaponChanged() override;
    void Turn(int x) override;
    const Camera* AreaCamera() const override { return _camera.Get(); }
    void OnAreaFrame() override;

    void FitExtraCameraToArea();

    /// The camera that draws the rotation area's canvas, for the conversions between the area and the screen; none
    /// for a canvas drawn over the screen.
    Handle<Camera> _camera;
    /// What turns; the extra camera is its child, at the distance of the weapon's family along its depth.
    Handle<SceneObject> _extraCameraRoot;
    /// Degrees about the vertical axis.
    float _startingPosition = 0;

    /// What the extra camera's place on the screen follows.
    struct AreaPlace
    {
        Vector2Int screenSize;
        Vector3 position;
        Rect rect;

        bool operator==(const AreaPlace&) const = default;
    };

    Handle<Camera> _extraCamera;
    std::optional<AreaPlace> _fittedTo;
};

} // namespace Halberd
