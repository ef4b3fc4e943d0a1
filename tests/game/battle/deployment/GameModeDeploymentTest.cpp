/*
 * Takes a player from the choice of a battle to its start, with the client's commands and states
 * running against a local server that applies its own rules. Server records are edited through
 * EditPlayer and EditGuilds, client models directly, and the two have to agree before a screen is
 * opened. Select or AddSeason prepares a mode and opens the deployment screen; dispatched commands
 * then need frames to take effect, and server answers are awaited with RunUntil. The parameterised
 * suites cover the mission and PvP modes, the single tests team picking, slots, borrowed ranks and
 * power warnings.
 */
#include "base/containers/Lists.h"
#include "base/time/DateTime.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/modules/TeamPowerModules.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/SoldierTeamData.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/OrderIdHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"
#include "support/game/EventProbe.h"
#include "support/game/Roster.h"
#include "support/game/ServedGameTest.h"

#include <functional>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

/// What the deploy of one game mode must have done by the time the server has answered.
struct ModeCase
{
    // Also becomes the suffix of the generated test's name, so it has to be unique and made of
    // letters, digits or underscores.
    std::string name;
    GameMode mode = GameMode::CAMPAIGN;
    // Only the default branch of Select reads this, so the event and enlistment cases leave it
    // out.
    std::string mission;

    /// The server refuses the battle.
    bool isRefused = false;

    /// The loadout under which the server keeps the squad.
    uint32_t savedReference = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeCase. Failures then show the case's name rather than its bytes.
void PrintTo(const ModeCase& row, std::ostream* stream)
{
    *stream << row.name;
}

/// The player before a battle, against the real local server: the choice of the mission, the deployment screens, and
/// the deploy with its prepare request.
class DeploymentFixture : public Testing::ServedGameTest
{
protected:
    DeploymentFixture()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns a value-less expression, which
        // a constructor does not allow.
        EXPECT_TRUE(LoadConfiguration());
        UseEmptyScenesWithPopups();
        Connect();
        Testing::FillRoster(player, session);
        // The squads arrive as a flat list, while the tests and screens look a loadout up by mode
        // and reference. This copies the soldiers over, and it has to follow FillRoster, which
        // provides them.
        for (const SoldierLoadout& squad : player.soldierLoadouts) {
            player.GetPlayerLoadout(squad.gameMode, squad.reference, squad.lastMissionId)->SyncSoldiers(squad);
        }
        // The tests begin in the hub, and the frames let the change of state finish before a test
        // dispatches its first command.
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    // The id comes from the server's rules and is then used in the client's campaign configuration
    // as well, so both sides have to be loaded from the same content.
    uint32_t Mission(std::string_view reference) const
    {
        return ServerRules().campaigns.missionIdsByReference.At(reference);
    }

    /// Today's daily operation of the sample, which takes energy at the start, for a player of its level.
    void AddEvent()
    {
        const GameServer::EventRule& event = TodaysEvent();
        const int level = event.levelRequired;
        // Only the server's record is raised, to exactly the level that the event requires.
        Server().EditPlayer(player.id, [&](GameServer::Player& edited) { edited.record.playerLevel = level; });
        // As the start-up does: the first mission open, the others known and locked.
        for (const uint32_t missionId : event.missionIds) {
            // True goes to the first mission alone: three missions would give true, false, false.
            player.missionIdToUnlockState.Set(missionId, missionId == event.missionIds.front());
        }
        // The client must know the event before Select dispatches its id. A failure here leaves
        // AddEvent only, and the test itself goes on.
        ASSERT_TRUE(Get<EventModel>().idToEventConfig.Contains(event.eventId));
    }

    // Picks the first daily farm whose weekday is that of the test clock. The search is repeated
    // on each call, so a test gets the same event throughout only while the clock stays on one
    // day.
    const GameServer::EventRule& TodaysEvent()
    {
        const int weekday = static_cast<int>(TestClock().UtcNow().Weekday());
        for (const auto& [eventId, event] : ServerRules().events.eventsById) {
            if (event.kind == EventKind::DAILY_FARM && event.weekday == weekday) {
                return event;
            }
        }
        // The function returns a reference and has nothing to refer to when no rule matches, so it
        // throws instead of returning a fallback.
        throw KeyNotFoundError("The sample has no operation today");
    }

