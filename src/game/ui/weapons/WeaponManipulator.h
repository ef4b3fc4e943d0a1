#pragma once

#include "game/ui/weapons/WeaponPresenter.h"

namespace Halberd {

/// The 3D weapon of the weapon change screen, turned in place: one model per weapon, made once its bundles are in,
/// centred on the view, with the camera at the distance of its family. A finger dragged sideways over the rotation
/// area turns the model about its own axis.
class WeaponManipulator final : public WeaponPresenter
{
    DECLARE_TYPE(WeaponManipulator, WeaponPresenter);

public:
    WeaponManipulator() : WeaponPresenter(false) {}

    static void Describe(TypeBuilder<WeaponManipulator>& type);

private:
    void OnWeaponChanged() override;
    void Turn(int x) override;

    /// Degrees about the turn axis.
    float _startingOrientation = -149;
    /// The model's own axis that a drag turns it about: its depth for models drawn standing on it, its height for
    /// models drawn upright.
    Vector3 _turnAxis{0, 0, 1};
    Handle<Camera> _camera;
};

} // namespace Halberd
