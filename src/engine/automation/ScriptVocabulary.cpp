/*
 * Defines the engine's own script words and the functions behind them. A step reads its words from
 * the line, then acts through the player, which runs the frames that let input, waits and layout
 * take effect. Conditions answer at once with a Finding, and the steps that wait, expect or branch
 * all reach them through ScriptVocabulary::Test. Steps that aim at something build a ScriptTarget
 * and search again whenever they need its present place. The order in which words are taken from
 * the line is the grammar, so moving a take changes what scripts may say.
 */
#include "engine/automation/ScriptVocabulary.h"

#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentOutput.h"
#include "engine/automation/AutomationAgent.h"
#include "engine/automation/Monkey.h"
#include "engine/automation/ScreenSurvey.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/ScriptTarget.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr float DRAG_SECONDS = 0.4f;
/// How far apart, on the ground, two objects may be and still be near each other.
constexpr float NEAR_METRES = 1.0f;

Finding ToFinding(ScriptTarget::Search search)
{
    return {search.point.has_value(), std::move(search.report)};
}

/// Whether two objects of the world stand on the same spot of the ground, whatever their heights.
Finding IsNear(const ScriptTarget& target, const ScriptTarget& place)
{
    // Active objects are enough here: neither has to be visible, unlike a plain target condition.
    const SceneObject* object = target.FindActive();
    const SceneObject* spot = place.FindActive();
    if (!object || !spot) {
        return {false, fmt::format("there is no active {}", object ? "place" : "object")};
    }
    const Vector3 offset = object->transform.Position() - spot->transform.Position();
    // Height is dropped by using x and z alone: an offset of (0.3, 5, 0.4) gives 0.5 m, which is
    // near. A distance of exactly NEAR_METRES still counts.
    const float distance = Math::Length(Vector2(offset.x, offset.z));
    return {distance <= NEAR_METRES, fmt::format("{} is {:.1f} m from {}", object->Path(), distance, spot->Path())};
}

Finding IsNot(ScriptLine& line)
{
    // Test takes the words of the inner condition, so `no` can stand before any other condition,
    // even another `no`. The report is passed on unchanged, as it tells how things stand. Since a
    // missing object makes a condition false, `no A near B` also holds while either is absent.
    const Finding finding = Global<ScriptVocabulary>().Test(line);
    return {!finding.holds, finding.report};
}

Finding IsTappable(ScriptLine& line)
{
    return ToFinding(ScriptTarget(line).FindTouchable());
}

Finding IsActive(ScriptLine& line)
{
    const bool isActive = ScriptTarget(line).IsActive();
    return {isActive, isActive ? "it is active" : "nothing of that name is active"};
}

Finding IsSceneLoaded(ScriptLine& line)
{
    const Scene* scene = Global<Scenes>().Find(line.Take());
    const bool isLoaded = scene && scene->IsLoaded();
    return {isLoaded, isLoaded ? "it is loaded" : "it is not loaded"};
}

Finding HasQuit(ScriptLine&)
{
    const bool hasQuit = Global<Application>().IsQuitRequested();
    return {hasQuit, hasQuit ? "the game has quit" : "the game is running"};
}

void WaitStep(ScriptPlayer& player, ScriptLine& line)
{
    if (!line.TryTake("for")) {
        player.RunSeconds(line.TakeNumber());
        return;
    }
    // Testing uses up words, so the condition is kept as a copy of the line from before the first
    // test.
    const ScriptLine condition = line;
    // This result is dropped: the call is made to move the line past the condition, whose length
    // only the condition knows, so that `within` can be read next.
    Global<ScriptVocabulary>().Test(line);
    const float timeout = line.TryTake("within") ? line.TakeNumber() : player.timeout;
    line.RequireEnd();
    player.RunUntil(
        [&] {
            // Each test needs a fresh copy, or the second one would start after the words that the
            // first had taken.
            ScriptLine words = condition;
            return Global<ScriptVocabulary>().Test(words);
        },
        timeout);
}

void Expect(ScriptPlayer& player, ScriptLine& line)
{
    if (line.TryTake("error")) {
        player.ExpectError(line.Take());
    } else if (line.TryTake("warning")) {
        // An expected error or warning is handed to the player to be watched for from now on,
        // whereas a condition is tested once, at this moment, without waiting. Use `wait for`
        // where it may take some frames to come true.
        player.ExpectWarning(line.Take());
    } else if (const Finding finding = Global<ScriptVocabulary>().Test(line); !finding.holds) {
        throw InvalidOperationError("Not so: " + finding.report);
    }
}

