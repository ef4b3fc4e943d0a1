#pragma once

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "game/ui/previews/AbstractSoldierPreviewView.h"

#include <optional>

namespace Engine {
class Animator;
class AnimatorController;
class Camera;
class Scene;
class Template;
class Texture;
struct AnimatorStateInfo;
} // namespace Engine

namespace Quillon {
class StateMachineWatcher;
}

namespace Vantor {
class IPopup;
class LoadingSession;
class StateController;
} // namespace Vantor

namespace Halberd {

class CameraModel;
class KPITrackingService;
class LightingModel;
class SoldierUnlock3DBehaviour;
enum class SoldierUpgradeType;

/// The 3D stage of the soldier sheet: the selected soldier on its stand before the sheet's camera, which the player
/// turns by dragging across the middle of the screen. It plays the soldier's stand or special animation, marks a
/// soldier not owned with the locked look, slides the soldier aside while the info tabs are open, holds the camera
/// still while an upgrade popup is open, and plays the 3D side of the unlock and upgrade ceremonies.
class SoldierUIView final : public AbstractSoldierPreviewView
{
    DECLARE_TYPE(SoldierUIView, AbstractSoldierPreviewView);

public:
    static void Describe(TypeBuilder<SoldierUIView>& type);

    static constexpr char CHARACTER_STAND[] = "Character_Stand";
    static constexpr char SPECIAL[] = "Spec";
    static constexpr char SPEED[] = "Speed";
    /// Seconds.
    static constexpr float SOLDIER_TRANSLATION_MOTION_DURATION = 1.2f;

    /// Where a drag may start: the middle half of the screen's width, edges excluded.
    static bool IsInInteractableArea(const Rect& area, Vector2 position);
    /// The camera's turn rate for a finger that moved from `oldX` to `newX` pixels in one frame.
    static float DragSpeed(int oldX, int newX, float screenWidth, bool invertAxis, float rotationSpeed);
    /// The soldier's place while the info tabs are open, on a screen of that aspect.
    Vector3 LeftPosition(float screenAspect) const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void ComputeInteractableAreaBounds();
    void InitializationComplete();
    void OnCameraChanged(Camera* camera);
    bool IsCameraReady() const { return static_cast<bool>(cameraAnimator); }
    void CheckActivateView(const Vantor::StateController* state);
    void ApplicationStateChangedHandler(Vantor::StateController* from, Vantor::StateController& to);
    void CurrentSoldierChangedHandler(uint32_t soldierId);

    void LoadSoldierScene();
    void OnSceneLoaded(Scene& scene);
    void FinalizeSceneLoad(Scene* scene);
    void OnBundleDownloadFinalizeSceneLoad(const Vantor::LoadingSession& session);
    void OnLateSoldierInstanciated(UISoldier& soldier);
    void OnSoldierPreviewReady(UISoldier& soldier) override;
    void FinalizeSoldierInstantiated(UISoldier& soldier);

    bool IsSpecialAnimationOverriden(const UISoldier& soldier) const;
    void StartSpecialAnimation(UISoldier& soldier);
    void StartStandAnimation(UISoldier& soldier);
    void UpdateSoldierPosition(UISoldier& soldier, int animId);
    void PlaceCameraOnAnchor(UISoldier& soldier, int animId);
    void OnSpecialStateExited(Animator& animator, const AnimatorStateInfo& stateInfo);
    void UpdateLockedFx(UISoldier& soldier);

    void OnSoldierInfoTabChanged(int tab);
    void OnPopupChanged(Vantor::IPopup* popup);
    void OnPopupHided(Vantor::IPopup& popup);
    void LockInputs();
    void UnlockInputs();
    void PlayCameraAtStart();
    void UpdateDrag();
    void BeginDrag(float x);
    void MoveDrag(float x);
    void EndDrag();

    void OnSoldierUnlocked(uint32_t soldierId);
    void OnSoldierTrained(uint32_t soldierId);
    void OnSoldierRankedUp(uint32_t soldierId);
    void OnSoldierGearUpgraded(uint32_t soldierId);
    void OnSoldierWeaponChanged(uint32_t soldierId) { OnWeaponChanged(soldierId); }
    void StartUpgradeCeremony(uint32_t soldierId, SoldierUpgradeType type);
    void StartUpgradeAnimation();
    void SoldierUnlockCeremonyHandler(SoldierUpgradeType type, bool forced);
    void SoldierUpgradeCeremonyHandler(SoldierUpgradeType type, bool forced);
    void StopCeremonyIfPlaying();
    void UnbindSheetSignals();
    UISoldier* CurrentPreview() const;

    bool IS_SPECIAL_CHARACTER_ANIMATION_ENABLED = true;
    float startingPosition = 0;
    float rotationSpeed = 100;
    bool invertAxis = true;
    Ref<Template> lockedTemplate;
    Ref<Texture> lockedTex;
    Color lockedColor = Color(1, 0, 1, 1);
    Vector4 lockedGradientThresholds{0, 0, 0, 0};
    float lockedGradientIntensity = 0;
    float lockedSpeed1 = 1;
    float lockedSpeed2 = 1;
    Handle<SceneObject> soldierUnlockGO;
    Vector3 SOLDIER_MIDDLE_POSITION{0, 0, 0};
    Vector3 SOLDIER_LEFT_POSITION{1.2f, 0, 0};
    float REFERENCE_SCREEN_ASPECT = 2;

    Rect _interactableRect;
    Handle<CameraModel> cameraModel;
    Handle<LightingModel> lightingModel;
    Handle<KPITrackingService> kPITrackingService;
    uint32_t currentSoldierId = 0;
    Vector3 currentSoldierLocalPosition{0, 0, 0};
    Handle<Quillon::StateMachineWatcher> currentStateMachineWatcher;
    Handle<Animator> cameraAnimator;
    Ref<AnimatorController> cameraController;
    SoldierUpgradeType currentCeremonySequence;
    bool inputsLocked = true;
    bool isPressed = false;
    int oldPosX = -1;
    Handle<SceneObject> lockedGO;
    std::optional<Handle<Scene>> pendingSoldierScene;
    Handle<Scene> sceneToBeLoadedAfterDL;
    bool isPopupOpened = false;
    bool _isSheetBound = false;
    bool _isWaitingForBundle = false;
    Handle<Vantor::IPopup> _lockingPopup;
};

} // namespace Halberd
