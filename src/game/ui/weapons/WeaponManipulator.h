#pragma once

#include "game/ui/weapons/WeaponPresenter.h"

namespace Halberd {

/// The 3D weapon of the weapon change screen, turned in place: one model per weapon, made once its bundles are in,
/// centred on the view, with the camera at the distance of its family. A finger dragged sideways over the rotation
/// area turns the model about its own depth axis.
class WeaponManipulator final : public WeaponPresenter
{
    DECLARE_TYPE(WeaponManipulator, WeaponPresenter);

public:
    WeaponManipulator() : WeaponPresenter(false) {}

    static void Describe(TypeBuilder<WeaponManipulator>& type);

private:
    void OnWeaponChanged() override;
    void OnModelBuilt(SceneObject& model) override;
    void Turn(int x) override;

    /// Degrees about the model's own depth axis, which is its length for a weapon: the view's object stands that axis
    /// up, so that the weapon turns on its stand.
    float _startingOrientation = -149;
    /// Draws the model; the distance of the weapon's family is its place along its parent's depth.
    Handle<Camera> _camera;
};

} // namespace Halberd
