/*
 * Watches the input once a frame and fires when the gesture for opening the console is seen. F12
 * fires at once, while four touches start a timed wait that checks again at its end. Neither does
 * anything while it is off.
 */
#include "game/tools/console/ShowTriggers.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "game/tools/console/ConsoleMarks.h"

namespace Halberd::Pellam {
namespace {

int TouchesCount()
{
    return Global<Input>().TouchCount();
}

} // namespace

void F12KeyDownTrigger::Describe(TypeBuilder<F12KeyDownTrigger>& type)
{
    type.Mark(DisplayName{DISPLAY_NAME, "opens the console by the F12 key"});
    type.Mark(SingleInstanceAttribute());
    type.Mark(ShowTriggerAttribute());
}

void F12KeyDownTrigger::Update()
{
    if (!IsActive()) {
        return;
    }
    if (Global<Input>().WasPressed(Key::F12) && !_pressed) {
        // Set before Fire, which may switch this trigger off through its listener. The flag then
        // stays set while the trigger is off, so the first frame after it is on again just clears
        // it, even if F12 is pressed in that frame.
        _pressed = true;
        Fire();
    } else {
        _pressed = false;
    }
}

void FourTouchesTrigger::Describe(TypeBuilder<FourTouchesTrigger>& type)
{
    type.Mark(DisplayName{DISPLAY_NAME, "opens the console when four fingers stay on the screen"});
    type.Mark(SingleInstanceAttribute());
    type.Mark(ShowTriggerAttribute());
}

void FourTouchesTrigger::Update()
{
    // While the trigger is off the last count stands still. If it stood at 4, fingers still down
    // when the trigger comes back on start no new wait.
    if (!IsActive()) {
        return;
    }
    const int touchesCount = TouchesCount();
    if (HasProperTouches(touchesCount)) {
        StartRoutine(*this, CheckFourTouchesHold());
    }
    _lastTouchesCount = touchesCount;
}

// Looks for the change to four, not for the state: counts of 3, 4, 4 over three frames start one
// wait, at the second.
bool FourTouchesTrigger::HasProperTouches(int touchesCount) const
{
    return touchesCount == TARGET_TOUCHES_COUNT && touchesCount != _lastTouchesCount;
}

Task<> FourTouchesTrigger::CheckFourTouchesHold()
{
    co_await WaitRealSeconds(HOLD_SECONDS);
    FireIfCan();
}

void FourTouchesTrigger::FireIfCan()
{
    // Checked again because the wait leaves time for change: the fingers may have left the screen,
    // or an earlier wait may have opened the console and so switched this trigger off.
    if (IsActive() && TouchesCount() == TARGET_TOUCHES_COUNT) {
        Fire();
    }
}

} // namespace Halberd::Pellam
