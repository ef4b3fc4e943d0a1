#pragma once

#include "framework/states/StateController.h"
#include "game/ui/cameras/BaseCameraView.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
} // namespace Engine

namespace Halberd {

class ArenaConfigModel;
class BattleCinematicService;
class CinematicAnimationClipLibrary;
struct ArenaCinematicInfo;

/// Films the squad's intro: when it starts, the camera switches to this one and plays the cinematic's own camera
/// clip.
class CinematicCameraView final : public BaseCameraView
{
    DECLARE_TYPE(CinematicCameraView, BaseCameraView);

public:
    static constexpr char CAMERA_CLIP_SLOT[] = "Props_Cinematic";

    static void Describe(TypeBuilder<CinematicCameraView>&) {}

    CinematicCameraView();
    ~CinematicCameraView() override;

    CameraKind Kind() const override { return CameraKind::CINEMATIC; }

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void CinematicSelected(const ArenaCinematicInfo& info);

    Handle<Engine::Animator> _animator;
    Ref<Engine::AnimatorOverrideController> _overrideController;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<BattleCinematicService> _battleCinematicService;
    Ref<CinematicAnimationClipLibrary> _cinematicAnimationClipLibrary;
};

/// The camera of the team orders' cinematics, switched on by their view.
class OrderCinematicCameraView final : public BaseCameraView
{
    DECLARE_TYPE(OrderCinematicCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<OrderCinematicCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::BT_CINEMATIC; }
};

/// The camera of a soldier's ability and of a boss's entry, switched on by their views.
class SoldierCinematicCameraView final : public BaseCameraView
{
    DECLARE_TYPE(SoldierCinematicCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<SoldierCinematicCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::SOLDIER_CINEMATIC; }
};

/// Films the duel after a victory: it switches itself on when the duel starts.
class SoldierDuelCameraView final : public BaseCameraView
{
    DECLARE_TYPE(SoldierDuelCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<SoldierDuelCameraView>&) {}

    CameraKind Kind() const override { return CameraKind::SOLDIER_DUEL; }

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void CinematicStartHandler();

    Handle<BattleCinematicService> battleCinematicService;
};

/// A camera without a kind of its own that switches itself on in the application states it lists, and with it every
/// other camera without a kind.
class GenericCameraView final : public BaseCameraView
{
    DECLARE_TYPE(GenericCameraView, BaseCameraView);

public:
    static void Describe(TypeBuilder<GenericCameraView>& type);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

private:
    void OnApplicationStateChanged(StateController* from, StateController& to);
    void CheckActivateCamera(const StateController* state);

    /// The short class names of the states, matched exactly.
    std::vector<std::string> _activateOnThisAppStatesTypes;
};

} // namespace Halberd
