#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/cinematics/CinematicConfig.h"
#include "game/data/cinematics/CinematicFlashConfig.h"
#include "game/data/effects/FxType.h"

#include <optional>

namespace Halberd {

enum class BattleCinematicType
{
    NONE,
    INTRO,
    ABILITY,
    BOSS_ARRIVAL,
    ORDER,
    OUTRO,
};
ENUM_NAMES(BattleCinematicType, NONE, INTRO, ABILITY, BOSS_ARRIVAL, ORDER, OUTRO)

enum class BattleCinematicEvent
{
    NONE,
    PLAY,
    SKIP,
    STOP,
};
ENUM_NAMES(BattleCinematicEvent, NONE, PLAY, SKIP, STOP)

/// Which cinematic of the battle is playing, for the cameras, fades, trackers and HUD that follow it.
class BattleCinematicModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(BattleCinematicModel, Object);

public:
    /// Ignores the type NONE. The effect counts for an ORDER only.
    void SetBattleCinematicPlay(BattleCinematicType type, std::string_view cinematicName = {},
                                FxType orderCinematicFxEnum = FxType::NONE);

    /// Both do nothing unless a cinematic is playing.
    void SetCurrentBattleCinematicSkip() { EndCinematic(BattleCinematicEvent::SKIP); }
    void SetCurrentBattleCinematicStop() { EndCinematic(BattleCinematicEvent::STOP); }

    /// PLAY or NONE.
    BattleCinematicEvent CurrentCinematicEvent() const { return _currentCinematicEvent; }
    FxType CurrentOrderCinematicFxEnum() const { return _currentOrderCinematicFxEnum; }

    // These stay until the next cinematic starts.
    BattleCinematicType CurrentCinematicType() const { return _currentCinematicType; }
    const std::string& CurrentCinematicId() const { return _currentCinematicId; }
    bool IsSkippable() const;

    /// The device remembers which orders' cinematics the player has seen.
    static bool IsFxEnumAlreadyPlayed(FxType fx);
    static void AddFxEnumToOrderCinematicsFxEnumPlayed(FxType fx);

    const CinematicFlashConfig& FlashConfig() const { return _cinematicFlashConfig; }
    void AddCinematicFlashConfig(CinematicFlashConfig flash);

    void NotifyIntroCinematicEndedEvent() { introCinematicEnded.Execute(); }

    void FadeIn(float duration) { fadeInRequested.Execute(duration); }
    void FadeOut(float duration) { fadeOutRequested.Execute(duration); }

    void Reset() override {}
    void Destroy() override {}

    /// The intro that was chosen for this battle, if any.
    std::optional<ArenaCinematicInfo> arenaCinematicInfo;

    /// The camera's way back from an order's cinematic: seconds, and easing.
    float orderCinematicCameraTransitionOutDuration = 0;
    Curve orderCinematicCameraPositionTransitionOutCurve;

    /// The model still describes the cinematic while SKIP and STOP are raised.
    Signal<BattleCinematicEvent> battleCinematicEvent;
    /// A soldier's ability cinematic has started, with the soldier's id.
    Signal<uint32_t> soldierAbilityCinematicTriggered;
    Signal<> cinematicFlashConfigAdded;
    Signal<float> fadeInRequested;
    Signal<float> fadeOutRequested;
    Signal<> introCinematicEnded;

private:
    void EndCinematic(BattleCinematicEvent event);

    BattleCinematicType _currentCinematicType = BattleCinematicType::NONE;
    BattleCinematicEvent _currentCinematicEvent = BattleCinematicEvent::NONE;
    FxType _currentOrderCinematicFxEnum = FxType::NONE;
    std::string _currentCinematicId;
    CinematicFlashConfig _cinematicFlashConfig;
};

} // namespace Halberd
