#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldiersConfigModel;
class WeaponConfig;

/// What the two presenters of the weapon change screen's 3D weapon share: one model per weapon of the selected
/// soldier, a camera distance for each weapon family, an input that is live only on the screen, and the sideways drag
/// over the rotation area that turns what each of them turns.
class WeaponPresenter : public VantorComplientView
{
    DECLARE_TYPE(WeaponPresenter, VantorComplientView);

public:
    static constexpr char ROTATION_AREA[] = "WeaponRotationArea";

    static void Describe(TypeBuilder<WeaponPresenter>& type);

    /// Degrees for a drag from `fromX` to `toX`, in pixels of a screen that wide.
    float TurnAngle(int fromX, int toX, int screenWidth) const;

    uint32_t CurrentWeaponId() const { return _currentWeaponId; }
    Handle<SceneObject> ModelOf(uint32_t weaponId) const { return _models.GetOr(weaponId, nullptr); }
    bool IsInputLocked() const { return _inputsLocked; }

protected:
    explicit WeaponPresenter(bool invertAxis) : _invertAxis(invertAxis) {}

    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Follows the session's current weapon.
    virtual void OnWeaponChanged() = 0;
    /// Turns what the drag turns, the pointer being at `x` now.
    virtual void Turn(int x) = 0;
    /// The camera that draws the rotation area's canvas, through which a screen point is found in it; none for a
    /// canvas drawn over the screen.
    virtual const Camera* AreaCamera() const;
    /// Once in each frame while the input is live, after the rotation area has been found.
    virtual void OnAreaFrame() {}

    /// Makes the session's weapon the current one, hiding the previous model, and moves `camera` to the distance of its
    /// family. Null when that weapon is already the current one, or the soldier has no such weapon.
    const WeaponConfig* SwitchToSessionWeapon(Camera& camera);
    /// Builds the weapon's model under this object, its mesh centred on the model's origin, and caches it. Null, with
    /// an error, when the model is missing.
    Handle<SceneObject> BuildModel(uint32_t weaponId);
    /// Shows the weapon's model, built first once the bundles that it needs are in. A model that comes in for a weapon
    /// that the player has left by then stays hidden.
    void RequireModel(uint32_t weaponId);
    /// A model just built, before it is first shown.
    virtual void OnModelBuilt(SceneObject&) {}
    void ShowModel(uint32_t weaponId);
    const Ref<SoldierConfig>& CurrentSoldierConfig() const { return _currentSoldierConfig; }

    float _rotationSpeed = 1;
    bool _invertAxis = false;
    // Metres from the camera's parent, along its depth, by weapon family.
    float _ARCamOffset = 1.2f;
    float _LMGCamOffset = 1.6f;
    float _pistolCamOffset = 0.7f;
    float _SGCamOffset = 1.3f;
    float _SMGCamOffset = 1.0f;
    float _SNPCamOffset = 1.8f;

    /// The rotation area's rectangle, found by name.
    Handle<RectTransform> _weaponRectTransform;
    uint32_t _currentWeaponId = 0;
    int _oldPosX = -1;

private:
    void CheckState(StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckState(&to); }
    void OnSoldierChanged(uint32_t soldierId);
    void BindWeaponChange();
    void FollowSessionWeapon();
    void OnBundlesLoaded(uint32_t weaponId);
    void ReadPointer();
    bool IsInRotationArea(Vector2 point) const;

    OrderedMap<uint32_t, float> _weaponFamilyIdToCamOffset;
    Ref<SoldierConfig> _currentSoldierConfig;
    bool _inputsLocked = true;
    bool _isPressed = false;
    bool _isWeaponChangeBound = false;
    OrderedMap<uint32_t, Handle<SceneObject>> _models;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
