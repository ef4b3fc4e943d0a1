/*
 * Checks guild requests from the event that asks for them to the form that is posted and the
 * models that change. The fixture seeds a guild, its members and a search result, and the tests
 * queue scripted answers, raise events and wait for the requests to end. A table runs the plain
 * requests through each scripted outcome, and separate tests cover search pages, the hub,
 * applications, ranks and donations. The last ones follow the guild screen, which is entered after
 * its data is pulled, a purchase made during guild creation, and sorting. Answers are queued
 * before the request that uses them and are taken in that order.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/ScriptedAnswersTest.h"

#include <fmt/format.h>

#include <functional>

namespace Halberd {
namespace {

// This id shows up in the expected texts, as in "reference=7" and the donation "m1 7 1"; the token
// that is spent has the separate id 70.
constexpr uint32_t SOLDIER = 7;
constexpr uint32_t SOLDIER_TOKEN = 70;
constexpr uint32_t SOLDIER_TIER = 2;

class GuildControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    // Sets up what stays the same through a test. What requests change is left to Seed, which can
    // be called again between rounds.
    GuildControllersTest()
    {
        auto& constants = Get<ConstantsConfigModel>().constantsById;
        // The fraction is dropped when the cost is charged: 1000 gold less 100 leaves the 900 that
        // the creation row expects.
        constants.Set(ConstantsIdHelper::GHUB_GUILD_CREATION_COST, 100.7f);
        // The fraction is dropped here too, so one donated token brings 25 cash.
        constants.Set(ConstantsIdHelper::GHUB_GUILD_TOKEN_DONATION_REWARD_SC, 25.5f);
        constants.Set(ConstantsIdHelper::GHUB_GUILD_PENDING_TOKEN_TIMEOUT, 60);

        const auto soldier = New<SoldierConfig>();
        soldier->tierId = SOLDIER_TIER;
        Get<SoldiersConfigModel>().soldiersById.Set(SOLDIER, soldier);
        Get<ItemsConfigModel>().tokenIdsBySoldierId.Set(SOLDIER, SOLDIER_TOKEN);
        // The limits are indexed by the rank of the soldier: the progression below has rank 2,
        // which picks 20.
        Get<GuildsConfigModel>().requestLimitsByTierId.Set(SOLDIER_TIER, {0, 10, 20, 30});

        const auto progression = New<SoldierProgression>();
        progression->soldierId = SOLDIER;
        progression->rank = 2;
        player.soldierIdToSoldierProgression.Set(SOLDIER, progression);
        player.id = "me";
        Seed();
    }

    /// The player leads guild "g1", with a soldier "m1" who asks for tokens and an applicant "a1", and has searched
    /// for an open guild and for one that takes applications, to which the player has applied.
    void Seed()
    {
        // Setting the quantities again undoes what an earlier round spent or earned.
        for (const auto& [itemId, quantity] :
             {std::pair<uint32_t, int>{ItemIdHelper::GOLD, 1000}, {ItemIdHelper::CASH, 0}, {SOLDIER_TOKEN, 5}}) {
            player.itemStock.itemIdToQuantity.Set(itemId, quantity);
        }

        const auto guild = Guild("g1", GuildStatus::INVITE_ONLY);
        guild->members.Set("me", Member(GuildRank::LEADER));
        guild->members.Set("m1", Member(GuildRank::SOLDIER));
        // The donation tests need this reference, as it tells which soldier's token a donation to
        // "m1" takes from the stock.
        guild->members.At("m1")->soldierReference = SOLDIER;
        const auto application = New<GuildApplicationConfig>();
        application->username = "Ann";
        application->level = 12;
        guild->applications.Set("a1", application);
        // Has to follow the filling of the maps, since the sorted lists are built from them; the
        // kick row counts the sorted members.
        guild->RefreshMemberLists();

        const auto closed = Guild("closed", GuildStatus::INVITE_ONLY);
        closed->applicationId = "app1";
        // The clean-up goes first, so that it cannot wipe the guilds that are assigned after it.
        guilds.CleanUp();
        guilds.ownGuild = guild;
        guilds.searchedGuilds = {Guild("open", GuildStatus::OPEN), closed};
        // The map holds the same objects as the search result, and "closed" is also the selected
        // guild, so a change made through one of them is seen through the others.
        for (const Ref<GuildConfig>& searched : guilds.searchedGuilds) {
            guilds.idToGuild.Set(searched->id, searched);
        }
        guilds.selectedGuild = closed;
        guilds.soldierTokenRequestPending = false;
        // Empties the record but leaves the bindings alone, so a test can bind once and seed many
        // times.
        signals.clear();
    }

    // Makes a guild with no members that no model knows yet; the caller has to put it where it
    // belongs.
    static Ref<GuildConfig> Guild(std::string id, GuildStatus state)
    {
        const auto guild = New<GuildConfig>();
        guild->id = std::move(id);
        guild->state = state;
        return guild;
    }

    // Sets the rank and nothing else. A test that needs the id in the member itself, as the
    // sorting test does, has to fill it in.
    static Ref<GuildMemberConfig> Member(GuildRank rank)
    {
        const auto member = New<GuildMemberConfig>();
        member->rank = rank;
        return member;
    }

    // Needs an own guild that holds the id, so it cannot be used once the player has left. The
    // reference can be written to, which lets a test set a rank without a request.
    GuildMemberConfig& OwnMember(const std::string& id) const { return *guilds.ownGuild->members.At(id); }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    GuildModel& guilds = Get<GuildModel>();
    std::vector<std::string> signals;
};

// One row of the request table: what to raise, the body of a successful answer, and what should be
// posted and changed because of it.
struct GuildRequest
{
    std::string_view name;
    std::function<void()> send;
    std::string_view answer;
    // Relative to "player/activity/", which the loop puts in front.
    std::string path;
    // Compared as a whole, so the order of the fields counts.
    std::string form;

    /// Whether the models show the success.
    std::function<bool()> changed;
};

// Runs each row once per outcome. The same check of the models has to hold after a success and has
// to fail after the other outcomes, so a row whose check is already true in the seeded state would
// fail the test.
TEST_F(GuildControllersTest, EachRequestPostsItsFormAndChangesTheModelsOnlyOnSuccess)
{
    const GuildRequest requests[] = {
        {"edit", [this] { Request<EditGuildNetworkEvent>(EditGuildNetworkEvent::EDIT_GUILD, "D", "I", 1, "M", "FR"); },
         "{}", "guild.edit", "description=D&icon=I&state=1&motd=M&country=FR",
         [this] { return guilds.ownGuild->description == "D" && guilds.ownGuild->motd == "M"; }},
        {"create",
         [this] { Request<CreateGuildNetworkEvent>(CreateGuildNetworkEvent::CREATE_GUILD, "N", "D", "I", 0, "M", ""); },
         R"({"guild": {"id": "new"}})", "guild.create", "description=D&icon=I&state=0&motd=M&country=&name=N",
         [this] { return guilds.ownGuild->id == "new" && player.GetItemQuantity(ItemIdHelper::GOLD) == 900; }},
        {"check the name", [this] { Request<CheckGuildNameEvent>(CheckGuildNameEvent::CHECK_GUILD_NAME, "N"); },
         R"({"unique": true})", "guild.checkname", "name=N",
         [this] { return signals == std::vector<std::string>{"name free"}; }},
        {"search",
         [this] {
             // The country is not set and does not appear in the form, while the values that are
             // set follow the page and the quantity.
             Request<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, 0, 20,
                                       GuildSearchValues{.search = "x", .state = 1, .minPvpScore = 9});
         },
         R"({"maxPage": 3, "guilds": [{"id": "found"}]})", "guild.search",
         "page=0&quantity=20&search=x&state=1&minPvpScore=9",
         [this] { return guilds.searchedGuilds.size() == 1 && guilds.maxPageOfSearchedGuilds == 3; }},
        {"apply to an open guild",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::APPLY_TO_GUILD, "open"); },
         R"({"guild": {"id": "open"}})", "guild.apply", "guildId=open",
         [this] { return guilds.ownGuild->id == "open"; }},
        {"cancel an application",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::CANCEL_GUILD_APPLY, "app1"); }, "{}",
         "application.cancel", "applicationId=app1",
         [this] { return guilds.idToGuild.At("closed")->applicationId.empty(); }},
        {"accept an applicant",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::ACCEPT_GUILD_APPLY, "a1"); },
         R"({"id": "p9"})", "application.accept", "applicationId=a1",
         [this] {
             // The answer brings just the new id "p9". The name "Ann" and level 12 are carried
             // over from the seeded application, which is then removed, and the newcomer starts as
             // a RECRUIT.
             const Ref<GuildMemberConfig> member = guilds.ownGuild->members.GetOr("p9", nullptr);
             return member && member->username == "Ann" && member->level == 12 && member->rank == GuildRank::RECRUIT &&
                    guilds.ownGuild->applications.IsEmpty();
         }},
        {"refuse an applicant",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::REFUSE_GUILD_APPLY, "a1"); }, "{}",
         "application.refuse", "applicationId=a1", [this] { return guilds.ownGuild->applications.IsEmpty(); }},
        {"promote",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER, "m1"); }, "{}",
         "guild.promote", "playerId=m1&rank=1", [this] { return OwnMember("m1").rank == GuildRank::OFFICER; }},
        {"demote",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER, "m1"); }, "{}",
         "guild.demote", "playerId=m1&rank=1", [this] { return OwnMember("m1").rank == GuildRank::RECRUIT; }},
        {"kick", [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::KICK_GUILD_MEMBER, "m1"); },
         "{}", "guild.kick", "playerId=m1",
         [this] { return !guilds.ownGuild->members.Contains("m1") && guilds.ownGuild->sortedMembers.size() == 1; }},
        {"leave", [this] { Request<GuildNetworkEvent>(GuildNetworkEvent::LEAVE_GUILD); }, "{}", "guild.leave", "",
         [this] { return !guilds.ownGuild && guilds.searchedGuilds.empty(); }},
        {"ask for tokens", [this] { Request<GuildRequestEvent>(GuildRequestEvent::REQUEST_IN_GUILD, SOLDIER); }, "{}",
         "guild.request", "reference=7",
         [this] {
             // The limit of 20 comes from the config, by the tier and rank of the soldier, as the
             // answer is an empty object.
             const GuildMemberConfig& self = OwnMember("me");
             return self.soldierReference == SOLDIER && self.requestLimit == 20 && !self.requestTimeoutAt.empty();
         }},
        {"donate a token",
         [this] { Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DONATE_IN_GUILD, "m1"); },
         R"({"result": true, "requestValue": 4})", "guild.donate", "playerId=m1",
         [this] {
             // The request value 4 is taken from the answer, while the rest is counted locally:
             // donations go from 0 to 1, tokens from 5 to 4 and cash from 0 to 25.
             return OwnMember("m1").donationValue == 1 && OwnMember("m1").requestValue == 4 &&
                    player.GetItemQuantity(SOLDIER_TOKEN) == 4 && player.GetItemQuantity(ItemIdHelper::CASH) == 25;
         }},
        {"mail the members",
         [this] {
             // A list is posted as one "recipients[]" field per id, in the order given.
             Request<GuildMailEvent>(GuildMailEvent::SEND_GUILD_MAIL, std::vector<std::string>{"m1", "me"}, "T", "S",
                                     "B");
         },
         "{}", "guild.inbox", "recipients[]=m1&recipients[]=me&title=T&subtitle=S&body=B",
         [this] { return signals == std::vector<std::string>{"mail sent"}; }},
    };
    // Bound once before the loop, because binding in each round could record one signal several
    // times.
    guilds.guildNameChecked.Bind({&guilds, [this](bool unique) { signals.push_back(unique ? "name free" : "taken"); }});
    guilds.mailSent.Bind({&guilds, [this](const std::vector<std::string>&) { signals.push_back("mail sent"); }});

    for (const GuildRequest& request : requests) {
        for (const Outcome outcome : ALL_OUTCOMES) {
            SCOPED_TRACE(fmt::format("{}, outcome {}", request.name, static_cast<int>(outcome)));
            // Without a fresh seed a round would see the changes of the one before: after a
            // successful kick there would be no "m1" left to kick.
            Seed();
            // Both records are emptied so that the count of one request, and the ending that is
            // awaited, belong to this round.
            http.sent.clear();
            ended.clear();
            Answer(outcome, request.answer);
            request.send();
            AwaitEnded();

            EXPECT_EQ(ended.back(), Ending(outcome));
            // Stops here if nothing was sent, as the next lines read the first request.
            ASSERT_EQ(http.sent.size(), 1);
            EXPECT_EQ(SentPath(), "player/activity/" + request.path);
            EXPECT_EQ(SentForm(), request.form);
            // Checks both directions: a success has to change the models, and another outcome has
            // to leave them as seeded.
            EXPECT_EQ(request.changed(), outcome == Outcome::SUCCESS);
            // Matters most for the row that asks for tokens: a flag left standing after a failure
            // would keep the request pending.
            EXPECT_FALSE(guilds.soldierTokenRequestPending);
        }
    }
    // Takes the lines logged during the loop, whose failing outcomes are intended.
    console.Take();
}

// Page 0 starts a new result and a later page is added to it, while the map by id keeps one entry
// per guild.
TEST_F(GuildControllersTest, ThePageOfASearchReplacesOrExtendsTheResults)
{
    Answer(Outcome::SUCCESS,
           R"({"maxPage": 2, "guilds": [{"id": "a"}, {"id": "b"}], "itemIdToRefillDate": {"7": "soon"}})");
    Request<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, 0, 2, GuildSearchValues());
    Answer(Outcome::SUCCESS, R"({"maxPage": 2, "guilds": [{"id": "b", "name": "again"}]})");
    Request<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, 1, 2, GuildSearchValues{.country = "FR"});
    AwaitEnded(2);

    // The search text is posted even when it is empty, unlike the values that were left unset.
    EXPECT_EQ(SentForm(0), "page=0&quantity=2&search=");
    EXPECT_EQ(SentForm(1), "page=1&quantity=2&search=&country=FR");
    // Page 0 gave "a" and "b" and page 1 gave "b" again. The list keeps both, so it has 3 entries,
    // while the map has 2 keys and holds the later "b". The seeded guilds are gone from both.
    ASSERT_EQ(guilds.searchedGuilds.size(), 3);
    EXPECT_EQ(guilds.idToGuild.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(guilds.idToGuild.At("b")->name, "again");
    // The key "7" is text in the answer and becomes a numeric item id in the model.
    EXPECT_EQ(player.itemIdToRefillDate.At(7), "soon");
}

// The two answers take the two branches: one without a guild lists guilds to join, and one with a
// guild makes it the player's own.
TEST_F(GuildControllersTest, TheHubGivesTheOwnGuildOrElseGuildsToJoin)
{
    int hubUpdates = 0;
    guilds.guildHubInfoUpdated.Bind({&guilds, [&] { ++hubUpdates; }});
    Answer(Outcome::SUCCESS, R"({"maxPage": 1, "guilds": [{"id": "a"}]})");
    Request<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 10);
    AwaitEnded();
    EXPECT_EQ(SentPath(), "player/activity/guild.hub");
    EXPECT_EQ(SentForm(), "page=0&quantity=10");
    // The seeded guild "g1" is dropped, because the answer names no guild of the player.
    EXPECT_FALSE(guilds.ownGuild);
    EXPECT_EQ(guilds.idToGuild.Keys(), std::vector<std::string>{"a"});

    // The ranks are listed from high to low on purpose, so that the check of the first rank below
    // can tell that they were sorted by points.
    Answer(Outcome::SUCCESS, R"({"guild": {"id": "mine", "members": {"me": {"username": "Me"}}},
        "season": {"ranks": [{"name": "high", "points": 50}, {"name": "low", "points": 5}],
                   "gachaSale": {"reference": 77}},
        "playerWar": {"enlistmentAttempts": 2}})");
    Request<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, 0, 10);
    AwaitEnded(2);
    ASSERT_TRUE(guilds.ownGuild);
    // The same object, not a copy: the own guild also becomes the selected one.
    EXPECT_EQ(guilds.selectedGuild, guilds.ownGuild);
    EXPECT_EQ(guilds.ownGuild->sortedMembers.size(), 1);
    EXPECT_TRUE(guilds.ownGuild->season);
    // With 5 points "low" comes before "high" with 50, the reverse of the order in the answer.
    EXPECT_EQ(guilds.seasonInfo->ranks.front()->name, "low");
    EXPECT_EQ(guilds.playerInfo->enlistmentAttempts, 2);
    // The sale of the season is registered in the store, where it can be found by its reference.
    EXPECT_TRUE(Get<StoreModel>().FindOfferByReference(77));
    EXPECT_EQ(hubUpdates, 2);
}

// Covers the other answer to the same request: with a guild in it the player has joined, as in the
// table, and with an application id the player waits and keeps the present guild.
TEST_F(GuildControllersTest, AGuildThatTakesApplicationsRecordsTheApplication)
{
    Answer(Outcome::SUCCESS, R"({"applicationId": "app9", "appliedAt": "01/02/2026 10:00:00"})");
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::APPLY_TO_GUILD, "closed");
    AwaitEnded();
    EXPECT_EQ(guilds.ownGuild->id, "g1");
    EXPECT_EQ(guilds.idToGuild.At("closed")->applicationId, "app9");
    EXPECT_EQ(guilds.idToGuild.At("closed")->appliedAt, "01/02/2026 10:00:00");
    EXPECT_EQ(guilds.selectedGuild->applicationId, "app9");
}

TEST_F(GuildControllersTest, APromotionTakesTheGivenRankAndEachAnswerMovesFromTheRankSent)
{
    Answer(Outcome::SUCCESS);
    // The rank is given, so the member goes from SOLDIER straight to LEADER; without it a
    // promotion goes up one step, to OFFICER.
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::PROMOTE_GUILD_MEMBER, "m1", GuildRank::LEADER);
    AwaitEnded();
    EXPECT_EQ(OwnMember("m1").rank, GuildRank::LEADER);

    // Two demotions sent from OFFICER both end at SOLDIER, as the server saw OFFICER both times.
    OwnMember("m1").rank = GuildRank::OFFICER;
    // Both answers are queued and both requests raised before any waiting, so the second request
    // is made while the member is still an OFFICER.
    Answer(Outcome::SUCCESS);
    Answer(Outcome::SUCCESS);
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER, "m1");
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DEMOTE_GUILD_MEMBER, "m1");
    // Counts endings since the start of the test, the promotion included, which is also why the
    // demotions are requests 1 and 2.
    AwaitEnded(3);
    EXPECT_EQ(SentForm(1), "playerId=m1&rank=2");
    EXPECT_EQ(SentForm(2), "playerId=m1&rank=2");
    // Stepping down from the current rank at each answer would have ended at RECRUIT instead.
    EXPECT_EQ(OwnMember("m1").rank, GuildRank::SOLDIER);
}

TEST_F(GuildControllersTest, ARefusedDonationStillUpdatesTheRequestButIsNoDonation)
{
    std::vector<std::string> donations;
    guilds.donated.Bind({&guilds, [&](const std::string& id, uint32_t soldier, int count) {
                             donations.push_back(fmt::format("{} {} {}", id, soldier, count));
                         }});
    // The request succeeds but its result is false: the donation was turned down, and the answer
    // still tells the current request value.
    Answer(Outcome::SUCCESS, R"({"result": false, "requestValue": 9})");
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DONATE_IN_GUILD, "m1");
    AwaitEnded();
    EXPECT_EQ(OwnMember("m1").requestValue, 9);
    EXPECT_EQ(OwnMember("m1").donationValue, 0);
    EXPECT_EQ(player.GetItemQuantity(SOLDIER_TOKEN), 5);
    EXPECT_TRUE(donations.empty());

    Answer(Outcome::SUCCESS, R"({"result": true, "requestValue": 10})");
    Request<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::DONATE_IN_GUILD, "m1");
    AwaitEnded(2);
    EXPECT_EQ(OwnMember("m1").donationValue, 1);
    EXPECT_EQ(player.GetItemQuantity(SOLDIER_TOKEN), 4);
    // The signal names the member, the soldier 7 rather than the token 70, and the one token
    // given. The refused donation added nothing.
    EXPECT_EQ(donations, std::vector<std::string>{"m1 7 1"});
}

// The proxy holds the change of state until the pull has ended. Each round starts from the hub and
// ends with another change, to show that no outcome leaves the proxy stuck.
TEST_F(GuildControllersTest, TheGuildScreenWaitsForItsPullAndNavigationGoesOnHoweverItEnds)
{
    for (const Outcome outcome : ALL_OUTCOMES) {
        SCOPED_TRACE(static_cast<int>(outcome));
        States().ChangeState<HUBState>();
        Answer(outcome, R"({"guild": {"id": "closed", "name": "Shown"}})");
        Get<ApplicationStateProxyService>().ChangeState<GuildInfoState>({.stringParam = "closed"});
        // Checked right after the call, before any frame has run: the hub stays current while the
        // pull is under way.
        EXPECT_TRUE(States().IsCurrentState<HUBState>());
        ASSERT_TRUE(RunUntil([&] { return !Get<ApplicationStateProxyService>().NextState(); }));
        // The requests of earlier rounds stay in the record, so the last one is read.
        EXPECT_EQ(SentPath(http.sent.size() - 1), "player/guild/closed");

        // A refused pull gives the screen up; a failed one still enters it.
        EXPECT_EQ(States().IsCurrentState<GuildInfoState>(), outcome != Outcome::SOFT_ERROR);
        EXPECT_EQ(guilds.selectedGuild->name == "Shown", outcome == Outcome::SUCCESS);
        Get<ApplicationStateProxyService>().ChangeState<SettingsState>();
        EXPECT_TRUE(States().IsCurrentState<SettingsState>());
        // Puts back a selected guild without a name; otherwise "Shown" from a successful round
        // would still be there in the next.
        Seed();
    }
    console.Take();
}

TEST_F(GuildControllersTest, AGuildAnswerWithoutItsGuildGivesUpTheScreenAndNavigationGoesOn)
{
    States().ChangeState<HUBState>();
    // The request itself succeeds, but an answer without a guild leaves nothing to show, so the
    // player stays in the hub and the earlier selection is kept.
    Answer(Outcome::SUCCESS, "{}");
    Get<ApplicationStateProxyService>().ChangeState<GuildInfoState>({.stringParam = "closed"});
    ASSERT_TRUE(RunUntil([&] { return !Get<ApplicationStateProxyService>().NextState(); }));
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    EXPECT_EQ(guilds.selectedGuild->id, "closed");
    EXPECT_EQ(console.Take("The answer about the guild closed holds no guild"), 1);

    Get<ApplicationStateProxyService>().ChangeState<SettingsState>();
    EXPECT_TRUE(States().IsCurrentState<SettingsState>());
}

// The event arms the watch, and the next purchase settles it: a contextual offer sets the pending
// flag, another offer does not.
TEST_F(GuildControllersTest, APurchaseMidCreationIsRememberedUntilTheGuildScreenTakesItUp)
{
    const auto pend = [] { Send<PendingGuildCreationEvent>(PendingGuildCreationEvent::PENDING_GUILD_CREATION); };
    // Raises the purchase signal of the store directly, with an offer that differs just in being
    // contextual or not.
    const auto buy = [&](bool isContextual) {
        const auto offer = New<StoreOffer>();
        offer->isContextualOffer = isContextual;
        Get<StoreModel>().offerPurchased.Execute(*offer, {});
    };
    guilds.ownGuild = nullptr;

    pend();
    // An ordinary purchase uses up the watch, so the contextual one after it finds nothing armed.
    buy(false);
    EXPECT_FALSE(player.IsInPendingGuildCreation());
    buy(true);
    EXPECT_FALSE(player.IsInPendingGuildCreation()) << "The first purchase disarmed it";

    pend();
    buy(true);
    EXPECT_TRUE(player.IsInPendingGuildCreation());
    // Raising the event while the flag is set takes the flag up and clears it.
    pend();
    EXPECT_FALSE(player.IsInPendingGuildCreation());

    pend();
    States().ChangeState<GuildHUBState>();
    // Lets the entry into the guild hub take effect before the purchase is made.
    RunFrames();
    buy(true);
    EXPECT_FALSE(player.IsInPendingGuildCreation()) << "Entering the guild hub disarmed it";
}

TEST_F(GuildControllersTest, MembersSortByTheChosenCriterionAndApplicationsByAge)
{
    const auto guild = Guild("shown", GuildStatus::OPEN);
    // The figures give a different order for each criterion: power 9, 7, 5 gives "bca" and
    // donations 3, 2, 1 give "acb", both from the highest down.
    for (const auto& [id, power, donation] : {std::tuple{"a", 5, 3}, {"b", 9, 1}, {"c", 7, 2}}) {
        const auto member = Member(GuildRank::SOLDIER);
        member->id = id;
        member->power = power;
        member->totalDonation = donation;
        guild->sortedMembers.push_back(member);
    }
    // The later date is added first, so the sort has to move "early" to the front.
    for (const auto& [id, date] : {std::pair{"late", "03/01/2026 10:00:00"}, {"early", "01/01/2026 10:00:00"}}) {
        const auto application = New<GuildApplicationConfig>();
        application->applicationId = id;
        application->appliedAt = date;
        guild->sortedApplications.push_back(application);
    }
    // The sort events name no guild; they work on the selected one and reorder its lists in place.
    guilds.selectedGuild = guild;
    const auto memberIds = [&] {
        std::string ids;
        for (const Ref<GuildMemberConfig>& member : guild->sortedMembers) {
            ids += member->id;
        }
        return ids;
    };

    Send<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS, GuildMemberSortingType::TEAM_POWER);
    EXPECT_EQ(memberIds(), "bca");
    Send<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS, GuildMemberSortingType::DONATION);
    EXPECT_EQ(memberIds(), "acb");
    // A criterion that the sort does not handle leaves the last order as it was.
    Send<SortGuildMembersEvent>(SortGuildMembersEvent::SORT_GUILD_MEMBERS, static_cast<GuildMemberSortingType>(9));
    EXPECT_EQ(memberIds(), "acb");

    Send<GuildNetworkEvent>(GuildNetworkEvent::SORT_GUILD_APPLICATIONS);
    EXPECT_EQ(guild->sortedApplications.front()->applicationId, "early");
}

} // namespace
} // namespace Halberd