    /// The first assignment of the season, unlocked, whose mission fights the first campaign mission's battle.
    uint32_t AddAssignment()
    {
        const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
        // The server's side comes first, as the assignment it unlocks decides which content is
        // looked up and registered for the client below.
        const uint32_t assignmentId = EnlistOnServer(GuildPvpState::ENLISTMENT);
        const auto& content = ServerRules().guilds.assignmentMissionsByAssignmentId.At(assignmentId).front();
        const auto mission = New<GuildPvpAssignmentMissionConfig>();
        mission->assignmentId = assignmentId;
        mission->index = content->index;
        // The index is the server's, but the battle is borrowed from the first campaign mission,
        // so the client has a configured battle to load.
        mission->battleId = campaigns.missionsById.At(Mission("NORMAL_01_01"))->battleId;
        // Replaces the assignment's whole list with this one mission.
        GameAccessor::GetModel<GuildsConfigModel>()->assignmentMissionsByAssignmentId.Set(assignmentId, {mission});
        // A fresh player info, so that the single attempt expected after the deploy is counted
        // from a known start.
        Get<GuildModel>().playerInfo = New<GuildPvpPlayerConfig>();
        return assignmentId;
    }

    /// The server's guild of the player, at war in `state` with its first assignment unlocked. Returns that assignment.
    uint32_t EnlistOnServer(GuildPvpState state)
    {
        const std::string& playerId = player.id;
        Server().EditPlayer(playerId, [](GameServer::Player& server) { server.record.playerLevel = 20; });
        // Filled inside the callback and returned after it, which relies on EditGuilds running the
        // callback before it returns.
        uint32_t assignmentId = 0;
        Server().EditGuilds([&](GameServer::GuildStore& guilds) {
            GameServer::GuildRecord guild{.id = "TEST_GUILD", .name = "Test Guild"};
            // The player joins before Enlist runs, because the war's member entry for this id is
            // read a few lines later.
            guild.members.Add(playerId, {.username = "Me", .rank = GuildRank::LEADER});
            // Enlist fills the war's assignments and members, which the next lines access with
            // front() and At(). Moving it below them would leave nothing to access.
            GameServer::GuildWarClock(ServerRules(), guilds, TestClock().UtcNow()).Enlist(guild);
            guild.war.assignments.front().unlocked = true;
            // Set after Enlist, so that the state asked for is the one that is saved.
            guild.war.state = state;
            // A guild already at war has a member who used one attempt to enlist; during
            // enlistment the count is still 0, which leaves the attempt to the test.
            guild.war.members.At(playerId).enlistmentAttempts = state == GuildPvpState::WAR ? 1 : 0;
            assignmentId = guild.war.assignments.front().assignmentRef;
            // The guild is a local record until this call, so changes made after it would not
            // reach the store.
            guilds.Save(guild);
        });
        return assignmentId;
    }

    void Select(const ModeCase& row)
    {
        // Each branch prepares its data before it dispatches the selection, since the screen
        // opened below reads whatever has been selected.
        switch (row.mode) {
        case GameMode::EVENT:
            AddEvent();
            GameAccessor::Dispatch(SelectEventCommand{.eventId = TodaysEvent().eventId});
            break;
        case GameMode::GUILD_ENLIST:
            // An enlistment has no mission id, so the assignment travels in extra. AddAssignment
            // runs while the command is being built, hence before the dispatch.
            GameAccessor::Dispatch(SelectMissionCommand{.missionId = 0, .mode = row.mode, .extra = AddAssignment()});
            break;
        default:
            GameAccessor::Dispatch(SelectMissionCommand{.missionId = Mission(row.mission), .mode = row.mode});
            break;
        }
        GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = row.mode});
        RunFrames(2);
    }

    /// The counters that a battle's start may take: campaign energy, event energy and the event's daily tries.
    std::array<int, 3> EntryCost()
    {
        // Reads today's event in every mode, also when the battle is a campaign mission. An event
        // that the client does not know counts as energy 0, and a mission without tries as 0, so
        // the comparison works without AddEvent.
        const GameServer::EventRule& rule = TodaysEvent();
        const Ref<EventConfig>* event = Get<EventModel>().idToEventConfig.Find(rule.eventId);
        return {player.GetItemQuantity(CAMPAIGN_ENERGY), event ? (*event)->energy : 0,
                player.missionIdToDailyTry.GetOr(rule.missionIds.front(), 0)};
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    BattleModel& battle = Get<BattleModel>();
    UIModel& ui = Get<UIModel>();
};

// The fixture already brings the test base class, so only the parameter interface is added.
// Inheriting testing::TestWithParam as well would bring that base in twice.
class GameModeDeploymentTest : public DeploymentFixture, public testing::WithParamInterface<ModeCase>
{
};

