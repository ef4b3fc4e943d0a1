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

/// The 3D weapon of the weapon change screen: one model per weapon, made once its bundles are in, centred on the
/// view, with the camera at the distance of its family. A finger dragged sideways over the rotation area turns it.
class WeaponManipulator final : public VantorComplientView
{
    DECLARE_TYPE(WeaponManipulator, VantorComplientView);

public:
    static constexpr char ROTATION_AREA[] = "WeaponRotationArea";

    static void Describe(TypeBuilder<WeaponManipulator>& type);

    /// Degrees about the model's own axis for a drag from `fromX` to `toX`, in pixels of a screen that wide.
    float TurnAngle(int fromX, int toX, int screenWidth) const;

    uint32_t CurrentWeaponId() const { return _currentWeaponId; }
    Handle<SceneObject> ModelOf(uint32_t weaponId) const { return _models.GetOr(weaponId, nullptr); }
    bool IsInputLocked() const { return _inputsLocked; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void CheckState(StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckState(&to); }
    void OnSoldierChanged(uint32_t soldierId);
    void OnWeaponChanged();
    void BindWeaponChange();
    Handle<SceneObject> BuildModel(uint32_t weaponId);
    void ShowModel(uint32_t weaponId);
    void Turn(int x);
    void ReadPointer();
    bool IsInRotationArea(Vector2 point);

    float _rotationSpeed = 1;
    bool _invertAxis = false;
    /// Degrees about the turn axis.
    float _startingOrientation = -149;
    /// The model's own axis that a drag turns it about: its depth for models drawn standing on it, its height for
    /// models drawn upright.
    Vector3 _turnAxis{0, 0, 1};
    Handle<Camera> _camera;
    // Metres from the camera's parent, along its depth, by weapon family.
    float _ARCamOffset = 1.2f;
    float _LMGCamOffset = 1.6f;
    float _pistolCamOffset = 0.7f;
    float _SGCamOffset = 1.3f;
    float _SMGCamOffset = 1.0f;
    float _SNPCamOffset = 1.8f;

    OrderedMap<uint32_t, float> _weaponFamilyIdToCamOffset;
    Handle<RectTransform> _weaponManipulationRegion;
    Ref<SoldierConfig> _currentSoldierConfig;
    bool _inputsLocked = true;
    bool _isPressed = false;
    bool _isWeaponChangeBound = false;
    OrderedMap<uint32_t, Handle<SceneObject>> _models;
    uint32_t _currentWeaponId = 0;
    int _oldPosX = -1;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
