/*
 * Runs a script's steps against the live game and turns trouble into exceptions. Play first looks
 * up every step's name, then runs the steps in order, and these move the game on through RunFrame,
 * RunSeconds and RunUntil. Each of those reads the log after every frame, so an unexpected error
 * stops the step during which it was logged. A requested relaunch ends Play early but keeps the
 * position, so the next call goes on from there. Finish belongs after the last Play, since it
 * demands that the expected messages have come.
 */
#include "engine/automation/ScriptPlayer.h"

#include "base/log/Console.h"
#include "base/tasks/Scheduler.h"
#include "base/text/Strings.h"
#include "engine/automation/ScreenSurvey.h"
#include "engine/device/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/ui/text/TextFitCheck.h"
#include "engine/ui/text/TextLookCheck.h"
#include "engine/ui/text/TextOverlapCheck.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Takes the line's first word.
ScriptVocabulary::Step FindStep(ScriptLine& line)
{
    const std::string name = line.Take();
    if (const ScriptVocabulary::Step* step = Global<ScriptVocabulary>().steps.Find(name)) {
        return *step;
    }
    // The place is named here because Play's check of the names runs outside RunStep, which would
    // otherwise add it.
    throw FormatError(fmt::format("{}: There is no step '{}'", line.Place(), name));
}

} // namespace

ScriptPlayer::ScriptPlayer(Script script, std::filesystem::path outputFolder)
    : _script(std::move(script)), _outputFolder(std::move(outputFolder))
{
    // These reports of the text checks are only warnings in the log; refusing them makes CheckLog
    // fail the play.
    RefuseWarning(std::string(TextFitCheck::REPORT));
    RefuseWarning(std::string(TextOverlapCheck::REPORT));
    RefuseWarning(std::string(TextLookCheck::SMALL_REPORT));
    RefuseWarning(std::string(TextLookCheck::EDGE_REPORT));
    RefuseWarning(std::string(TextLookCheck::LESSER_REPORT));
}

void ScriptPlayer::Play()
{
    // A misspelt step should not show only after minutes of play.
    for (ScriptLine line : _script.steps) {
        // The loop works on copies, so taking the name here leaves the stored lines unread for
        // RunStep.
        FindStep(line);
    }

    // The first frame lays the screen out. Its errors are looked at later, so that the next steps can expect them.
    _relaunchTime.reset();
    // Calls the frame loop directly because the player's own RunFrame would check the log at once.
    Global<FrameLoop>().RunFrame();
    while (_nextStep < _script.steps.size() && !_relaunchTime) {
        // The position moves on before the step runs, so a step that asks for a relaunch is
        // followed by the next one afterwards, unless ResumeAfterRelaunch takes it back.
        RunStep(_script.steps[_nextStep++]);
    }
    _screenSize = Global<Screen>().NativeSize();
    if (const TextFitCheck* check = FindGlobal<TextFitCheck>()) {
        // Adds this launch's findings to those of earlier ones; the totals are logged only when no
        // relaunch is to follow.
        _judgedInOneLanguage.insert(check->JudgedInOneLanguage().begin(), check->JudgedInOneLanguage().end());
        _readByGuessing.insert(check->ReadByGuessing().begin(), check->ReadByGuessing().end());
        if (!_relaunchTime) {
            Console::Log(fmt::format("Texts judged in one language only: {}", _judgedInOneLanguage.size()));
            Console::Log(fmt::format("Texts read by guessing how they were made: {}", _readByGuessing.size()));
        }
    }
}

void ScriptPlayer::Finish()
{
    // Must come before the loops below: lines logged since the last check may hold an expected
    // message, or an error that fails the play.
    CheckLog();
    for (const ExpectedError& error : _expectedErrors) {
        // An error without mustCome is merely tolerated and may stay away, whereas every expected
        // warning has to come.
        if (error.mustCome && !error.hasCome) {
            throw InvalidOperationError(fmt::format("The expected error '{}' never came", error.text));
        }
    }
    for (const ExpectedError& warning : _expectedWarnings) {
        if (!warning.hasCome) {
            throw InvalidOperationError(fmt::format("The expected warning '{}' never came", warning.text));
        }
    }
}