TEST_P(GameModeDeploymentTest, TheDeployPostsTheSquadOfItsModeAndARefusalLeavesNothingTakenOrBlocked)
{
    const ModeCase& row = GetParam();
    Select(row);
    ASSERT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context);
    EXPECT_EQ(context->gameMode, row.mode);
    // The rest needs a squad: an empty one would leave nothing to post and no soldier to place
    // twice below.
    ASSERT_GE(context->soldierTeamData.Count(), 1);

    // The server refuses a squad that holds one soldier twice.
    if (row.isRefused && row.mode == GameMode::EVENT) {
        // The grid is changed directly instead of through a pick command, so the duplicate is in
        // the squad that gets posted.
        SelectedGrid& grid = context->selectedGridPositions;
        const auto placed = std::ranges::find_if(grid, [](const auto& slot) { return slot.has_value(); });
        const auto free = std::ranges::find_if(grid, [](const auto& slot) { return !slot.has_value(); });
        // The copy needs one taken and one free slot; without either, an end iterator would be
        // dereferenced.
        ASSERT_TRUE(placed != grid.end() && free != grid.end());
        *free = *placed;
    }

    // Taken after the screen is open and before the deploy, so the difference is what the deploy
    // itself costs.
    const std::array<int, 3> costBefore = EntryCost();
    GameAccessor::Dispatch(TeamDeploymentDeployCommand{});
    RunFrames(1);
    // The blocked UI shows that the deploy is under way. Without this check, the wait below could
    // end at once on a UI that was never blocked.
    ASSERT_TRUE(ui.ShouldBlockAllUI());
    // Two ways out: a success enters the battle, a refusal only lifts the block. Waiting for the
    // battle alone would run a refused case into the time limit.
    ASSERT_TRUE(RunUntil([&] { return States().IsCurrentState<BattleState>() || !ui.ShouldBlockAllUI(); }));
    RunFrames(2);

    const GameServer::PlayerRecord saved = Saved();
    if (row.isRefused) {
        EXPECT_TRUE(States().IsCurrentState<TeamDeploymentState>());
        EXPECT_FALSE(ui.ShouldBlockAllUI());
        // For the refused event this means that the energy and the daily try are both back at
        // their earlier values.
        EXPECT_EQ(EntryCost(), costBefore);
        // The screen has either a paid or a free deploy button, depending on the mode, so the
        // state is read from the one that is present.
        ASSERT_TRUE(context->deployButtonData || context->freeDeployButtonData);
        const ButtonStateEnum button = context->deployButtonData ? context->deployButtonData->buttonState
                                                                 : context->freeDeployButtonData->buttonState;
        EXPECT_NE(button, ButtonStateEnum::DISABLED);

        // The history still returns to this screen, and a second deploy takes nothing more from it.
        EXPECT_EQ(States().PeekHistoryHead(), &TypeOf<TeamDeploymentState>());

        // A later answer of another request does not start this battle.
        battle.missionPrepared.Execute();
        RunFrames(2);
        EXPECT_FALSE(States().IsCurrentState<BattleState>());
        return;
    }

    EXPECT_TRUE(States().IsCurrentState<BattleState>());
    const TacticalDeployModel& tactical = Get<TacticalDeployModel>();
    // One enemy grid per wave: a battle with three waves needs three.
    EXPECT_EQ(Count(tactical.enemySoldiersGridPositions), battle.waveCount);
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    // Starts as the row's value, which stands for the enlistment. The other two modes are looked
    // up, as their references come from the content and the day.
    uint32_t reference = row.savedReference;
    if (row.mode == GameMode::CAMPAIGN) {
        // A mission knows its chapter and the chapter its campaign, and the campaign's id is the
        // reference of the squad.
        reference = campaigns.chaptersById.At(campaigns.missionsById.At(Mission(row.mission))->chapterId)->campaignId;
    } else if (row.mode == GameMode::EVENT) {
        reference = TodaysEvent().eventId;
    }
    // Mode and reference are both compared, because squads of different modes may share a
    // reference such as 0.
    const auto savedSquad = std::ranges::find_if(saved.soldierLoadouts, [&](const SoldierLoadout& loadout) {
        return loadout.gameMode == row.mode && loadout.reference == reference;
    });
    ASSERT_NE(savedSquad, saved.soldierLoadouts.end());
    EXPECT_EQ(savedSquad->soldiers, tactical.selectedSoldiersGridPositions);
    EXPECT_EQ(Count(saved.orderLoadout.orders), PlayerLoadout::ORDER_MAX_COUNT);
    if (row.mode == GameMode::EVENT) {
        // Campaign energy stays as it was, event energy falls by one and the daily tries rise by
        // one: {30, 5, 0} would become {30, 4, 1}.
        EXPECT_EQ(EntryCost(), (std::array{costBefore[0], costBefore[1] - 1, costBefore[2] + 1}));
    }
    if (row.mode == GameMode::GUILD_ENLIST) {
        EXPECT_EQ(Get<GuildModel>().playerInfo->enlistmentAttempts, 1);
    }
}

