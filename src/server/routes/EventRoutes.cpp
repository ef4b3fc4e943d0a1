/*
 * Carries a player through the events: a mission is entered with `Prepare` and its result is
 * reported with `Play`, which accepts only the mission that the entry marked. `Simulate` skips
 * both for missions already won with every star. The routes share the event's `EventStanding`,
 * which holds attempts, stars, daily counts and collected steps, and each route makes its checks
 * on it before paying out. Loot leaves through `_player.Reward`, whose answer goes back to the
 * client.
 */
#include "server/routes/EventRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/types/JsonWriter.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/events/PointDetails.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace GameServer {
namespace {

using enum RuleCode;

/// Bounds the loot of an event whose attempts cost nothing.
constexpr int MAX_SIMULATED_RUNS = 1000;

/// The price of one auto-win, as the client's event missions default it.
constexpr int SIMULATION_PRICE = 1;

} // namespace

EventRoutes::EventRoutes(Player& player, const Form& form, GuildStore& guilds)
    : SquadRoutes(player, form), _progress(player, guilds)
{
}

void EventRoutes::Register(RouteTable& table, GuildStore& guilds)
{
    // Turns a member function into a route that builds a new `EventRoutes` for each request, so
    // nothing is kept in the object between requests. The guild store is held by reference and
    // must outlive the table. A route that returns nothing answers with an empty JSON object.
    const auto bind = [&guilds]<class Result>(Result (EventRoutes::*route)()) -> RouteTable::Route {
        return [&guilds, route](Player& player, const Form& form) -> Json {
            EventRoutes group(player, form, guilds);
            if constexpr (std::is_void_v<Result>) {
                (group.*route)();
                return Json::Members();
            } else {
                return (group.*route)();
            }
        };
    };
    table.Pull(RouteHelper::PLAYER_EVENTS, bind(&EventRoutes::ListEvents));
    table.Activity(RouteHelper::EVENT_PREPARE, bind(&EventRoutes::Prepare));
    table.Activity(RouteHelper::EVENT_PLAY, bind(&EventRoutes::Play));
    table.Activity(RouteHelper::EVENT_SIMULATE, bind(&EventRoutes::Simulate));
    table.Activity(RouteHelper::EVENT_REWARD, bind(&EventRoutes::CollectReward));
    table.Activity(RouteHelper::EVENT_ENERGY, bind(&EventRoutes::BuyEnergy));
}

Json EventRoutes::ListEvents()
{
    return _progress.DescribeEvents();
}

// Every check comes before the squad is saved and the fee is taken. The last step leaves the mark
// without which `Play` refuses the result.
void EventRoutes::Prepare()
{
    const EventRule& event = FormEvent();
    const EventMissionRule& mission = FormMission(event);
    EventStanding& standing = _progress.Standing(event);
    _progress.RequireOpen(event);
    _progress.RequireUnlocked(event, standing, mission.missionId);
    // A fee that is due only after a win needs an attempt in hand here too, though nothing is
    // taken yet.
    const bool hasAttempt = !event.IsPaying() || _progress.Energy(event, standing) >= 1;
    Require(hasAttempt, NO_ATTEMPTS_LEFT, "The event's attempts are used up");
    SaveSquad(GameMode::EVENT, event.eventId, mission.missionId);

    if (event.payEnergy == EventEnergyCost::FEE) {
        _progress.SpendEnergy(event, standing, 1);
    }
    // Tries are counted on entry, so a battle that is lost or never reported counts as well; wins
    // are counted apart, in `Play`.
    ++standing.missionIdToDailyTry.GetOrAdd(mission.missionId);
    standing.preparedMissionId = mission.missionId;
}

Json EventRoutes::Play()
{
    const EventRule& event = FormEvent();
    const EventMissionRule& mission = FormMission(event);
    EventStanding& standing = _progress.Standing(event);
    // The mark is cleared as it is read, so one entry answers for one report, won or lost. Without
    // this a single entry could be reported, and rewarded, again and again.
    const bool isPrepared = std::exchange(standing.preparedMissionId, 0) == mission.missionId;
    Require(isPrepared, NOT_EARNED, "The mission has not been entered");
    if (!_form.Get<bool>(RouteHelper::COMPLETED)) {
        // A defeat gives an empty reward and costs no `FEE_IF_WIN` attempt.
        return _player.Reward({});
    }

    if (event.payEnergy == EventEnergyCost::FEE_IF_WIN) {
        _progress.SpendEnergy(event, standing, 1);
    }
    int& objectives = standing.missionIdToObjectives.GetOrAdd(mission.missionId);
    // Has to be read before the new stars are merged in, since the win sets this very bit and the
    // loot table is opened differently for a first win.
    const bool isFirstWin = (objectives & MissionObjective::MISSION_COMPLETE) == 0;
    // Stars add up over battles: one that was earned earlier stays when a later win misses it.
    objectives |= JudgeWin(BattleOf(mission).objectiveTimeOut);
    ++standing.missionIdToDailyCompletion.GetOrAdd(mission.missionId);

    Items loot = _rules.OpenTable(mission.lootTable, isFirstWin);
    // Points are handed out as an item, in the same loot as the rest.
    if (event.HasPoints() && mission.points > 0) {
        _rules.AddLoot(loot, event.pointItemId, mission.points);
    }
    Json answer = _player.Reward(loot);
    PointDetails points;
    points.basePoints = event.HasPoints() ? mission.points : 0;
    answer.Set("pointDetails", JsonWriter().Write(points));
    return answer;
}

