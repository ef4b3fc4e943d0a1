#pragma once

#include "base/math/Curve.h"
#include "framework/tessel/EventId.h"
#include "framework/tessel/TesselEvent.h"
#include "game/data/cinematics/CinematicFlashConfig.h"

namespace Quillon {
class AbstractSmartObjectComponent;
} // namespace Quillon

namespace Halberd {

class ExtraLife;

/// Starts the battle for which the team has been deployed.
class BattleEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(BattleEvent, TesselEvent);

public:
    static constexpr Tessel::EventId INITIALIZE_BATTLE = "BattleEvent.INITIALIZE_BATTLE";

    explicit BattleEvent(int id) : TesselEvent(id) {}
};

// Apart from the enumeration of the same name, by which BattleCinematicModel tells what its cinematic does.
namespace Events {

/// Sets the camera's way back from an order's cinematic: seconds, and easing.
class BattleCinematicEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(BattleCinematicEvent, TesselEvent);

public:
    static constexpr Tessel::EventId SET_ORDER_CINEMATIC_CAMERA_DATA =
        "BattleCinematicEvent.SET_ORDER_CINEMATIC_CAMERA_DATA";

    BattleCinematicEvent(int id, float duration, Curve curve)
        : TesselEvent(id),
          orderCinematicCameraTransitionOutDuration(duration),
          orderCinematicCameraPositionTransitionOutCurve(std::move(curve))
    {
    }

    float orderCinematicCameraTransitionOutDuration;
    Curve orderCinematicCameraPositionTransitionOutCurve;
};

} // namespace Events

/// Fades the battle in or out, over so many seconds.
class BattleFadeEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(BattleFadeEvent, TesselEvent);

public:
    static constexpr Tessel::EventId FADE_IN = "BattleFadeEvent.FADE_IN";
    static constexpr Tessel::EventId FADE_OUT = "BattleFadeEvent.FADE_OUT";

    BattleFadeEvent(int id, float duration) : TesselEvent(id), duration(duration) {}

    float duration;
};

/// Flashes the screen during a cinematic.
class CinematicFlashEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(CinematicFlashEvent, TesselEvent);

public:
    static constexpr Tessel::EventId ADD_CINEMATIC_FLASH = "CinematicFlashEvent.ADD_CINEMATIC_FLASH";

    CinematicFlashEvent(int id, CinematicFlashConfig cinematicFlashConfig)
        : TesselEvent(id), cinematicFlashConfig(std::move(cinematicFlashConfig))
    {
    }

    CinematicFlashConfig cinematicFlashConfig;
};

/// Pauses the battle, or gives it up.
class GamePauseEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(GamePauseEvent, TesselEvent);

public:
    static constexpr Tessel::EventId APPLICATION_PAUSED = "GamePauseEvent.APPLICATION_PAUSED";
    static constexpr Tessel::EventId PAUSE_APPLICATION = "GamePauseEvent.PAUSE_APPLICATION";
    static constexpr Tessel::EventId GIVE_UP_EVENT = "GamePauseEvent.GIVE_UP_EVENT";
    static constexpr Tessel::EventId PAUSE_EVENT = "GamePauseEvent.PAUSE_EVENT";

    explicit GamePauseEvent(int id) : TesselEvent(id) {}
};

/// Gives a team an extra life, or takes it away.
class ExtraLifeEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(ExtraLifeEvent, TesselEvent);

public:
    static constexpr Tessel::EventId REGISTER_EXTRALIFE = "ExtraLifeEvent.REGISTER_EXTRALIFE";
    static constexpr Tessel::EventId REMOVE_EXTRALIFE = "ExtraLifeEvent.REMOVE_EXTRALIFE";

    ExtraLifeEvent(int id, Ref<ExtraLife> extraLife) : TesselEvent(id), extraLife(std::move(extraLife)) {}

    Ref<ExtraLife> extraLife;
};

/// Offers a cover of the arena for deployment: its CoverSmartObjectComponent, which the battle's controller takes.
class RegisterCoverEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(RegisterCoverEvent, TesselEvent);

public:
    static constexpr Tessel::EventId REGISTER_COVER = "RegisterCoverEvent.REGISTER_COVER";

    RegisterCoverEvent(int id, Handle<Quillon::AbstractSmartObjectComponent> cover) : TesselEvent(id), cover(cover) {}

    Handle<Quillon::AbstractSmartObjectComponent> cover;
};

} // namespace Halberd