// The server keeps a campaign's squad under its campaign, an event's under the event, and the guild war's under 0.
// A locked hard mission is paid at the start, and a refused event takes its energy and a daily try.
INSTANTIATE_TEST_SUITE_P(
    EveryMissionMode, GameModeDeploymentTest,
    testing::Values(
        ModeCase{.name = "Campaign", .mode = GameMode::CAMPAIGN, .mission = "NORMAL_01_01"},
        ModeCase{.name = "LockedHardCampaign", .mode = GameMode::CAMPAIGN, .mission = "HARD_01_01", .isRefused = true},
        ModeCase{.name = "Event", .mode = GameMode::EVENT},
        ModeCase{.name = "EventWithASoldierTwice", .mode = GameMode::EVENT, .isRefused = true},
        ModeCase{.name = "GuildEnlistment", .mode = GameMode::GUILD_ENLIST}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

using EventEntryTest = DeploymentFixture;

/// The deploy spends one of the raid's attempts from full: the countdown to the next one, which the event's header and
/// its auto-win popup show, stands in the same frame rather than at the refill clock's next pass.
TEST_F(EventEntryTest, ARaidEnteredWithFullAttemptsCountsDownToTheNextAtOnce)
{
    // The raid is picked by name and not by weekday, so this test does not depend on the day of
    // the test clock.
    const GameServer::EventRule& rule = SampleEvent("HARBOUR_RAID");
    Server().EditPlayer(player.id, [&](GameServer::Player& edited) { edited.record.playerLevel = rule.levelRequired; });
    for (const uint32_t missionId : rule.missionIds) {
        player.missionIdToUnlockState.Set(missionId, missionId == rule.missionIds.front());
    }
    // The refill clock starts with the game.
    FinishStartup();
    // Gives the refill clock time to run before the starting point is checked.
    RunSeconds(2);
    const Ref<EventConfig> raid = Get<EventModel>().idToEventConfig.At(rule.eventId);
    const TimeModel& time = Get<TimeModel>();
    ASSERT_EQ(raid->energy, raid->startEnergy);
    // With full energy and no countdown running, a countdown found later must have been started by
    // the deploy.
    ASSERT_FALSE(time.HasEventRefill(rule.eventId));

    GameAccessor::Dispatch(SelectEventCommand{.eventId = rule.eventId});
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::EVENT});
    RunFrames(2);
    ASSERT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    GameAccessor::Dispatch(TeamDeploymentDeployCommand{});
    RunFrames(1);
    // The UI is still blocked one frame after the deploy, so the checks that follow look at the
    // client before the battle has started.
    ASSERT_TRUE(ui.ShouldBlockAllUI());
    EXPECT_EQ(raid->energy, raid->startEnergy - 1);
    const float secondsLeft = time.GetEventRefillRemainingTime(rule.eventId);
    EXPECT_GT(secondsLeft, 0);
    // The remaining time is in seconds and the rule in minutes: a refresh of 30 minutes allows at
    // most 1800. A value of 0 would mean that no countdown is shown, so the lower bound is strict.
    EXPECT_LE(secondsLeft, rule.refreshMinutes * 60);

    EXPECT_TRUE(RunUntil([] { return States().IsCurrentState<BattleState>(); }));
}

/// What the tactics step of a PvP mode must have done once the server has answered.
struct PvpCase
{
    std::string name;
    GameMode mode = GameMode::PVP;

    /// The squad is emptied, and the server refuses to match it.
    bool isRefused = false;
};

void PrintTo(const PvpCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Runs the tactics step, which the missions of the other suite do not need for their opponents:
// here the enemy is unknown until the server has matched the squad.
class PvpDeploymentTest : public DeploymentFixture, public testing::WithParamInterface<PvpCase>
{
protected:
    /// A season whose battles are fought in the arena of the first battle that names one.
    void AddSeason(GameMode mode)
    {
        // The server opens the arena at the level that unlocks it.
        Arrange([](GameServer::Player& edited) { edited.record.playerLevel = 7; });
        if (mode == GameMode::GUILD_PVP) {
            // This sets the player's level as well, to 20 in place of the 7 above, and puts the
            // guild at war on the server. The client's guild is built separately below.
            EnlistOnServer(GuildPvpState::WAR);
        }
        std::string arena;
        for (const Ref<BattleConfig>& battle : GameAccessor::GetModel<BattlesConfigModel>()->battlesById.Values()) {
            // The test for an empty name lets the loop pass over battles without a scene and keep
            // the first name it finds: blank, "A", "B" gives "A".
            if (arena.empty()) {
                arena = battle->templateSceneName;
            }
        }
        PvpModel& pvp = Get<PvpModel>();
        pvp.templateId = arena;
        pvp.endDate = DateTime::FromUnixSeconds(SEASON_END);
        pvp.energy = 1;

        GuildModel& guilds = Get<GuildModel>();
        guilds.seasonInfo = New<GuildPvpSeasonInfoConfig>();
        guilds.seasonInfo->templateId = arena;
        // The same instant as SEASON_END, written as text because this config holds a string. A
        // change to one has to be made in the other.
        guilds.seasonInfo->endDate = "2033-05-18T03:33:20";
        guilds.playerInfo = New<GuildPvpPlayerConfig>();
        guilds.ownGuild = New<GuildConfig>();
        // The war is created on the new guild before a battle is pushed into it further down.
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        // The server names a battle's orders by their references.
        const auto& references = OrderIdHelper::OrderIdToCRC();
        guilds.ownGuild->war->battles.push_back({.orders = {references.At(1), references.At(2)}});

        // PvP has no mission to select, so the battle context is given directly. It must be in
        // place before the screen opens, and the season data above before both.
        GameAccessor::Dispatch(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(mode, 0)});
        GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = mode});
        RunFrames(2);
    }

    // Unix time in seconds, far enough ahead for the season to count as running.
    static constexpr double SEASON_END = 2e9;
};