/// Runs the step after "then" only when the condition holds now, for screens that come only at times, such as a
/// level-up after a battle.
void If(ScriptPlayer& player, ScriptLine& line)
{
    const bool holds = Global<ScriptVocabulary>().Test(line).holds;
    line.Require("then");
    const std::string name = line.Take();
    // The step is looked up even when the condition is false, so a misspelt name fails on every
    // run and not just on those where the screen appears.
    const ScriptVocabulary::Step* step = Global<ScriptVocabulary>().steps.Find(name);
    if (!step) {
        throw FormatError(fmt::format("There is no step '{}'", name));
    }
    if (holds) {
        (*step)(player, line);
        return;
    }
    // The skipped step's words are taken unread, so that none are left over on the line. They are
    // not checked for sense, as only the step itself could do that.
    while (!line.IsAtEnd()) {
        line.Take();
    }
}

void Allow(ScriptPlayer& player, ScriptLine& line)
{
    line.Require("error");
    player.AllowError(line.Take());
}

void Refuse(ScriptPlayer& player, ScriptLine& line)
{
    line.Require("warning");
    player.RefuseWarning(line.Take());
}

void PlayMonkey(ScriptPlayer& player, ScriptLine& line)
{
    const auto stepCount = static_cast<int>(line.TakeNumber());
    line.Require("steps");
    // The resumed progress is 0 unless this step ended the last launch through
    // ResumeAfterRelaunch. Taking it also clears it, so a later monkey step starts from the
    // beginning.
    Monkey(player, line.Place()).Play(player.TakeResumedProgress(), stepCount);
}

void FinishGesture(ScriptPlayer& player, Handle<AutomationAgent> agent)
{
    // Both must settle: the agent may be done while its last events still wait in the input queue.
    // The agent is tested again before each use, and once it is gone only the queue is waited for.
    while ((agent && agent->IsBusy()) || Global<Input>().HasPendingEvents()) {
        player.RunFrame();
    }
}

void Tap(ScriptPlayer& player, ScriptLine& line)
{
    const ScriptTarget target(line);
    const float seconds = line.TryTake("for") ? line.TakeNumber() : 0;
    const std::vector<std::string> heldKeys =
        line.TryTake("holding") ? Strings::Split(line.Take(), '+') : std::vector<std::string>{};
    // The whole line is read before any waiting, so a wrong word fails at once and not after a
    // timeout.
    line.RequireEnd();
    player.RunUntil([&] { return ToFinding(target.FindTouchable()); }, player.timeout);

    AutomationAgent& agent = AutomationAgent::Require();
    // The keys go down before the touch begins and are released only after the gesture has
    // finished, so they are held throughout it.
    for (const std::string& name : heldKeys) {
        Global<Input>().PostPress(ParseEnum<Key>(name));
    }
    // No frame has run since the wait succeeded, so the point is there to be dereferenced. It is
    // searched for again because the wait yields no position.
    agent.Tap(*target.FindTouchable().point, seconds);
    FinishGesture(player, &agent);
    for (const std::string& name : heldKeys) {
        Global<Input>().PostRelease(ParseEnum<Key>(name));
    }
    // Runs the frames that deliver the key releases; otherwise the next step could begin with them
    // still pending.
    FinishGesture(player, &agent);
}

void Drag(ScriptPlayer& player, ScriptLine& line)
{
    const ScriptTarget from(line);
    line.Require("to");
    const ScriptTarget to(line);
    const float seconds = line.TryTake("in") ? line.TakeNumber() : DRAG_SECONDS;
    line.RequireEnd();
    player.RunUntil(
        [&] {
            const Finding start = ToFinding(from.FindTouchable());
            // The start must be open to a touch, but the goal need only be visible, since the
            // finger arrives there already down. While the start is missing, its report is the one
            // given.
            return start.holds ? ToFinding(to.FindVisible()) : start;
        },
        player.timeout);

    // The goal is looked for again as the finger moves, and its last place is kept should it go out of sight.
    Vector2 goal = *to.FindVisible().point;
    // The target and its last place are captured by value, so the callback does not lean on this
    // function's locals; `mutable` lets it update its own copy of the place.
    const auto follow = AutomationAgent::Goal::Unowned([to, goal]() mutable {
        goal = to.FindVisible().point.value_or(goal);
        return goal;
    });
    AutomationAgent& agent = AutomationAgent::Require();
    agent.Drag(*from.FindTouchable().point, follow, seconds);
    FinishGesture(player, &agent);
}

