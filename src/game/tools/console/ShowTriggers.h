#pragma once

#include "base/tasks/Task.h"
#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd::Pellam {

/// Opens the console on a desktop: the F12 key.
class F12KeyDownTrigger final : public Trigger, public IUpdatable
{
    DECLARE_TYPE(F12KeyDownTrigger, Trigger);

public:
    static constexpr char DISPLAY_NAME[] = "input/f12_keydown";

    static void Describe(TypeBuilder<F12KeyDownTrigger>& type);

    void Update() override;

private:
    bool _pressed = false;
};

/// Opens the console on a touch screen: four fingers kept on it for three seconds.
class FourTouchesTrigger final : public Trigger, public IUpdatable
{
    DECLARE_TYPE(FourTouchesTrigger, Trigger);

public:
    static constexpr char DISPLAY_NAME[] = "input/four_touches";
    static constexpr int UNDEFINED_TOUCHES_COUNT = -1;
    static constexpr int TARGET_TOUCHES_COUNT = 4;

    /// Real seconds that the fingers have to stay.
    static constexpr float HOLD_SECONDS = 3;

    static void Describe(TypeBuilder<FourTouchesTrigger>& type);

    void Update() override;

private:
    bool HasProperTouches(int touchesCount) const;

    /// Each fourth finger put down starts a wait of its own.
    Task<> CheckFourTouchesHold();
    void FireIfCan();

    int _lastTouchesCount = UNDEFINED_TOUCHES_COUNT;
};

} // namespace Halberd::Pellam