TEST_P(PvpDeploymentTest, TheTacticsStepFetchesOpponentsForTheSquadAndARefusalUnblocksWithNoBattleCounted)
{
    const PvpCase& row = GetParam();
    AddSeason(row.mode);
    ASSERT_TRUE(States().IsCurrentState<TeamDeploymentState>());
    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context);
    // No opponent has been fetched yet, so the power is shown as unknown.
    EXPECT_EQ(context->teamPowersData->enemyPowerText, "???");

    // A guild war's first battle starts with an empty squad.
    const std::vector<uint32_t> owned = player.soldierIdToSoldierProgression.Keys();
    for (const uint32_t soldierId : owned) {
        // Removal is dispatched for every owned soldier, in the team or not, which empties the
        // squad whatever it held. The other case adds soldiers only up to five, so a squad that is
        // already full stays as it is.
        if (row.isRefused) {
            GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = soldierId});
        } else if (context->soldierTeamData.Count() < 5) {
            GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = soldierId});
        }
        // The command must be carried out before the next round reads Count(); otherwise more than
        // five additions would be dispatched.
        RunFrames(1);
    }
    ASSERT_EQ(context->soldierTeamData.Count(), row.isRefused ? 0 : 5);

    GameAccessor::Dispatch(TeamDeploymentTacticsCommand{});
    RunFrames(1);
    ASSERT_TRUE(ui.ShouldBlockAllUI());
    // The tactics step stays on the same screen for either answer, so the end of the block is the
    // only sign to wait for.
    ASSERT_TRUE(RunUntil([&] { return !ui.ShouldBlockAllUI(); }));

    const GuildPvpPlayerConfig& war = *Get<GuildModel>().playerInfo;
    if (row.isRefused) {
        EXPECT_FALSE(context->opponentsData);
        if (row.mode == GameMode::GUILD_PVP) {
            EXPECT_EQ(context->freeDeployButtonData->buttonState, ButtonStateEnum::LOCK) << "nobody to fight";
        }
        // The client must not count a battle or a loss when there was nobody to fight.
        EXPECT_EQ(war.warBattles, 0);
        EXPECT_EQ(war.warLost, 0);
        EXPECT_TRUE(States().IsCurrentState<TeamDeploymentState>());
        return;
    }

    ASSERT_TRUE(context->opponentsData);
    // The arena proposes the three nearest commanders, a guild war one member of each other guild of the group.
    const int opponents = 3;
    ASSERT_EQ(Count(context->opponentsData->opponents), opponents);
    ASSERT_TRUE(context->enemiesGridPositions);
    EXPECT_EQ(Count(*context->enemiesGridPositions), opponents);
    // A guild war counts its battle as soon as the opponents are fetched, before the deploy. The
    // solo mode leaves this counter alone.
    EXPECT_EQ(war.warBattles, row.mode == GameMode::GUILD_PVP ? 1 : 0);
    // Read before the deploy, so finding the squad in it shows that the tactics step has already
    // saved it. The iterator below points into this copy, which must live until the last
    // comparison.
    const GameServer::PlayerRecord saved = Saved();
    const auto savedSquad = std::ranges::find_if(saved.soldierLoadouts, [&](const SoldierLoadout& loadout) {
        return loadout.gameMode == row.mode && loadout.reference == 0;
    });
    // Taken after the opponents were fetched, so the later difference covers the deploy alone.
    const int arenaEnergy = player.GetItemQuantity(ARENA_ENERGY);

    GameAccessor::Dispatch(TeamDeploymentDeployCommand{});
    // Two frames are enough, with no wait for an answer as in the missions.
    RunFrames(2);
    EXPECT_TRUE(States().IsCurrentState<BattleState>());
    const TacticalDeployModel& tactical = Get<TacticalDeployModel>();
    // Three opponents were proposed, but only one of them is fought, so there is a single enemy
    // grid.
    EXPECT_EQ(Count(tactical.enemySoldiersGridPositions), 1);
    ASSERT_NE(savedSquad, saved.soldierLoadouts.end());
    EXPECT_EQ(savedSquad->soldiers, tactical.selectedSoldiersGridPositions);
    // The solo mode pays one arena energy at the deploy, a guild war none.
    EXPECT_EQ(player.GetItemQuantity(ARENA_ENERGY), arenaEnergy - (row.mode == GameMode::PVP ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPvpMode, PvpDeploymentTest,
    testing::Values(PvpCase{.name = "SoloPvp"}, PvpCase{.name = "SoloPvpWithoutSoldiers", .isRefused = true},
                    PvpCase{.name = "GuildWar", .mode = GameMode::GUILD_PVP},
                    PvpCase{.name = "GuildWarWithoutSoldiers", .mode = GameMode::GUILD_PVP, .isRefused = true}),
    [](const testing::TestParamInfo<PvpCase>& info) { return info.param.name; });

using TeamDeploymentTest = DeploymentFixture;

TEST_F(TeamDeploymentTest, AModeWithoutAStrategyLeavesNoneForTheCommandsThatFollow)
{
    GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::PVP_DEFENSE});
    RunFrames(1);
    // Takes the expected message out of the captured console output, and so checks that it was
    // written.
    console.Take("Cannot find the strategy for the mode PVP_DEFENSE");
    // The failed opening must leave no strategy behind, so this deploy reports that there is none
    // instead of using an older one.
    GameAccessor::Dispatch(TeamDeploymentDeployCommand{});
    RunFrames(1);
    console.Take("Cannot deploy soldiers as there is no strategy");
    EXPECT_FALSE(States().IsCurrentState<TeamDeploymentState>());
}