void Press(ScriptPlayer& player, ScriptLine& line)
{
    const std::vector<std::string> names = Strings::Split(line.Take(), '+');
    for (const std::string& name : names) {
        Global<Input>().PostPress(ParseEnum<Key>(name));
    }
    // All keys of a chord such as `A+B` are down before any is released, and the frames run here
    // let the game see them held together.
    FinishGesture(player, &AutomationAgent::Require());
    for (const std::string& name : names) {
        Global<Input>().PostRelease(ParseEnum<Key>(name));
    }
    FinishGesture(player, &AutomationAgent::Require());
}

/// `type "text" key by key` types one character a key, as the keyboards of scripts whose clusters take several keys do.
void Type(ScriptPlayer& player, ScriptLine& line)
{
    const std::string text = line.Take();
    if (!line.TryTake("key")) {
        Global<Input>().PostText(text);
        FinishGesture(player, &AutomationAgent::Require());
        return;
    }
    line.Require("by");
    line.Require("key");
    // Splits by code point, not by visible character: a letter followed by a combining mark is
    // posted as two texts, with the first delivered before the second is sent.
    for (const char32_t character : Utf8::Decode(text)) {
        Global<Input>().PostText(Utf8::Encode(std::u32string(1, character)));
        FinishGesture(player, &AutomationAgent::Require());
    }
}

// A Step is a plain function pointer and cannot carry a value, so the template argument makes one
// function each for `lose` and `regain`.
template <bool hasFocus>
void ChangeFocus(ScriptPlayer& player, ScriptLine& line)
{
    line.Require("focus");
    Global<Application>().NotifyFocusChanged(hasFocus);
    player.RunFrame();
}

/// As a phone that is put away: no frame runs meanwhile.
void Suspend(ScriptPlayer& player, ScriptLine& line)
{
    VirtualClock* clock = Cast<VirtualClock>(&Global<Clock>());
    if (!clock) {
        throw InvalidOperationError("Time can leap only with --headless");
    }
    // The notices are nested: focus goes first and comes back last, with the pause inside it. The
    // clock leaps while the game is paused, so the first frame afterwards is the one that meets
    // the lost time.
    Application& application = Global<Application>();
    application.NotifyFocusChanged(false);
    application.NotifyPauseChanged(true);
    clock->Advance(line.TakeNumber());
    application.NotifyPauseChanged(false);
    application.NotifyFocusChanged(true);
    player.RunFrame();
}

void Resize(ScriptPlayer& player, ScriptLine& line)
{
    Global<Screen>().SetNativeSize(line.TakeSize());
    player.RunFrame();
}

/// "screen 2532x1170": the screen has that size, in pixels.
Finding IsScreenOfSize(ScriptLine& line)
{
    const Vector2Int size = line.TakeSize();
    const Vector2Int actual = Global<Screen>().NativeSize();
    return {actual == size, fmt::format("the screen is {}x{}", actual.x, actual.y)};
}

/// "meter the mix": from here on the mixer's sound is measured, and made for that in a run without speakers too.
void MeterTheMix(ScriptPlayer&, ScriptLine& line)
{
    line.Require("the");
    line.Require("mix");
    // An output that exists already is kept, so metering again only restarts the measure.
    if (!FindGlobal<AudioOutput>()) {
        SetGlobal<AudioOutput>(std::make_unique<SilentOutput>());
    }
    Global<AudioMixer>().ResetMeasure();
}

/// Of the mix since "meter the mix", which is made only from there on in a run without speakers.
const MixMeasure& MeasuredMix()
{
    // An output is the sign that a mix is being made; without one there would be nothing to
    // measure.
    if (!FindGlobal<AudioOutput>()) {
        throw InvalidOperationError("The mix is made only after \"meter the mix\"");
    }
    return Global<AudioMixer>().Measure();
}

/// "log the mix": how loud the mix has run since "meter the mix", for the play's log.
void LogTheMix(ScriptPlayer&, ScriptLine& line)
{
    line.Require("the");
    line.Require("mix");
    Console::Log("Mix: " + MeasuredMix().ToString());
}

/// "mix limited under 1 %": the limiter has worked in fewer than that share of the tenth-second windows since "meter
/// the mix".
Finding IsMixLimitedUnder(ScriptLine& line)
{
    line.Require("limited");
    line.Require("under");
    constexpr float PERCENT = 100;
    // Percent becomes a share: `under 1 %` compares with 0.01. The comparison is strict, so a
    // share equal to the limit does not hold.
    const float share = line.TakeNumber() / PERCENT;
    line.Require("%");
    const MixMeasure& measure = MeasuredMix();
    return {measure.LimitedShare() < share, "the mix ran at " + measure.ToString()};
}

