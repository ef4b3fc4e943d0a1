#include "engine/automation/Monkey.h"

#include "base/log/Console.h"
#include "base/tasks/Scheduler.h"
#include "base/text/Strings.h"
#include "engine/automation/AutomationAgent.h"
#include "engine/automation/ScreenSurvey.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"

#include <array>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr size_t RECENT_STEP_COUNT = 8;
constexpr float HELD_TAP_CHANCE = 0.15f;
constexpr float DRAG_FROM_TOUCHABLE_CHANCE = 0.6f;

struct ServerFailure
{
    /// Requests whose path holds it are struck.
    const char* path;
    /// In the words of the `server fails` step.
    const char* answer;
};

/// The ways that the game's server is made to fail. The server refuses only activities softly: a pull that it refuses
/// so would be answered without its model. A 503 is left out: it says that the server is being serviced, and the game
/// then waits, as it should, for the player to come back later.
constexpr std::array SERVER_FAILURES = {
    ServerFailure{"", "500"},
    ServerFailure{"", "403"},
    ServerFailure{"", "no answer"},
    ServerFailure{"player/activity/", "soft error 1"},
};

/// Seconds of play, as ranges.
constexpr float SETTLE_MAX = 0.3f;
constexpr float HELD_TAP_MIN = 0.6f;
constexpr float HELD_TAP_MAX = 1.5f;
constexpr float DRAG_MIN = 0.15f;
constexpr float DRAG_MAX = 0.8f;
constexpr float FOCUS_LOST_MAX = 3;
constexpr float IDLE_MIN = 0.5f;
constexpr float IDLE_MAX = 5;

/// The generator of one step. Mixing the seed first keeps neighbouring seeds from walking the same steps one apart.
Random StepRandom(uint64_t seed, int step)
{
    return Random(Random(seed).NextBits() + static_cast<uint64_t>(step));
}

template <class T>
const T& Pick(Random& random, const std::vector<T>& items)
{
    return items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
}

Vector2 AnyPoint(Random& random)
{
    const Vector2 size(Global<Screen>().Size());
    return {random.Range(0.f, size.x), random.Range(0.f, size.y)};
}

std::string DescribePoint(Vector2 point)
{
    const Vector2 fraction = point / Vector2(Global<Screen>().Size());
    return fmt::format("at {:.3f} {:.3f}", fraction.x, fraction.y);
}

} // namespace

Monkey::Monkey(ScriptPlayer& player, std::string place) : _player(player), _place(std::move(place)) {}

void Monkey::Play(int first, int stepCount)
{
    _unchangedSince = Time::RealTime();
    _untouchableSince.reset();
    for (int step = first; step < stepCount; ++step) {
        Random random = StepRandom(_player.Seed(), step);
        const Action action = DrawAction(random);
        try {
            const std::string done = RunAction(action, random);
            _recentSteps.push_back(fmt::format("{}: {}", step, done));
            if (_recentSteps.size() > RECENT_STEP_COUNT) {
                _recentSteps.pop_front();
            }
            Console::Log(fmt::format("Monkey {} step {}", _place, _recentSteps.back()));
            if (HasQuit()) {
                Console::Log("The game has quit; the monkey goes on after a new launch");
                _player.ResumeAfterRelaunch(step + 1);
                return;
            }
            CheckForLongWaits();
            CheckForDeadEnd();
        } catch (const std::exception& exception) {
            throw InvalidOperationError(fmt::format("The monkey of seed {} failed at step {}: {}\nIts last steps:\n{}",
                                                    _player.Seed(), step, exception.what(), DescribeRecentSteps()));
        }
    }
}

Monkey::Action Monkey::DrawAction(Random& random)
{
    struct Share
    {
        Action action;
        int weight;
    };
    constexpr std::array SHARES = {
        Share{Action::TAP, 50},           Share{Action::TAP_ANYWHERE, 8}, Share{Action::DRAG, 12},
        Share{Action::ESCAPE, 5},         Share{Action::FOCUS, 3},        Share{Action::IDLE, 18},
        Share{Action::SERVER_FAILURE, 4},
    };
    int total = 0;
    for (const Share& share : SHARES) {
        total += share.weight;
    }
    int draw = random.Range(0, total);
    for (const Share& share : SHARES) {
        if (draw < share.weight) {
            return share.action;
        }
        draw -= share.weight;
    }
    throw InvalidOperationError("The shares of the monkey's actions do not add up");
}

std::string Monkey::RunAction(Action action, Random& random)
{
    switch (action) {
    case Action::TAP:
        return Tap(random);
    case Action::TAP_ANYWHERE:
        return TapAnywhere(random);
    case Action::DRAG:
        return Drag(random);
    case Action::ESCAPE:
        return PressEscape();
    case Action::FOCUS:
        return LoseFocus(random);
    case Action::IDLE:
        return Idle(random);
    case Action::SERVER_FAILURE:
        return FailServer(random);
    }
    throw InvalidOperationError("The monkey has no such action");
}

