/*
 * Turns the progress of the game's objectives into percentages and reports them to Play Games or
 * Game Center. Both handlers take the percentage from ObjectiveProgress and need a model from
 * SetObjectiveModel before progress can go out. The Android path has two steps: it asks for the
 * loaded achievements, then OnAchievementsLoaded reports those whose percentage differs. The iOS
 * path does it in one pass, without reading anything back.
 */
#include "game/online/achievements/AchievementsHandlers.h"

#include "base/object/Global.h"
#include "game/data/objectives/ObjectiveConfig.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/online/social/GameCenterPlatform.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr float ACHIEVED = 100;

/// Halves to even, as the default rounding of the floating point does.
float RoundToHundredths(double percent)
{
    // The percentage is scaled up to be rounded and then back down: 33.3333 becomes 3333.33, then
    // 3333, then 33.33.
    return static_cast<float>(std::nearbyint(percent * 100) / 100);
}

} // namespace

std::optional<float> ObjectiveProgress(const ObjectiveConfig& objective, const ObjectiveModel& objectives)
{
    const ObjectiveResponse* response = objectives.idToObjectiveResponse.Find(objective.id);
    // A zero quantity would make the division below yield infinity or NaN.
    if (!response || objective.quantity == 0) {
        return std::nullopt;
    }
    // 100.0 keeps the division in floating point: 1 of 3 gives 33.33.
    return RoundToHundredths(response->currentQuantity * 100.0 / objective.quantity);
}

std::string AndroidAchievementsHandler::GetAchievementID(const ObjectiveConfig& objective) const
{
    return objective.gpgsId;
}

void AndroidAchievementsHandler::ReportAchievementAchieved(const std::string& achievementId)
{
    Global<GameServices>().ReportProgress(achievementId, ACHIEVED, {});
}

bool AndroidAchievementsHandler::IsAuthenticated() const
{
    // FindGlobal may give null, which counts as not signed in.
    const GameServices* services = FindGlobal<GameServices>();
    return services && services->IsAuthenticated();
}

void AndroidAchievementsHandler::UpdateAchievementProgress()
{
    Global<GameServices>().LoadAchievements({this, &AndroidAchievementsHandler::OnAchievementsLoaded});
}

void AndroidAchievementsHandler::OnAchievementsLoaded(
    const std::vector<GameServices::AchievementProgress>& achievements)
{
    // Without a model there is no progress to compare, and without loaded achievements nothing to
    // compare it with.
    if (achievements.empty() || !_objectives) {
        return;
    }
    for (const auto& [id, objective] : _objectivesConfig->objectivesById) {
        const std::optional<float> progress = ObjectiveProgress(*objective, *_objectives);
        if (!progress) {
            continue;
        }
        const auto loaded = std::ranges::find(achievements, objective->gpgsId, &GameServices::AchievementProgress::id);
        // Both sides are rounded the same way, so the exact comparison holds: a loaded 33.3333
        // matches a computed 33.33. An objective whose id was not loaded is skipped too.
        if (loaded == achievements.end() || RoundToHundredths(loaded->percent) == *progress) {
            continue;
        }
        Global<GameServices>().ReportProgress(loaded->id, *progress, {});
    }
}

std::string IOSAchievementsHandler::GetAchievementID(const ObjectiveConfig& objective) const
{
    return objective.gcId;
}

void IOSAchievementsHandler::ReportAchievementAchieved(const std::string& achievementId)
{
    Global<GameCenterPlatform>().ReportAchievement(achievementId, ACHIEVED);
}

bool IOSAchievementsHandler::IsAuthenticated() const
{
    return Global<GameCenterPlatform>().IsLocalPlayerAuthenticated();
}

void IOSAchievementsHandler::UpdateAchievementProgress()
{
    if (!_objectives) {
        return;
    }
    for (const auto& [id, objective] : _objectivesConfig->objectivesById) {
        if (objective->gcId.empty()) {
            continue;
        }
        if (const std::optional<float> progress = ObjectiveProgress(*objective, *_objectives)) {
            Global<GameCenterPlatform>().ReportAchievement(objective->gcId, *progress);
        }
    }
}

} // namespace Halberd