// Wins a mission `runs` times without a battle. It neither needs nor leaves the mark of `Prepare`,
// but counts the runs as tries and as wins, as played battles would be.
Json EventRoutes::Simulate()
{
    const EventRule& event = FormEvent();
    const EventMissionRule& mission = FormMission(event);
    EventStanding& standing = _progress.Standing(event);
    _progress.RequireOpen(event);
    const int runs = _form.Get<int>(RouteHelper::NUMBER);
    Require(event.isSimulationAllowed, LOCKED, "The event's missions cannot be auto-won");
    // One star is not enough: all the objectives must have been met, in one battle or over
    // several.
    Require(standing.missionIdToObjectives.GetOr(mission.missionId, 0) == MissionObjective::ALL, NOT_EARNED,
            "The mission lacks a star");
    Require(runs >= 1 && runs <= MAX_SIMULATED_RUNS, INVALID_CHOICE, "The number of runs is out of range");
    // An event without a fee skips the check of attempts, so there the upper bound on `runs` is
    // what limits the loot.
    const bool hasAttempts = !event.IsPaying() || runs <= _progress.Energy(event, standing);
    Require(hasAttempts, NO_ATTEMPTS_LEFT, "The event's attempts are too few");
    _player.Spend(ItemIdHelper::AUTOWIN_TOKEN, int64_t{SIMULATION_PRICE} * runs);

    // The client takes the attempts whatever the event's fee.
    _progress.SpendEnergy(event, standing, runs);
    standing.missionIdToDailyTry.GetOrAdd(mission.missionId) += runs;
    standing.missionIdToDailyCompletion.GetOrAdd(mission.missionId) += runs;

    // The table is opened once and the result multiplied, points included: 3 of an item and 20
    // points over 5 runs become 15 and 100. The points must therefore be added before the loop.
    Items loot = _rules.OpenTable(mission.lootTable);
    if (event.HasPoints() && mission.points > 0) {
        _rules.AddLoot(loot, event.pointItemId, mission.points);
    }
    for (auto& [itemId, quantity] : loot) {
        // Multiplied in 64 bits, as the product may not fit an int.
        quantity = Numbers::Narrow<int>(int64_t{quantity} * runs);
    }
    return _player.Reward(loot);
}

Json EventRoutes::CollectReward()
{
    const EventRule& event = FormEvent();
    EventStanding& standing = _progress.Standing(event);
    const int index = _form.Get<int>(RouteHelper::REWARD_INDEX);
    // Steps are counted from 0. The range is checked first because the vector's index operator
    // does not check it.
    Require(index >= 0 && index < Count(event.steps), UNKNOWN_REFERENCE, "The event has no such step");
    const EventStepRule& step = event.steps[static_cast<size_t>(index)];
    Require(_progress.Points(event) >= step.points, NOT_EARNED, "The step's points are not reached");
    // Tests and records in one go: a step already in the list is refused. It stands after the
    // check of points, so that a step not yet reached is not marked as collected.
    Require(AddUnique(standing.stepsCollected, index), ALREADY_DONE, "The step's reward has been collected");
    return _player.Reward(_rules.OpenTable(step.lootTable));
}

Json EventRoutes::BuyEnergy()
{
    const EventRule& event = FormEvent();
    EventStanding& standing = _progress.Standing(event);
    const std::optional<Price> price = _progress.EnergyPrice(event, standing);
    Require(price.has_value(), INVALID_CHOICE, "The event's attempts are not for sale");
    _player.Spend(price->itemId, price->amount);
    // A refill sets the attempts and does not add to them: with 5 at the start and 2 left, the
    // player has 5 afterwards, not 7.
    standing.energy = event.startEnergy;
    ++standing.refillsBought;
    // The price is asked again after the refill has been counted, so the client learns what the
    // next one costs and not what this one did.
    return Json::Members{{"energyPrice", JsonWriter().Write(*_progress.EnergyPrice(event, standing))}};
}

const EventRule& EventRoutes::FormEvent() const
{
    return _progress.Published(_form.Get<uint32_t>(RouteHelper::EVENT_ID));
}

const EventMissionRule& EventRoutes::FormMission(const EventRule& event) const
{
    const uint32_t missionId = _form.Get<uint32_t>(RouteHelper::MISSION_ID);
    // Without this check a mission could be entered or rewarded under the standing and the fee of
    // another event.
    Require(Contains(event.missionIds, missionId), UNKNOWN_REFERENCE, "The mission is not one of the event's");
    return _rules.events.missionsById.At(missionId);
}

const MissionConfig& EventRoutes::BattleOf(const EventMissionRule& mission) const
{
    return *_rules.campaigns.missionsById.At(mission.campaignMissionId);
}

} // namespace GameServer
