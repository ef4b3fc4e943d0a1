/*
 * Counts the days on which a player logs in and hands out what those days and the objectives earn.
 * CountLogin has to run first: it moves the month's and the lifetime's counts and lists the reward
 * types that wait. CollectLoginReward takes a type off that list and finds the reward again from
 * the same counts, which stay put until another day is counted.
 */
#include "server/routes/RewardRoutes.h"

#include "base/containers/Lists.h"
#include "base/types/JsonWriter.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "server/players/Objectives.h"

namespace GameServer {

void RewardRoutes::Register(RouteTable& table)
{
    table.Pull(RouteHelper::PLAYER_OBJECTIVES, &RewardRoutes::ListObjectives);
    table.Activity(RouteHelper::OBJECTIVE_CLAIM, &RewardRoutes::CollectObjective);
    table.Activity(RouteHelper::LOGIN_CLAIM, &RewardRoutes::CollectLoginReward);
}

void RewardRoutes::CountLogin(bool isRewarded)
{
    const DateTime today = _player.now.Date();
    // A second login on the same day stops here, so a reward already collected does not come back
    // onto the list.
    if (today <= _record.lastLoginDay) {
        return;
    }
    // The year is compared too, since a player may return in the same month a year later. This
    // must precede the update of lastLoginDay, which would make both dates equal.
    if (today.Year() != _record.lastLoginDay.Year() || today.Month() != _record.lastLoginDay.Month()) {
        _record.uniqueDailyLoginsMonth = 0;
    }
    _record.lastLoginDay = today;
    ++_record.uniqueDailyLoginsMonth;
    ++_record.uniqueDailyLoginsLifetime;

    // Rewards left from an earlier day lapse here. The lookups below read the counts and the day
    // just stored, so they have to follow those changes.
    _record.availableDailyLogins.clear();
    if (isRewarded && FindDailyReward()) {
        _record.availableDailyLogins.push_back(DailyLoginType::DAILY);
    }
    if (isRewarded && FindLifetimeReward()) {
        _record.availableDailyLogins.push_back(DailyLoginType::LIFETIME);
    }
}

/// A calendar runs from the month in which it starts until the next one does.
uint32_t RewardRoutes::CalendarId() const
{
    std::vector<SetConfig> calendars = _rules.dailyRewards.setConfigs;
    StableSortByDescending(calendars, &SetConfig::start);
    const int month = _record.lastLoginDay.Month();
    // The latest start not after the month wins: with starts in months 1, 4 and 10, month 5 gets
    // the one of 4. With starts in 4 and 10 only, month 2 comes before both and gets the one of
    // 10, still running from the year before.
    if (const SetConfig* begun = FindFirst(calendars, [&](const SetConfig& set) { return set.start <= month; })) {
        return begun->id;
    }
    return calendars.empty() ? 0 : calendars.front().id;
}

Json RewardRoutes::ListObjectives()
{
    const auto progress = Objectives(_player).Progress();
    return Json::Members{{"idToObjectiveResponse", JsonWriter().Write(progress)},
                         {"allObjectiveQuantity", progress.Size()}};
}

Json RewardRoutes::CollectObjective()
{
    Objectives objectives(_player);
    Json answer = _player.Reward(objectives.Collect(Reference()));
    // Read after Collect, so that the answer shows the progress as collecting left it.
    answer.Set("idToObjectiveResponse", JsonWriter().Write(objectives.Progress()));
    return answer;
}

Json RewardRoutes::CollectLoginReward()
{
    const int type = _form.Get<int>(RouteHelper::TYPE);
    // Taking the type off the list is also the test that it was there, so one day's reward cannot
    // be collected twice.
    Require(RemoveFirst(_record.availableDailyLogins, type), RuleCode::NOT_EARNED, "No such reward is waiting");

    Items loot;
    if (const auto* daily = FindDailyReward(); daily && type == DailyLoginType::DAILY) {
        loot = _rules.OpenTable(daily->lootTableId);
    } else if (const auto* tier = FindLifetimeReward(); tier && type == DailyLoginType::LIFETIME) {
        _rules.AddLoot(loot, tier->itemId, tier->quantity);
    }
    return _player.Reward(loot);
}

const DailyLoginRewardConfig* RewardRoutes::FindDailyReward() const
{
    const auto* days = _rules.dailyRewards.dailyRewardsById.Find(CalendarId());
    // The month's first login has index 0. A calendar of 28 days has nothing at index 28, so the
    // 29th login finds no reward.
    const int index = _record.uniqueDailyLoginsMonth - 1;
    return days && HasIndex(*days, index) ? &At(*days, index) : nullptr;
}

const LifetimeLoginRewardConfig* RewardRoutes::FindLifetimeReward() const
{
    return FindFirst(_rules.lifetimeRewards.lifetimeLoginRewardConfigs,
                     [&](const auto& tier) { return tier.end == _record.uniqueDailyLoginsLifetime; });
}

} // namespace GameServer