void SetShapes(ScriptPlayer& player, ScriptLine& line)
{
    // The sizes are taken from the line even when the command line's replace them, so the words
    // are used up and checked either way.
    player.shapes = line.TakeSizes();
    if (!player.givenShapes.empty()) {
        player.shapes = player.givenShapes;
    }
}

void SaveScreenshot(ScriptPlayer& player, const std::string& name)
{
    const std::filesystem::path file = player.OutputFolder() / (name + ".png");
    Global<RenderSystem>().SaveScreenshot(file);
    Console::Log("Saved " + file.string());
}

/// One picture a shape, each after the screen has had time to lay itself out again; then the screen gets back the
/// size it had, so that the play goes on as it was.
void ScreenshotEveryShape(ScriptPlayer& player, ScriptLine& line, const std::string& name)
{
    line.Require("every");
    line.Require("shape");
    const float settleSeconds = line.TryTake("after") ? line.TakeNumber() : 1.0f;
    if (player.shapes.empty()) {
        throw InvalidOperationError("No shapes are set: put a line such as 'shapes 1920x1080 2048x1536' before");
    }
    Screen& screen = Global<Screen>();
    // Taken before the loop, as each shape overwrites the native size.
    const Vector2Int size = screen.NativeSize();
    for (const Vector2Int& shape : player.shapes) {
        screen.SetNativeSize(shape);
        player.RunSeconds(settleSeconds);
        // The size becomes part of the name to keep the pictures apart: `menu` at 1920x1080 is
        // saved as `menu-1920x1080.png`.
        SaveScreenshot(player, fmt::format("{}-{}x{}", name, shape.x, shape.y));
    }
    screen.SetNativeSize(size);
    player.RunFrame();
}

void Screenshot(ScriptPlayer& player, ScriptLine& line)
{
    const std::string name = line.Take();
    // Refusing a slash keeps a script from naming a subfolder of the output folder.
    if (Strings::Contains(name, "/")) {
        throw FormatError("A screenshot takes a name, not a path");
    }
    if (line.TryTake("at")) {
        ScreenshotEveryShape(player, line, name);
    } else {
        SaveScreenshot(player, name);
    }
}

void Relaunch(ScriptPlayer& player, ScriptLine& line)
{
    // Without `after`, the relaunch is asked for with no time in between.
    player.RequestRelaunch(line.TryTake("after") ? line.TakeNumber() : 0);
}

} // namespace

ScriptVocabulary::ScriptVocabulary()
{
    // Test tries these words before it reads a target, so a word added here is no longer read as
    // an object's name at the start of a condition.
    conditions.Add("no", &IsNot);
    conditions.Add("tappable", &IsTappable);
    conditions.Add("active", &IsActive);
    conditions.Add("scene", &IsSceneLoaded);
    conditions.Add("quit", &HasQuit);
    conditions.Add("mix", &IsMixLimitedUnder);
    conditions.Add("screen", &IsScreenOfSize);

    steps.Add("wait", &WaitStep);
    steps.Add("expect", &Expect);
    steps.Add("if", &If);
    steps.Add("allow", &Allow);
    steps.Add("refuse", &Refuse);
    steps.Add("tap", &Tap);
    steps.Add("drag", &Drag);
    steps.Add("press", &Press);
    steps.Add("type", &Type);
    steps.Add("lose", &ChangeFocus<false>);
    steps.Add("regain", &ChangeFocus<true>);
    steps.Add("suspend", &Suspend);
    steps.Add("size", &Resize);
    steps.Add("shapes", &SetShapes);
    steps.Add("meter", &MeterTheMix);
    steps.Add("log", &LogTheMix);
    steps.Add("screenshot", &Screenshot);
    steps.Add("relaunch", &Relaunch);
    steps.Add("monkey", &PlayMonkey);
    steps.Add("list", [](ScriptPlayer&, ScriptLine&) { Console::Log(ScreenSurvey::List()); });
    steps.Add("timeout", [](ScriptPlayer& player, ScriptLine& line) { player.timeout = line.TakeNumber(); });
}

Finding ScriptVocabulary::Test(ScriptLine& line) const
{
    // The word is taken before the condition runs, which therefore sees only what follows. `no
    // tappable Ok` comes here twice: first `no` is taken, then IsNot calls back and `tappable` is
    // taken, leaving `Ok` as the target.
    for (const auto& [name, condition] : conditions) {
        if (line.TryTake(name)) {
            return condition(line);
        }
    }
    const ScriptTarget target(line);
    // `near` can be known only after the first target has been read, so it is handled here and not
    // among the conditions.
    if (line.TryTake("near")) {
        return IsNear(target, ScriptTarget(line));
    }
    return ToFinding(target.FindVisible());
}

} // namespace Engine
