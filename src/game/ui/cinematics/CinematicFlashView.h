#pragma once

#include "base/math/Color.h"
#include "base/types/Enum.h"
#include "game/data/cinematics/CinematicFlashConfig.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Halberd {

class BattleCinematicModel;
class BattleCinematicService;

enum class CinematicFlashStateEnum
{
    NONE = 0,
    DELAYING = 1,
    FLASHING_STAY = 2,
    FLASHING_OUT = 3,
};
ENUM_NAMES(CinematicFlashStateEnum, NONE, DELAYING, FLASHING_STAY, FLASHING_OUT)

/// Covers a cinematic's cut with a full-screen flash: the image takes the flash colour at once, holds it, and fades to
/// black along a curve before it goes. The boss entry and tree nodes ask for flashes through the cinematic model; every
/// order cinematic that ends without a skip gets a short one of its own.
class CinematicFlashView final : public VantorComplientView
{
    DECLARE_TYPE(CinematicFlashView, VantorComplientView);

public:
    static void Describe(TypeBuilder<CinematicFlashView>& type);

    CinematicFlashView();

    /// A flash that runs goes on; only its configuration changes.
    void TryStartFlash();

    CinematicFlashStateEnum CurrentState() const { return _currentCinematicFlashState; }

    // Set with the scene
    /// Inactive while no flash shows.
    Handle<SceneObject> _root;
    /// Full-screen.
    Handle<Engine::Image> _flashImage;
    Color _flashColor = Color::WHITE;

    /// Stay 0.1 s, fade-out 0.3 s.
    CinematicFlashConfig orderCutsceneFlashConfig;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    /// After the frame's updates, so that a flash asked for in this frame shows in it.
    void OnLateUpdate() override;

    void OnCinematicFlashConfigAdded();
    void OnOrderCinematicCameraStopped(Engine::Transform& effectTransform, bool wasSkipped);
    void OnCinematicSkipped();

    void NoneStateUpdate();
    void DelayingStateUpdate();
    void FlashingStayStateUpdate();
    void FlashingOutStateUpdate();
    void SetColor(Color color);

    Handle<BattleCinematicModel> _battleCinematicModel;
    Handle<BattleCinematicService> _battleCinematicService;
    CinematicFlashConfig _currentCinematicFlashConfig;
    bool _hasFlashConfig = false;
    CinematicFlashStateEnum _previousCinematicFlashState = CinematicFlashStateEnum::NONE;
    CinematicFlashStateEnum _currentCinematicFlashState = CinematicFlashStateEnum::NONE;
    /// Seconds of game time in the current state.
    float _flashingTimer = 0;
};

} // namespace Halberd
