#pragma once

#include "base/signals/Signal.h"
#include "engine/loop/Time.h"
#include "framework/data/StateModel.h"

#include <cmath>

namespace Halberd {

enum class GameStopCause
{
    AppCrashed,
    AppClosed,
    AppPaused,
    NoActivity,
};
ENUM_NAMES(GameStopCause, AppCrashed, AppClosed, AppPaused, NoActivity)

/// The play session: when it began, why it stopped, and how long the player has played in all. Times are seconds.
class LifetimeModel final : public StateModel
{
    DECLARE_TYPE(LifetimeModel, StateModel);

public:
    /// A session stops after this long without a touch.
    static constexpr int MOBILE_STOP_INACTIVITY_TIMEOUT = 300;

    /// A whole number; a half goes to the even one.
    float ElapsedSecondsSinceSessionStart() const { return std::nearbyint(Time::Now() - sessionStartTime); }

    void Reset() override { isRestarting = false; }

    float totalRecordedPlaytime = 0;

    /// In game time.
    float sessionStartTime = 0;
    bool isRestarting = false;

    Signal<> sessionStarted;
    Signal<GameStopCause> sessionStop;
};

} // namespace Halberd