std::string Monkey::Tap(Random& random)
{
    const std::vector<ScreenSurvey::Touchable> touchables = ScreenSurvey::Touchables();
    if (touchables.empty()) {
        return TapAnywhere(random);
    }
    const ScreenSurvey::Touchable& touchable = Pick(random, touchables);
    const float seconds = random.Value() < HELD_TAP_CHANCE ? random.Range(HELD_TAP_MIN, HELD_TAP_MAX) : 0;
    const std::string path = touchable.object->Path();
    AutomationAgent::Require().Tap(touchable.point, seconds);
    FinishGesture();
    RunSeconds(random.Range(0.f, SETTLE_MAX));
    return seconds > 0 ? fmt::format("tap {} for {:.2f}", path, seconds) : "tap " + path;
}

std::string Monkey::TapAnywhere(Random& random)
{
    const Vector2 point = AnyPoint(random);
    AutomationAgent::Require().Tap(point);
    FinishGesture();
    RunSeconds(random.Range(0.f, SETTLE_MAX));
    return "tap " + DescribePoint(point);
}

std::string Monkey::Drag(Random& random)
{
    const std::vector<ScreenSurvey::Touchable> touchables = ScreenSurvey::Touchables();
    const bool isFromTouchable = !touchables.empty() && random.Value() < DRAG_FROM_TOUCHABLE_CHANCE;
    const Vector2 from = isFromTouchable ? Pick(random, touchables).point : AnyPoint(random);
    const Vector2 to = AnyPoint(random);
    const float seconds = random.Range(DRAG_MIN, DRAG_MAX);
    AutomationAgent::Require().Drag(from, AutomationAgent::Goal::Unowned([to] { return to; }), seconds);
    FinishGesture();
    RunSeconds(random.Range(0.f, SETTLE_MAX));
    return fmt::format("drag {} to {} in {:.2f}", DescribePoint(from), DescribePoint(to), seconds);
}

std::string Monkey::PressEscape()
{
    Global<Input>().PostPress(Key::ESCAPE);
    FinishGesture();
    Global<Input>().PostRelease(Key::ESCAPE);
    FinishGesture();
    return "press ESCAPE";
}

std::string Monkey::LoseFocus(Random& random)
{
    const float seconds = random.Range(0.f, FOCUS_LOST_MAX);
    Application& application = Global<Application>();
    application.NotifyFocusChanged(false);
    RunSeconds(seconds);
    application.NotifyFocusChanged(true);
    RunSeconds(0);
    return fmt::format("lose focus for {:.2f}", seconds);
}

std::string Monkey::Idle(Random& random)
{
    const float seconds = random.Range(IDLE_MIN, IDLE_MAX);
    RunSeconds(seconds);
    return fmt::format("wait {:.2f}", seconds);
}

/// Through the script's own step, which the game's server adds when there is one.
std::string Monkey::FailServer(Random& random)
{
    const ScriptVocabulary::Step* step = Global<ScriptVocabulary>().steps.Find("server");
    if (!step) {
        return Idle(random);
    }
    const ServerFailure& failure = SERVER_FAILURES[static_cast<size_t>(random.Range(0, SERVER_FAILURES.size()))];
    ScriptLine line(fmt::format("server fails \"{}\" with {}", failure.path, failure.answer), _place);
    line.Take();
    (*step)(_player, line);
    line.RequireEnd();
    return line.Text();
}

void Monkey::FinishGesture()
{
    const AutomationAgent& agent = AutomationAgent::Require();
    while (!HasQuit() && (agent.IsBusy() || Global<Input>().HasPendingEvents())) {
        _player.RunFrame();
    }
}

/// At least one frame.
void Monkey::RunSeconds(float seconds)
{
    const double end = Time::RealTime() + seconds;
    do {
        if (HasQuit()) {
            return;
        }
        _player.RunFrame();
    } while (Time::RealTime() < end);
}

bool Monkey::HasQuit() const
{
    return Global<Application>().IsQuitRequested();
}

/// The monkey touches something on most steps, so a screen that a long stretch of them leaves as it was, its texts and
/// what can be touched, is one that the player cannot leave.
void Monkey::CheckForDeadEnd()
{
    std::string screen = ScreenSurvey::List();
    if (screen != _screen) {
        _screen = std::move(screen);
        _unchangedSince = Time::RealTime();
        return;
    }
    if (Time::RealTime() - _unchangedSince > DEAD_END_SECONDS) {
        throw InvalidOperationError(
            fmt::format("A dead end: for {} s the screen stayed the same, whatever the monkey did", DEAD_END_SECONDS));
    }
}

/// While something can be touched, the game may well be waiting for the player: the start waits for the bundles while
/// the consent is shown, and goes on once it is given. So a wait is a dead end only when the routine has waited as long
/// as the scheduler's report of a long wait while nothing could be touched, and still waits.
void Monkey::CheckForLongWaits()
{
    const double now = Time::RealTime();
    if (!ScreenSurvey::Touchables().empty()) {
        _untouchableSince.reset();
        return;
    }
    if (!_untouchableSince) {
        _untouchableSince = now;
    }
    const double longAgo = now - Scheduler::LONG_WAIT;
    if (*_untouchableSince > longAgo) {
        return;
    }
    if (const std::vector<std::string> waits = Global<Scheduler>().PendingWaits(longAgo); !waits.empty()) {
        throw InvalidOperationError(
            fmt::format("A dead end: for {} s nothing could be touched, and {}", Scheduler::LONG_WAIT, waits.front()));
    }
}

std::string Monkey::DescribeRecentSteps() const
{
    std::vector<std::string> lines(_recentSteps.begin(), _recentSteps.end());
    return Strings::Join(lines, "\n");
}

} // namespace Engine