TEST_F(TeamDeploymentTest, EveryPickIsSavedIntoTheLoadoutAndASixthSoldierIsRefused)
{
    Select({.mode = GameMode::CAMPAIGN, .mission = "NORMAL_01_01"});
    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context);
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    const uint32_t campaignId =
        campaigns.chaptersById.At(campaigns.missionsById.At(Mission("NORMAL_01_01"))->chapterId)->campaignId;
    // Held by reference, so the checks below see what each pick command has written without
    // fetching the loadout again.
    const PlayerLoadout& loadout = *player.GetPlayerLoadout(GameMode::CAMPAIGN, campaignId);
    ASSERT_EQ(context->soldierTeamData.Count(), 5);
    EXPECT_EQ(context->tacticsButtonData->buttonState, ButtonStateEnum::CALL_TO_ACTION);

    // A copy made before the removal. It still contains the removed soldier, who is therefore not
    // taken for an outsider in the search below.
    const std::vector<uint32_t> members = context->soldierTeamData.TeamElementBySoldierId().Keys();
    const uint32_t removed = members.back();
    GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = removed});
    RunFrames(1);
    EXPECT_EQ(context->soldierTeamData.Count(), 4);
    EXPECT_FALSE(Contains(loadout.selectedSoldierByGridIndex.Values(), removed));

    // 0 stands for nobody found and is ruled out before it is used. The loop does not stop at a
    // match, so the last owned soldier outside the team is chosen.
    uint32_t outsider = 0;
    for (const uint32_t soldierId : player.soldierIdToSoldierProgression.Keys()) {
        if (!Contains(members, soldierId)) {
            outsider = soldierId;
        }
    }
    GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = removed});
    RunFrames(1);
    EXPECT_TRUE(Contains(loadout.selectedSoldierByGridIndex.Values(), removed));
    // Slots count from 0, so 4 is the fifth and last, the one left free by the removal.
    EXPECT_EQ(context->soldierTeamData.GetSoldierTeamElement(removed)->slot, 4);
    ASSERT_NE(outsider, 0u);
    GameAccessor::Dispatch(PickTeamAddSoldierToTeamCommand{.soldierId = outsider});
    RunFrames(1);
    // The count alone could hide an exchange of one soldier for another, so the loadout is checked
    // for the outsider too.
    EXPECT_EQ(context->soldierTeamData.Count(), 5);
    EXPECT_FALSE(Contains(loadout.selectedSoldierByGridIndex.Values(), outsider));
}

