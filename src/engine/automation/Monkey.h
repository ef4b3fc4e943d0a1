#pragma once

#include "base/math/Random.h"
#include "engine/automation/Script.h"

#include <deque>
#include <optional>

namespace Engine {

class ScriptPlayer;

/// Plays the game at random: taps and drags, mostly on what a touch would reach, Escape, the focus lost and regained,
/// idle time, and now and then a request that the game's own server fails. Each step is drawn from the play's seed and
/// its own number, so a run repeats, and a failure names the seed and the step. Besides what fails any play, it fails
/// on a dead end: a screen that stays the same whatever is done, or a routine that waits so long that the scheduler
/// names its wait, and does while nothing can be touched all that time.
class Monkey
{
public:
    /// `place` is the script's "file:line", for the log.
    Monkey(ScriptPlayer& player, std::string place);

    /// Plays the steps from `first` up to `stepCount`. Stops early when the game quits, and has the player launch it
    /// again and call once more from the next step.
    void Play(int first, int stepCount);

    /// Real seconds in which the screen stayed the same, however it was touched, after which the game is stuck.
    static constexpr float DEAD_END_SECONDS = 120;

private:
    enum class Action
    {
        TAP,
        TAP_ANYWHERE,
        DRAG,
        ESCAPE,
        FOCUS,
        IDLE,
        SERVER_FAILURE
    };

    static Action DrawAction(Random& random);
    /// Returns what it did, for the log.
    std::string RunAction(Action action, Random& random);
    std::string Tap(Random& random);
    std::string TapAnywhere(Random& random);
    std::string Drag(Random& random);
    std::string PressEscape();
    std::string LoseFocus(Random& random);
    std::string Idle(Random& random);
    std::string FailServer(Random& random);

    /// Both run frames until they are done or the game quits.
    void FinishGesture();
    void RunSeconds(float seconds);

    bool HasQuit() const;
    void CheckForDeadEnd();
    void CheckForLongWaits();
    std::string DescribeRecentSteps() const;

    ScriptPlayer& _player;
    std::string _place;
    /// What ScreenSurvey::List said after the last step, and since when, in real seconds.
    std::string _screen;
    double _unchangedSince = 0;
    /// Since when, in real seconds, nothing could be touched after a step; empty while something can.
    std::optional<double> _untouchableSince;
    /// The last few steps, for the message of a failure.
    std::deque<std::string> _recentSteps;
};

} // namespace Engine
