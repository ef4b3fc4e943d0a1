#pragma once

#include "base/math/Curve.h"
#include "game/ui/cinematics/AbstractSoldierCinematicView.h"

namespace Quillon {
class Timer;
}

namespace Engine {
class Image;
}

namespace Halberd {

class BattleCinematicModel;
class CameraModel;
class CustomText;
class RenderConfig;
class SoldierInfoSheetAbilityWidget;
class SoldierSheetHeaderWidget;
class TutorialModel;
class TutorialChain;

/// Shows a soldier performing its ability, once per device and ability: the soldier's own cinematic clips play on its
/// preview, and the canvas shows its first ability. A skip, or any tutorial chain that completes, ends it.
class SoldierAbilityCinematicView final : public AbstractSoldierCinematicView
{
    DECLARE_TYPE(SoldierAbilityCinematicView, AbstractSoldierCinematicView);

public:
    static constexpr char ABILITY_FALLBACK_ICON[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";

    static void Describe(TypeBuilder<SoldierAbilityCinematicView>& type);

    void StopCinematic() override;

    // Set with the scene
    Handle<CustomText> _abilityTypeText;
    Handle<CustomText> _abilityNameText;
    Handle<Engine::Image> _abilityBorderImage;
    Handle<Engine::Image> _motionWaveImage;
    Handle<Engine::Image> _abilityIconImage;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnSoldierPreviewReady(UISoldier& soldier) override;
    void SetCanvasInfo() override;

    void SoldierAbilityCinematicHandler(uint32_t soldierId) { LaunchCinematic(soldierId); }
    void TutorialEndedHandler(TutorialChain&) { StopCinematic(); }

    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<TutorialModel> _tutorialModel;
};

/// Introduces a boss when it is deployed: the battle camera flies to it, a white flash covers the cut, and the boss's
/// preview stands in its victory pose beside its header and its active ability. Its end marks the boss as introduced
/// on this device.
class SoldierBossEntryCinematicView final : public AbstractSoldierCinematicView
{
    DECLARE_TYPE(SoldierBossEntryCinematicView, AbstractSoldierCinematicView);

public:
    static constexpr char ABILITY_FALLBACK_ICON[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";
    static constexpr char TIMER_NAME[] = "BossCinematic";

    static void Describe(TypeBuilder<SoldierBossEntryCinematicView>& type);

    SoldierBossEntryCinematicView();
    ~SoldierBossEntryCinematicView() override;

    void StopCinematic() override;

    // Set with the scene; durations in seconds
    Handle<SoldierSheetHeaderWidget> _soldierSheetWidget;
    Handle<SoldierInfoSheetAbilityWidget> _soldierAbilityWidget;
    Curve _lerpInCurve;
    Vector3 _offsetPosition;
    Vector3 _offsetLookAt;
    float _stayDuration = 1;
    /// Also the wait before the cinematic proper, in seconds of the battle's clock.
    float _lerpInDuration = 1;
    float _lerpOutDuration = 1;
    Curve _lerpOutCurve;
    float _flashStayDuration = 0.1f;
    float _flashOutDuration = 0.4f;
    Curve _flashOutCurve;
    /// Euler angles of the stage camera during the cinematic.
    Vector3 _cameraRotation;
    Handle<SceneObject> _manStdTransform;
    Handle<SceneObject> _femStdTransform;
    Handle<SceneObject> _manHvyTransform;
    Handle<SceneObject> _rootLights;
    Ref<RenderConfig> _bossCinematicRenderConfig;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnSoldierPreviewReady(UISoldier& soldier) override;
    void SetCanvasInfo() override;

    void BossEntryCinematicTriggered(uint32_t agentId, uint32_t soldierId);
    void LaunchCinematicAfterSeconds(Quillon::Timer& timer);
    void DisposeTimer();

    Vector3 _saveCameraPosition;
    Vector3 _saveCameraRotation;
    Vector3 _savedCameraRootPosition;
    Vector3 _savedCameraRootRotation;
    uint32_t _soldierId = 0;
    Ref<Quillon::Timer> _timer;
    Handle<CameraModel> cameraModel;
};

} // namespace Halberd
