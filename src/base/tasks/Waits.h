#pragma once

#include "base/tasks/Routine.h"

#include <string>

namespace Base {

/// Resumes after the updates of the next frame.
class NextFrame final : public Wait
{
};

/// Resumes after this frame has been drawn, also when there is no screen.
class EndOfFrame final : public Wait
{
public:
    EndOfFrame() : Wait(ResumePoint::END_OF_FRAME) {}
};

/// Goes straight on when the condition holds, and otherwise tests it once a frame. Give a `subject` ("the popup scene")
/// to whatever ought to end soon: the log names it if it does not.
template <class Condition>
class WaitUntil final : public Wait
{
public:
    explicit WaitUntil(Condition condition, std::string subject = {})
        : _condition(std::move(condition)), _subject(std::move(subject))
    {
    }

    bool await_ready() { return IsOver(); }
    bool IsOver() override { return static_cast<bool>(_condition()); }
    std::string_view Subject() const override { return _subject; }

private:
    Condition _condition;
    std::string _subject;
};

/// Waits until another routine has ended or been stopped.
inline auto WaitFor(Handle<Routine> routine)
{
    return WaitUntil([routine] { return !routine; });
}

} // namespace Base
