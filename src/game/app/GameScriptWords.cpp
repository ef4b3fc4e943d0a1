#include "game/app/GameScriptWords.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/automation/ScriptPlayer.h"
#include "engine/automation/ScriptTarget.h"
#include "engine/automation/ScriptVocabulary.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/game/Game.h"
#include "framework/popups/IPopup.h"
#include "framework/tessel/AbstractContextAccessor.h"
#include "game/app/Census.h"
#include "game/app/SamplePresets.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/presentation/safe-area/SafeAreaModel.h"
#include "game/startup/JobSequence.h"

#include <fmt/format.h>
#include <optional>

namespace Halberd {

namespace {

Finding IsInState(ScriptLine& line)
{
    const TypeInfo* state = GameAccessor::StateMachine().CurrentStateType();
    const std::string name = state ? state->Name() : "none";
    return {line.Take() == name, "the state is " + name};
}

Finding IsPopupShown(ScriptLine& line)
{
    const std::string wanted = line.Take();
    const auto popup = GameAccessor::Popup().CurrentPopup();
    if (!popup) {
        return {false, "no popup is shown"};
    }
    const std::string& name = popup->GetType().Name();
    return {wanted == "*" || wanted == name, "the popup is " + name};
}

Finding HaveJobsFinished(ScriptLine& line)
{
    const auto count = static_cast<int>(line.TakeNumber());
    const auto* jobs = Cast<JobSequence>(GameAccessor::GetModel<GameInitModel>()->progress.Get().sequence);
    if (!jobs) {
        return {false, "no job has started"};
    }
    return {jobs->AreAllJobDone() && Count(jobs->Jobs()) == count, jobs->ToString()};
}

/// The account of the context, by the id that the server gave it.
Finding IsPlayer(ScriptLine& line)
{
    const std::string wanted = line.Take();
    const Handle<PlayerProgressionModel> player = Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>();
    const std::string id = player ? player->id : "";
    return {id == wanted, id.empty() ? "no player has logged in" : "the player is " + id};
}

/// "enemies standing at least 2": the battle's opponents alive now. The shot that fells a wave's last one can light a
/// soldier's ability as it ends the wave, between a play's look at the battle and its tap; with two standing, the wave
/// goes on under the tap.
Finding AreEnemiesStanding(ScriptLine& line)
{
    line.Require("standing");
    line.Require("at");
    line.Require("least");
    const auto wanted = static_cast<int>(line.TakeNumber());
    const Handle<BattleSoldiersModel> soldiers = GameAccessor::GetModel<BattleSoldiersModel>();
    if (!soldiers) {
        return {false, "no battle is on"};
    }
    const int count = soldiers->RedCount();
    return {count >= wanted, fmt::format("{} {} standing", count, count == 1 ? "enemy is" : "enemies are")};
}

/// Ends when the new run has begun, so that the next step cannot take the old one for it.
void Restart(ScriptPlayer& player, ScriptLine&)
{
    const Handle<GameInitModel> init = GameAccessor::GetModel<GameInitModel>();
    const Handle<Object> oldRun = init->progress.Get().sequence;
    const auto hasNewRunBegun = [&]() -> Finding {
        const Handle<Object> run = init->progress.Get().sequence;
        return {run && run != oldRun, "the game has not started again"};
    };
    GameAccessor::Dispatch(RestartApplicationCommand());
    player.RunUntil(hasNewRunBegun, player.timeout);
}

/// "tutorial done": the play starts past the forced tutorial, as a returning player does. It goes before the first
/// tap to play, which arms the tutorial's chains.
void MarkTutorialDone(ScriptPlayer&, ScriptLine& line)
{
    line.Require("done");
    MarkForcedTutorialDone();
}

/// The census that the script took last.
struct RecordedCensus
{
    std::optional<Census> census;
};

/// Logs what it counted, so that a play leaves the figures of each census behind.
void TakeCensus(ScriptPlayer&, ScriptLine&)
{
    const Census census = Census::Take();
    Console::Log("Census: " + census.ToString());
    Global<RecordedCensus>().census = census;
}

/// Compares the run as it is now with the last census, by one of the census's own tests.
Finding CompareWithLastCensus(bool (Census::*isWithin)(const Census&, float) const, float percent)
{
    const std::optional<Census>& reference = Global<RecordedCensus>().census;
    if (!reference) {
        return {false, "no census has been taken"};
    }
    const Census now = Census::Take();
    return {(now.*isWithin)(*reference, percent),
            fmt::format("the run holds {}, against {}", now.ToString(), reference->ToString())};
}

/// "census", or "census within 1" for counts that may shift by that many percent.
Finding IsWithinCensus(ScriptLine& line)
{
    const float percent = line.TryTake("within") ? line.TakeNumber() : 0.0f;
    return CompareWithLastCensus(&Census::IsWithin, percent);
}

/// "memory within 2": neither the resident memory nor the heap has grown by more than that many percent since the last
/// census.
Finding IsMemoryWithin(ScriptLine& line)
{
    line.Require("within");
    return CompareWithLastCensus(&Census::IsMemoryWithin, line.TakeNumber());
}

/// "safe area holds Header/Root/Hub": the whole of the object's rectangle lies in the safe area of the screen, that
/// which no notch or rounded corner hides; "... across" asks it of its left and right sides only, for a bar that keeps
/// to the top of the screen.
Finding DoesSafeAreaHold(ScriptLine& line)
{
    line.Require("area");
    line.Require("holds");
    const ScriptTarget target(line);
    const bool isAcrossOnly = line.TryTake("across");
    SceneObject* object = target.FindActive();
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    const Handle<SafeAreaModel> safeArea = Tessel::AbstractContextAccessor::GetModel<SafeAreaModel>();
    if (!rect || !safeArea) {
        return {false, rect ? "the context has no safe area" : "there is no active rectangle of that name"};
    }
    Canvas* canvas = object->GetComponentInParent<Canvas>();
    const Camera* camera = canvas && !canvas->Root().IsOverlay() ? canvas->EventCamera() : nullptr;
    const Rect bounds = rect->ScreenBounds(camera);
    const Rect area = safeArea->CurrentSafeArea();
    const bool isHeldAcross = bounds.x >= area.x && bounds.XMax() <= area.XMax();
    const bool isHeld = isHeldAcross && (isAcrossOnly || (bounds.y >= area.y && bounds.YMax() <= area.YMax()));
    return {isHeld, fmt::format("{} spans x {} to {} and y {} to {}, and the safe area x {} to {} and y {} to {}",
                                object->Path(), bounds.x, bounds.XMax(), bounds.y, bounds.YMax(), area.x, area.XMax(),
                                area.y, area.YMax())};
}

} // namespace

void AddGameScriptWords()
{
    ScriptVocabulary& vocabulary = Global<ScriptVocabulary>();
    vocabulary.conditions.Add("state", IsInState);
    vocabulary.conditions.Add("popup", IsPopupShown);
    vocabulary.conditions.Add("jobs", HaveJobsFinished);
    vocabulary.conditions.Add("census", IsWithinCensus);
    vocabulary.conditions.Add("memory", IsMemoryWithin);
    vocabulary.conditions.Add("player", IsPlayer);
    vocabulary.conditions.Add("enemies", AreEnemiesStanding);
    vocabulary.conditions.Add("safe", DoesSafeAreaHold);
    vocabulary.steps.Add("restart", Restart);
    vocabulary.steps.Add("census", TakeCensus);
    vocabulary.steps.Add("tutorial", MarkTutorialDone);
}

} // namespace Halberd
