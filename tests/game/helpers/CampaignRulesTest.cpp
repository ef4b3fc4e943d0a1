/*
 * Checks the rules for campaign and event missions: how many runs are possible, which mission and
 * loadout a battle refers to, what to offer when something is lacking, and why a mission is
 * locked. The fixture fills the config and player models by hand; the tests change a few fields
 * and call the helpers. Offers leave by two ways: purchases go to the fixture's own dispatcher,
 * where BuyRecorder keeps them, and floating texts to the game's dispatcher.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextFitCheck.h"
#include "framework/tessel/AbstractController.h"
#include "framework/tessel/Dispatcher.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/meta/campaigns/CampaignOffers.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using enum ButtonStateEnum;
using namespace CampaignHelper;
using namespace ItemIdHelper;

constexpr uint32_t MISSION = 11;

// Keeps the context of the last buy event until Take hands it over, so a null from Take means that
// no event came since the one before.
class BuyRecorder final : public Tessel::AbstractController
{
public:
    Ref<IBuyContext> Take() { return std::exchange(_context, nullptr); }

private:
    void Execute() override { _context = GetEvent<BuyEvent>()->context; }

    Ref<IBuyContext> _context;
};

/// A campaign mission and an event mission of the same id, with all their stars won.
class CampaignRulesTest : public Testing::LocalizedTest
{
protected:
    CampaignRulesTest()
    {
        // The shared id shows whether a helper looks in the right catalogue, since the wrong one
        // would find a mission too.
        mission->missionId = eventMission->missionId = MISSION;
        event->eventId = eventMission->eventId = 5;
        campaigns.missionsById.Add(MISSION, mission);
        events.idToMissionConfig.Add(MISSION, eventMission);
        events.idToEventConfig.Add(5, event);
        player.missionIdToObjectives.Set(MISSION, 7);
        player.missionIdToDailyCompletion.Set(MISSION, 0);
        dispatcher.BindController(BuyEvent::TRIGGER_BUY_EVENT, buys);
        Texts().AddContent({{"FLOATING_NOT_ENOUGH_ITEMS", "Too few"},
                            {"FLOATING_NOT_ENOUGH_REFRESH", "Come back"},
                            {"COMPLETE_PREVIOUS_MISSION", "Win first"},
                            {"PLAYER_LEVEL_REQUIREMENT", "Level {:PlayerLevel}"}});
    }

    // Replaces the whole stock, so nothing is left over from an earlier call.
    void Hold(int energy, int tickets)
    {
        player.itemStock.itemIdToQuantity = {{CAMPAIGN_ENERGY, energy}, {AUTOWIN_TOKEN, tickets}};
    }

    Ref<MissionConfig> mission = New<MissionConfig>();
    Ref<EventMissionConfig> eventMission = New<EventMissionConfig>();
    Ref<EventConfig> event = New<EventConfig>();
    CampaignsConfigModel campaigns;
    EventModel events;
    ItemsConfigModel items;
    PlayerProgressionModel player;
    Tessel::Dispatcher dispatcher;
    Ref<BuyRecorder> buys = New<BuyRecorder>();
    SceneObject& button = SceneObject::Create("Button", &SceneObject::Create("Panel"));
};

TEST_F(CampaignRulesTest, CountsTheRunsOfACampaignMission)
{
    // The number of runs is the smallest of the limits: energy over price, attempts left today
    // and, for the automatic win, tickets over ticket price, rounded down. A price or an attempt
    // limit of 0 sets no limit. The first row gives 20 / 6 = 3 although 9 runs were made, the
    // third 3 - 1 = 2, and the fourth 5 / 2 = 2 for the tickets.
    const struct
    {
        int price, energy, attempts, runsToday, ticketPrice, tickets;
        // Used-up attempts give NORMAL with 0 runs while the energy suffices (6 of 6), and
        // LOCK_NOT_ENOUGH when it is short as well (5 of 6).
        MissionAvailability play, autoWin;
    } cases[] = {
        {6, 20, 0, 9, 0, 0, {CALL_TO_ACTION, 3}, {NORMAL, 3}},
        {6, 5, 0, 0, 1, 1, {NOT_ENOUGH, 0}, {NOT_ENOUGH, 0}},
        {0, 4, 3, 1, 2, 1, {CALL_TO_ACTION, 2}, {NOT_ENOUGH, 0}},
        {1, 10, 0, 0, 2, 5, {CALL_TO_ACTION, 10}, {NORMAL, 2}},
        {6, 6, 3, 3, 1, 1, {NORMAL, 0}, {NORMAL, 0}},
        {6, 5, 3, 3, 1, 0, {LOCK_NOT_ENOUGH, 0}, {LOCK_NOT_ENOUGH, 0}},
    };
    for (const auto& row : cases) {
        // The row is a reference into the array, so the difference is the index of the row that
        // failed.
        SCOPED_TRACE(&row - cases);
        mission->entryPrice.amount = row.price;
        mission->simulationPrice.amount = row.ticketPrice;
        mission->attempts = row.attempts;
        player.missionIdToDailyCompletion.Set(MISSION, row.runsToday);
        Hold(row.energy, row.tickets);
        EXPECT_EQ(GetNbMissionsPossible(player, campaigns, MISSION).ToText(), row.play.ToText());
        EXPECT_EQ(GetNbAutoWinPossible(player, campaigns, MISSION).ToText(), row.autoWin.ToText());
    }

    // 7 has three bits set and 3 only two, so one objective is still open and the automatic win is
    // locked.
    player.missionIdToObjectives.Set(MISSION, 3);
    EXPECT_EQ(GetNbAutoWinPossible(player, campaigns, MISSION).availability, LOCK);
}

TEST_F(CampaignRulesTest, CountsTheRunsOfAnEventMission)
{
    // No campaign energy is held, but the event charges none until payEnergy is set, so playing
    // has no limit.
    Hold(0, 2);
    EXPECT_EQ(GetNbMissionsPossible(player, events, MISSION), (MissionAvailability{CALL_TO_ACTION, UNLIMITED_RUNS}));
    EXPECT_EQ(GetNbAutoWinPossible(player, events, *event, MISSION), (MissionAvailability{NORMAL, 2}));

    // With a fee the event's own energy field counts, and it hasn't been filled yet.
    event->payEnergy = EventEnergyCost::FEE;
    EXPECT_EQ(GetNbMissionsPossible(player, events, MISSION), (MissionAvailability{NOT_ENOUGH, 0}));

    event->energy = 4;
    EXPECT_EQ(GetNbAutoWinPossible(player, events, *event, MISSION), (MissionAvailability{NORMAL, 2}));
    // Unlike a campaign mission's, an event mission's simulation that costs no ticket gives no run.
    eventMission->simulationPrice.amount = 0;
    EXPECT_EQ(GetNbAutoWinPossible(player, events, *event, MISSION), (MissionAvailability{NOT_ENOUGH, 0}));

    event->isSimulationAllowed = false;
    event->completeOnce = true;
    EXPECT_EQ(GetNbAutoWinPossible(player, events, *event, MISSION), (MissionAvailability{LOCK, 0}));
    // The mission is already won, so completeOnce locks it, but the 4 runs that the energy allows
    // are still reported.
    EXPECT_EQ(GetNbMissionsPossible(player, events, MISSION), (MissionAvailability{LOCK, 4}));
}

TEST_F(CampaignRulesTest, AnEventIsPlayableUntilItCloses)
{
    DateModel date;
    date.SetServerUTC("2026-05-01T10:00:00");
    event->isTimeZoneGlobal = true;
    EXPECT_TRUE(IsEventPlayable(event.Get(), date, player));

    event->closingTime = "2026-05-01T10:00:10";
    EXPECT_TRUE(IsEventPlayable(event.Get(), date, player));
    TestClock().Advance(10);
    // The clock now stands exactly at the closing time, which already counts as closed.
    EXPECT_FALSE(IsEventPlayable(event.Get(), date, player));
}

TEST_F(CampaignRulesTest, FindsTheMissionOfABattle)
{
    const auto assignmentMission = New<GuildPvpAssignmentMissionConfig>();
    GuildsConfigModel guilds;
    guilds.assignmentMissionsByAssignmentId.Add(MISSION, {assignmentMission});
    // The context is taken by reference, so that an EnlistmentBattleContext isn't cut down to its
    // base.
    const auto find = [&](const BattleContext& context) {
        return MissionsHelper::GetCurrentMissionConfig(&context, campaigns, events, guilds);
    };
    // The three catalogues share the id 11, so the game mode decides between them. For an
    // enlistment the last argument is the place in the assignment's list: 0 finds the mission and
    // -1 finds nothing.
    EXPECT_EQ(find({GameMode::CAMPAIGN, MISSION}), mission);
    EXPECT_EQ(find({GameMode::EVENT, MISSION}), eventMission);
    EXPECT_EQ(find(EnlistmentBattleContext(GameMode::GUILD_ENLIST, MISSION, 0)), assignmentMission);
    EXPECT_FALSE(find(EnlistmentBattleContext(GameMode::GUILD_ENLIST, MISSION, -1)));
    EXPECT_FALSE(find({GameMode::GUILD_PVP, MISSION}));
}

TEST_F(CampaignRulesTest, ALoadoutBelongsToTheCampaignOrTheEventOfItsBattle)
{
    campaigns.chaptersById.Add(3, New<ChapterConfig>())->campaignId = 30;
    const auto reference = [&](const BattleContext& context) {
        return MissionsHelper::GetSelectedPlayerLoadoutReferenceId(&context, campaigns);
    };
    EXPECT_EQ(reference({GameMode::CAMPAIGN, MISSION, 3}), 30u);
    // Chapter 4 isn't in the config, which gives 0 and no error.
    EXPECT_EQ(reference({GameMode::CAMPAIGN, MISSION, 4}), 0u);
    // An event's loadout takes the event id 5 and ignores the chapter, though chapter 3 is known.
    EXPECT_EQ(reference({GameMode::EVENT, MISSION, 3, {}, 5}), 5u);
    EXPECT_EQ(reference({GameMode::PVP, MISSION, 3, {}, 5}), 0u);
}

TEST_F(CampaignRulesTest, NamesMissions)
{
    // Both arguments count from 0. The letters run like spreadsheet columns: 25 is Z, 26 is AA,
    // and 675 - 26 = 649 = 24 * 26 + 25, which is YZ.
    EXPECT_EQ(GetMissionName(0, 25), "01-Z");
    EXPECT_EQ(GetMissionName(9, 26), "10-AA");
    EXPECT_EQ(GetMissionName(99, 675), "100-YZ");
}

TEST_F(CampaignRulesTest, ProposesAttemptsThenEnergyThenTickets)
{
    const auto propose = [&] {
        const bool isProposed = CheckContextualOffersForCampaign(dispatcher, player, mission.Get(), button);
        const Ref<IBuyContext> context = buys->Take();
        // The returned flag and the sent event must agree, and this checks it on every call.
        EXPECT_EQ(isProposed, context != nullptr);
        return context;
    };
    mission->entryPrice = Price(CAMPAIGN_ENERGY, 6);
    mission->attempts = 3;
    player.missionIdToDailyCompletion.Set(MISSION, 3);
    // Energy is short too, with 2 of 6, but the used-up attempts are offered first.
    Hold(2, 0);

    const Ref<IBuyContext> attempts = propose();
    EXPECT_EQ(CastOrThrow<AttemptBuyContext>(*attempts).missionId, 11);
    EXPECT_EQ(attempts->cost, Price(CAMPAIGN_ATTEMPT_REFRESH, 1));
    EXPECT_EQ(attempts->message->text, "Too few");
    EXPECT_EQ(attempts->message->transform.Get(), button.Parent());

    // The server counts only the missions run today.
    player.missionIdToDailyCompletion.Remove(MISSION);
    // Energy comes next: 6 - 2 = 4 are missing.
    EXPECT_EQ(propose()->Missing(), 4);

    // No daily limit, and not run today: that is not "used up".
    mission->attempts = 0;
    player.missionIdToDailyCompletion.Set(MISSION, 0);
    EXPECT_EQ(propose()->Missing(), 4);
    Hold(6, 0);
    EXPECT_EQ(propose()->cost, Price(AUTOWIN_TOKEN, 1));
    Hold(6, 1);
    EXPECT_FALSE(propose());
}

TEST_F(CampaignRulesTest, ProposesWhatAnEventLacks)
{
    const auto propose = [&] { return CheckContextualOffersForEvent(dispatcher, player, event.Get(), button, items); };
    std::string notice;
    const auto show = [&](const AnyCommand& command) { notice = command.As<DisplayFloatingTextCommand>().text; };
    Game::Instance().dispatcher.BindHandler(TypeOf<DisplayFloatingTextCommand>(), CommandHandler::Unowned(show));
    event->payEnergy = EventEnergyCost::FEE;
    Hold(0, 1);

    // Energy is lacking but has no price yet, so the player gets a text instead, and the call
    // still returns true without a buy event.
    EXPECT_TRUE(propose());
    RunFrames();
    EXPECT_EQ(notice, "Come back");
    EXPECT_FALSE(buys->Take());

    event->energyPrice = Price(GOLD, 50);
    EXPECT_TRUE(propose());
    EXPECT_EQ(CastOrThrow<AttemptBuyContext>(*buys->Take()).eventId, 5);

    event->energyItem = CAMPAIGN_ENERGY;
    player.playerLevel = 1;
    // The list is indexed by player level: level 1 gives the cap 40, and with none held the offer
    // is for 40.
    player.itemIdToPlayerLevelCap.Set(CAMPAIGN_ENERGY, {0, 40});
    EXPECT_TRUE(propose());
    EXPECT_EQ(buys->Take()->cost, Price(CAMPAIGN_ENERGY, 40));

    Hold(1, 1);
    EXPECT_FALSE(propose());
}

TEST_F(CampaignRulesTest, SaysWhyAMissionIsLocked)
{
    CampaignConfig campaign;
    campaign.crcId = CampaignsConfigModel::HARD_CAMPAIGN_ID;
    campaign.orderedChapterIds = {3, 4};
    UnlockablesConfigModel unlockables;
    unlockables.unlockablesByType.Add(UnlockableType::HARD, New<UnlockableConfig>())->value = 12;
    player.missionIdToUnlockState.Set(MISSION, false);
    mission->index = 1;
    mission->chapterId = 4;
    const auto text = [&] { return UIHelper::GetPveMissionLockedText(*mission, campaign, player, unlockables); };
    // Each reason carries its recipe, in capitals, so that the checks read it in every language without guessing.
    Global<TextFitCheck>();
    const auto keyOf = [](const ReadableText& reason) {
        const std::shared_ptr<const TextRecipe> recipe = TextRecipe::Of(reason);
        return recipe && recipe->toUpper ? recipe->key : "no recipe in capitals";
    };

    // The level is named first: HARD is still locked and needs level 12. The mission before is
    // mentioned only once HARD is unlocked.
    EXPECT_EQ(text(), "LEVEL 12");
    EXPECT_EQ(keyOf(text()), "PLAYER_LEVEL_REQUIREMENT");
    player.AddPlayerUnlockables({UnlockableType::HARD});
    EXPECT_EQ(text(), "WIN FIRST");
    EXPECT_EQ(keyOf(text()), "COMPLETE_PREVIOUS_MISSION");
    // In the first chapter of the order the same locked mission gets no reason.
    mission->chapterId = 3;
    EXPECT_EQ(text(), "");
}

} // namespace
} // namespace Halberd