TEST_F(TeamDeploymentTest, TwoPreselectedSoldiersTakeTheLastSlotsOfTheTeamAndAreNeverSaved)
{
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    const Ref<MissionConfig>& mission = campaigns.missionsById.At(Mission("NORMAL_01_01"));
    const uint32_t campaignId = campaigns.chaptersById.At(mission->chapterId)->campaignId;
    const PlayerLoadout& loadout = *player.GetPlayerLoadout(GameMode::CAMPAIGN, campaignId);
    // A copy, because the loadout itself shrinks to three soldiers once the guests have joined.
    const std::vector<uint32_t> saved = loadout.selectedSoldierByGridIndex.Values();
    ASSERT_EQ(saved.size(), 5u);

    // The mission brings two soldiers of its own, from outside the saved team.
    std::vector<uint32_t> guests;
    for (const uint32_t soldierId : soldiers.soldiersById.Keys()) {
        if (guests.size() < 2 && !Contains(saved, soldierId)) {
            guests.push_back(soldierId);
        }
    }
    ASSERT_EQ(guests.size(), 2u);
    const int loadoutId = static_cast<int>(battles.soldierLoadoutsById.Keys().front());
    BattleConfig& battle = *battles.battlesById.At(mission->battleId);
    // The two lists run in parallel: the first loadout id belongs to the first guest. Both guests
    // may share one loadout here.
    battle.preselectedSoldierIds = guests;
    battle.preselectedLoadoutIds = {loadoutId, loadoutId};
    for (const uint32_t guest : guests) {
        // The result is not needed; the call makes sure that a loadout for this guest exists
        // before the team is built.
        SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(loadoutId, guest, soldiers, battles,
                                                              *GameAccessor::GetModel<ItemsConfigModel>());
    }

    // The battle's configuration has to be changed before this point, because the team is put
    // together when the screen opens.
    Select({.mode = GameMode::CAMPAIGN, .mission = "NORMAL_01_01"});
    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    ASSERT_TRUE(context);
    // A reference into the context, so it also shows the state after the removal attempted at the
    // end.
    const SoldierTeamData& team = context->soldierTeamData;
    EXPECT_EQ(team.Count(), 5);
    for (size_t index = 0; index < guests.size(); ++index) {
        const Ref<SoldierTeamElement> guest = team.GetSoldierTeamElement(guests[index]);
        ASSERT_TRUE(guest);
        // Two guests in a team of five take slots 3 and 4, which leaves 0 to 2 to the saved
        // soldiers.
        EXPECT_EQ(guest->slot, 3 + static_cast<int>(index));
        EXPECT_TRUE(guest->isPreselectedSoldier);
    }
    // The last two of the saved team made room, and the guests are left out of what is saved.
    EXPECT_FALSE(team.HasSoldier(saved[3]));
    EXPECT_FALSE(team.HasSoldier(saved[4]));
    EXPECT_THAT(loadout.selectedSoldierByGridIndex.Values(),
                testing::UnorderedElementsAre(saved[0], saved[1], saved[2]));

    // A preselected soldier cannot be taken out of the team.
    GameAccessor::Dispatch(PickTeamRemoveSoldierFromTeamCommand{.soldierId = guests[0]});
    RunFrames(1);
    EXPECT_TRUE(team.HasSoldier(guests[0]));
}

TEST_F(TeamDeploymentTest, TheTacticsStepIsEnteredOnceAndTheSwapOfTwoSlotsReachesTheBattle)
{
    Select({.mode = GameMode::CAMPAIGN, .mission = "NORMAL_01_01"});
    // Created once the screen is open and before the first tap, so that it records the event sent
    // by that tap.
    Testing::EventProbe& probe = Testing::EventProbe::Create({"EvToTacticalDeploy"});
    RunFrames(1);
    // Frames run between the taps, so the second command arrives after the first has been handled.
    // Merging of equal commands in the queue cannot explain the single event.
    for (int tap = 0; tap < 2; ++tap) {
        GameAccessor::Dispatch(TeamDeploymentTacticsCommand{});
        RunFrames(2);
    }
    // The result holds the name once; a second entry would make the text differ.
    EXPECT_EQ(probe.Take(), "EvToTacticalDeploy");

    const Ref<TeamDeploymentStateContext> context = States().TryGetCurrentStateContext<TeamDeploymentStateContext>();
    const auto free = std::ranges::find_if(context->selectedGridPositions, [](const auto& slot) { return !slot; });
    const auto placed = std::ranges::find_if(context->selectedGridPositions, [](const auto& slot) { return !!slot; });
    ASSERT_TRUE(free != context->selectedGridPositions.end() && placed != context->selectedGridPositions.end());
    // The distance from the beginning turns an iterator into the slot index that the command
    // expects: the third slot gives 2.
    const int from = static_cast<int>(placed - context->selectedGridPositions.begin());
    const int to = static_cast<int>(free - context->selectedGridPositions.begin());
    // Read before the swap, because placed points at the slot and not at the soldier, and that
    // slot is empty afterwards.
    const uint32_t moved = (*placed)->soldierProgression->soldierId;
    GameAccessor::Dispatch(PlaceSoldierOnGridPointCommand{.fromGridSlotIndex = from, .toGridSlotIndex = to});
    // No frame runs between the two commands, so this relies on their being carried out in the
    // order of dispatch.
    GameAccessor::Dispatch(TeamDeploymentDeployCommand{});
    ASSERT_TRUE(RunUntil([&] { return States().IsCurrentState<BattleState>(); }));
    EXPECT_EQ(Get<TacticalDeployModel>().selectedSoldiersGridPositions.At(to), moved);
    // The slot it was exchanged with was empty, so the old position must now be missing from the
    // squad and not hold another soldier.
    EXPECT_FALSE(Get<TacticalDeployModel>().selectedSoldiersGridPositions.Contains(from));
}

