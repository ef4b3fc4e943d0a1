#pragma once

#include "base/log/Console.h"
#include "base/math/Vector.h"
#include "base/object/FunctionRef.h"
#include "base/time/DateTime.h"
#include "engine/automation/ScriptVocabulary.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Engine {

/// Plays a script by running frames between its steps. Make it before the first Runtime and keep it across relaunches:
/// it watches the log for as long as it lives.
class ScriptPlayer
{
public:
    /// Screenshots go to `outputFolder`.
    ScriptPlayer(Script script, std::filesystem::path outputFolder);

    /// Plays to the end or to the next relaunch. A failure throws, with what was waited for and what was on the screen,
    /// and last the line and its reason.
    void Play();
    /// The date at which the script wants the game launched again, when Play stopped for that.
    std::optional<DateTime> RelaunchTime() const { return _relaunchTime; }
    /// The screen's size as Play left it, which the next launch starts at: a relaunch keeps the size that the script
    /// gave the screen.
    Vector2Int ScreenSize() const { return _screenSize; }
    /// Call it after the last Runtime has ended. Throws for an error in closing, or an expected one that never came.
    void Finish();

    // For steps.

    /// Throws when the game has quit, or logs an error that is not expected.
    void RunFrame();
    void RunSeconds(float seconds);
    void RunUntil(FunctionRef<Finding()> test, float timeoutSeconds);
    /// From now on, error lines that contain `text` fail nothing, and one must come.
    void ExpectError(std::string text) { _expectedErrors.push_back({std::move(text), true}); }
    /// From now on, error lines that contain `text` fail nothing, though none need come.
    void AllowError(std::string text) { _expectedErrors.push_back({std::move(text), false}); }
    /// A warning line that contains `text` must come from now on.
    void ExpectWarning(std::string text) { _expectedWarnings.push_back({std::move(text), true}); }
    /// From now on, a warning line that contains `text` fails the play as an error would. A play refuses a text that
    /// a player would see cut from its start, as if its first line said so.
    void RefuseWarning(std::string text) { _refusedWarnings.push_back(std::move(text)); }
    void RequestRelaunch(float afterSeconds);
    /// Ends this launch at once and plays the current step again on the next, which TakeResumedProgress tells how far
    /// it came: for a step that the game's own quitting cuts short.
    void ResumeAfterRelaunch(int progress);
    /// What the current step passed to ResumeAfterRelaunch on the launch before, or 0.
    int TakeResumedProgress() { return std::exchange(_resumedProgress, 0); }
    /// The play's random seed: the script's, or the one that the command line gave.
    uint64_t Seed() const { return _script.seed; }
    const std::filesystem::path& OutputFolder() const { return _outputFolder; }

    /// How long a step waits, in real seconds.
    float timeout = 30;
    /// The screen sizes that `screenshot NAME at every shape` shoots, in turn.
    std::vector<Vector2Int> shapes;
    /// When not empty, what `shapes` is set to in place of the sizes that the script gives: from the command line.
    std::vector<Vector2Int> givenShapes;

private:
    struct ExpectedError
    {
        std::string text;
        bool mustCome = true;
        bool hasCome = false;
    };

    void RunStep(ScriptLine line);
    void CheckLog();
    std::string DescribeSituation() const;

    Script _script;
    std::filesystem::path _outputFolder;
    size_t _nextStep = 0;
    std::optional<DateTime> _relaunchTime;
    Vector2Int _screenSize;
    int _resumedProgress = 0;
    ConsoleCapture _log;
    std::vector<ExpectedError> _expectedErrors;
    std::vector<ExpectedError> _expectedWarnings;
    std::vector<std::string> _refusedWarnings;
    /// Over every launch of the play.
    std::set<std::string> _judgedInOneLanguage;
    std::set<std::string> _readByGuessing;
};

} // namespace Engine