void ScriptPlayer::RunFrame()
{
    // Ends a step that still waits for something after the game has quit. A step that can outlive
    // a quit has to ask first, as the monkey does.
    if (Global<Application>().IsQuitRequested()) {
        throw InvalidOperationError("The game has quit");
    }
    Global<FrameLoop>().RunFrame();
    CheckLog();
}

void ScriptPlayer::RunSeconds(float seconds)
{
    const double end = Time::RealTime() + seconds;
    // Zero seconds run no frame at all.
    while (Time::RealTime() < end) {
        RunFrame();
    }
}

void ScriptPlayer::RunUntil(FunctionRef<Finding()> test, float timeoutSeconds)
{
    const double end = Time::RealTime() + timeoutSeconds;
    // Tests before the first frame, so a condition that already holds costs none. The time is
    // looked at only after a failed test, so the state left by the last frame is still judged,
    // even if that frame overran the limit.
    for (Finding finding = test(); !finding.holds; finding = test()) {
        if (Time::RealTime() >= end) {
            throw InvalidOperationError(fmt::format("Still waiting after {} s: {}", timeoutSeconds, finding.report));
        }
        RunFrame();
    }
}

void ScriptPlayer::RequestRelaunch(float afterSeconds)
{
    // Only notes the time; the running step still finishes, and Play's loop then stops.
    _relaunchTime = Time::UtcNow().AddSeconds(afterSeconds);
}

void ScriptPlayer::ResumeAfterRelaunch(int progress)
{
    RequestRelaunch(0);
    _resumedProgress = progress;
    // Makes the same step run again after the relaunch: while step 4 runs, the position is already
    // 5, and this sets it back to 4. Call it from within a step and only once, or the position
    // slips too far. The progress tells the repeated step where to go on; the monkey passes its
    // next step's number.
    --_nextStep;
}

// Takes the line by value, so the stored one stays unread and can be run again after a relaunch.
void ScriptPlayer::RunStep(ScriptLine line)
{
    try {
        FindStep(line)(*this, line);
        // Words left over are noticed only here, after the step has already acted.
        line.RequireEnd();
    } catch (const std::exception& exception) {
        // The step and its reason come last, where a long survey cut short in the middle still leaves them.
        throw InvalidOperationError(
            fmt::format("{}\n{}: {}\n{}", DescribeSituation(), line.Place(), line.Text(), exception.what()));
    }
}

void ScriptPlayer::CheckLog()
{
    for (const LogLine& line : _log.Take()) {
        bool isExpected = false;
        // Goes through all of them without stopping at the first match, so one line can fulfil
        // several expectations.
        for (ExpectedError& error : _expectedErrors) {
            if (line.IsError() && Strings::Contains(line.text, error.text)) {
                error.hasCome = true;
                isExpected = true;
            }
        }
        if (line.IsError() && !isExpected) {
            throw InvalidOperationError("An error was logged: " + line.text);
        }
        if (line.channel != LogChannel::WARNING) {
            continue;
        }
        for (ExpectedError& warning : _expectedWarnings) {
            if (Strings::Contains(line.text, warning.text)) {
                warning.hasCome = true;
            }
        }
        // A refused text fails the play even if the same line has just met an expected warning.
        for (const std::string& refused : _refusedWarnings) {
            if (Strings::Contains(line.text, refused)) {
                throw InvalidOperationError("A refused warning was logged: " + line.text);
            }
        }
    }
}

std::string ScriptPlayer::DescribeSituation() const
{
    std::vector<std::string> lines = Global<Scheduler>().PendingWaits();
    lines.push_back(ScreenSurvey::List());
    // Without a drawing device the report consists of the pending waits and the survey alone.
    if (FindDrawingDevice()) {
        const std::filesystem::path picture = _outputFolder / "failure.png";
        Console::Guard("a screenshot", [&] { Global<RenderSystem>().SaveScreenshot(picture); });
        lines.push_back("See " + picture.string());
    }
    return Strings::Join(lines, "\n");
}

} // namespace Engine