TEST_F(TeamDeploymentTest, LeavingTheGuildWarGivesBackOwnRanksOnceAndKeepsLaterRankUps)
{
    const uint32_t soldierId = player.soldierIdToSoldierProgression.Keys().front();
    SoldierProgression& soldier = *player.soldierIdToSoldierProgression.At(soldierId);
    soldier.rank = 5;
    soldier.unlocked = true;
    const auto guild = New<GuildConfig>();
    guild->war = New<GuildPvpWarConfig>();
    // The guild war lends this soldier at rank 3, below the player's own 5, so the two cannot be
    // confused in the checks.
    guild->war->unlockedSoldiers.Set(soldierId, 3);
    Get<GuildModel>().ownGuild = guild;
    const auto showFor = [](GameMode mode) { Send<GameModeEvent>(GameModeEvent::UPDATE_SOLDIER_COLLECTION, mode); };

    showFor(GameMode::GUILD_PVP);
    EXPECT_EQ(soldier.rank, 3);
    // Shown a second time, the rank is already the borrowed 3. Storing it again would overwrite
    // the own rank of 5.
    showFor(GameMode::GUILD_PVP);
    EXPECT_EQ(soldier.ownRank, 5);
    showFor(GameMode::CAMPAIGN);
    EXPECT_EQ(soldier.rank, 5);

    // A rank gained after the return. If the stored 5 were given back on every change of mode, the
    // next call would undo it.
    soldier.rank = 6;
    showFor(GameMode::EVENT);
    EXPECT_EQ(soldier.rank, 6);
}

TEST_F(TeamDeploymentTest, TheEnemysPowerWarnsOfAWeakerTeamOnlyInTheMissions)
{
    // Any configured battle will do, since the powers below are derived from its own.
    const auto& [battleId, battleConfig] = *GameAccessor::GetModel<BattlesConfigModel>()->battlesById.begin();
    TeamDeploymentStateContext context;
    const auto addMember = [&](uint32_t soldierId, int power) {
        const auto element = New<SoldierTeamElement>();
        element->progression = New<SoldierProgression>();
        element->progression->soldierId = soldierId;
        element->progression->power = power;
        context.soldierTeamData.AddSoldier(element);
    };
    // The module gets only the battle's id. The team is read from the context on each call, so one
    // module serves both comparisons.
    const PVETeamPowerModule mission(static_cast<int>(battleId));
    // One point below the enemy, the smallest gap that has to warn. For an enemy of 500 the team
    // has 499.
    addMember(1, battleConfig->power - 1);
    const TeamPowersData weaker = mission.PrepareTeamPowersData(context);
    EXPECT_TRUE(weaker.isWarningSign);
    EXPECT_EQ(weaker.enemyPowerColor, CustomColorHelper::ALERT_RED);
    // Adds the missing point, so the team is level with the enemy. Equal power does not warn.
    addMember(2, 1);
    const TeamPowersData even = mission.PrepareTeamPowersData(context);
    EXPECT_FALSE(even.isWarningSign);
    EXPECT_EQ(even.enemyPowerColor, CustomColorHelper::PUR_WHITE);

    // No battle has this id, so the power is shown as -1 and there is no warning.
    const TeamPowersData unknown = PVETeamPowerModule(-5).PrepareTeamPowersData(context);
    EXPECT_EQ(unknown.enemyPowerText, "-1");
    EXPECT_FALSE(unknown.isWarningSign);

    const PVPTeamPowerModule pvp;
    EXPECT_EQ(pvp.PrepareTeamPowersData(context).enemyPowerText, "???");
    context.opponentsData = OpponentsData{.opponents = {{.teamPower = 4321}, {.teamPower = 765}}};
    // The index counts from 0, so 1 picks the second opponent and its 765.
    context.currentOpponentIndex = 1;
    EXPECT_EQ(pvp.PrepareTeamPowersData(context).enemyPowerText, "765");
}

} // namespace
} // namespace Halberd
