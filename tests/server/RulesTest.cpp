/*
 * Plays the game's rules through a served game: a test performs named activities as a client would
 * and looks at the refusal code, the answer and the saved player. Accept() and Refuse() wrap this,
 * the latter also comparing the whole record before and after. Where a state would take long to
 * reach by play, Arrange() edits the record, and the test clock is moved for what depends on time.
 * Connect() logs in again, after which the client's own model shows what the server kept.
 */
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/objectives/NetworkObjectiveClaimResponseModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Refusals.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using namespace ItemIdHelper;
using enum RuleCode;
using testing::ElementsAre;

// In seconds, the unit in which the test clock advances.
constexpr int MINUTE = 60;
constexpr int DAY = 24 * 60 * MINUTE;

// Searches the table from end to end, as it is keyed by id. A name that is not there throws, so a
// misspelt reference stops the test and does not pass for an id.
template <class Table>
uint32_t IdOf(const Table& table, std::string_view reference)
{
    for (const auto& [id, record] : table) {
        if (record->referenceId == reference) {
            return id;
        }
    }
    throw KeyNotFoundError(std::string(reference));
}

// Each test starts from a player who has just logged in, on a server that offers login rewards.
// The constructor's body runs after the members are set, so `rules` and `soldierId` are ready by
// then.
class ServerRulesTest : public Testing::ServedGameTest
{
protected:
    ServerRulesTest() : ServedGameTest({.offersLoginRewards = true}) { Connect(); }

    uint32_t Item(std::string_view reference) const { return rules.items.itemIdsByReference.At(reference); }
    uint32_t Mission(std::string_view reference) const { return rules.campaigns.missionIdsByReference.At(reference); }
    // Reads the saved record, not the client's model; an item the record does not list counts as
    // 0.
    int Held(uint32_t itemId) { return Saved().itemIdToQuantity.GetOr(itemId, 0); }
    Ref<SoldierProgression> SavedSoldier(uint32_t id) { return Saved().soldierIdToSoldierProgression.At(id); }

    void Accept(std::string activity, Json::Members parameters = {})
    {
        // A fresh answer for each activity, so that loot or a level from the one before cannot be
        // taken for this one's.
        answer = New<NetworkObjectiveClaimResponseModel>();
        EXPECT_EQ(Perform(activity, std::move(parameters), answer), NO_CODE) << activity;
    }

    /// Also sees that the player stays as they were.
    void Refuse(RuleCode code, std::string activity, Json::Members parameters = {})
    {
        // Names the activity and its parameters in a failure, since many refusals run through
        // these same lines.
        SCOPED_TRACE(activity + " " + Json(parameters).ToText());
        const Json before = Saved().ToJson();
        EXPECT_EQ(Perform(activity, parameters), static_cast<int>(code));
        EXPECT_EQ(Saved().ToJson(), before);
    }

    // The defaults describe a quick win without losses; a test changes just what it is about.
    Json::Members Battle(std::string_view mission, bool isWon = true, int dead = 0, float seconds = 10.5f) const
    {
        return {{"reference", Mission(mission)}, {"completed", isWon}, {"soldierDead", dead}, {"secondSpent", seconds}};
    }

    // The quantities replace what the player holds and are not added to it, while items left out
    // keep theirs.
    void ArrangeLevel(int level, const Items& items = {})
    {
        Arrange([&](Player& edited) {
            edited.record.playerLevel = level;
            for (const auto& [itemId, quantity] : items) {
                edited.record.itemIdToQuantity.Set(itemId, quantity);
            }
        });
    }

    const Rules& rules = ServerRules();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    // Reads `rules`, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    const uint32_t soldierId = rules.startingSoldierIdsByCell.Values().front();
    Ref<NetworkObjectiveClaimResponseModel> answer;
};

TEST_F(ServerRulesTest, AWinCostsEnergyAndGivesLootStarsLevelsAndTheNextMission)
{
    const uint32_t first = Mission("NORMAL_01_01");
    // The second mission opens with the first one's win, and is accepted further down.
    Refuse(LOCKED, "mission.prepare", {{"reference", Mission("NORMAL_01_02")}});
    Refuse(LOCKED, "mission.play", Battle("HARD_01_01"));
    Refuse(UNKNOWN_REFERENCE, "mission.prepare", {{"reference", 7}});

    Accept("mission.prepare", {{"reference", first}});
    Accept("mission.play", Battle("NORMAL_01_01", false));
    EXPECT_TRUE(answer->loots.IsEmpty());
    // The lost battle took no energy: the win below starts from these 60 and pays 6.
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 60);

    Accept("mission.play", Battle("NORMAL_01_01", true, 1));
    EXPECT_EQ(answer->loots,
              (Items{{COMMANDER_XP, 20}, {CASH, 140}, {TRAINING_TOKEN_01, 2}, {Item("VEST_1"), 1}, {GOLD, 10}}));
    // The 20 experience from the win are exactly the price of level 2, so none is left over.
    EXPECT_EQ(answer->levelup.level, 2);
    EXPECT_EQ(answer->levelup.playerXp, 0);
    // The level gained may bring energy of its own, which is added to the 54 left after paying.
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 54 + answer->levelup.loots.GetOr(CAMPAIGN_ENERGY, 0));
    EXPECT_EQ(Held(COMMANDER_XP), 0);
    // The soldier lost leaves the middle bit unset. The win without losses further down fills it,
    // and the login at the end shows 0b111.
    EXPECT_EQ(Saved().missionIdToObjectives.At(first), 0b101);
    // A won mission may be simulated only with its three objectives met, and one is still missing
    // here.
    Refuse(NOT_EARNED, "mission.simulate", {{"reference", first}, {"number", 1}});

    Accept("mission.play", Battle("NORMAL_01_01", true, 0, 60.5f));
    // The gold came with the first win and is not paid again.
    EXPECT_FALSE(answer->loots.Contains(GOLD));
    EXPECT_EQ(answer->levelup.level, 0);
    Accept("mission.prepare", {{"reference", Mission("NORMAL_01_02")}});

    Refuse(INVALID_CHOICE, "mission.simulate", {{"reference", first}, {"number", -1}});
    Refuse(NOT_ENOUGH_ITEMS, "mission.simulate", {{"reference", first}, {"number", 50}});
    Accept("mission.simulate", {{"reference", first}, {"number", 5}});
    EXPECT_EQ(answer->loots.At(CASH), 5 * 140);
    EXPECT_EQ(answer->levelup.level, 4);
    // One replayed win and five simulated ones bring 6 * 20 = 120; the next two levels cost 45 and
    // 70, which leaves 5.
    EXPECT_EQ(answer->levelup.playerXp, 6 * 20 - 45 - 70);

    Connect();
    EXPECT_EQ(player.missionIdToObjectives.At(first), 0b111);
    // Two wins and five simulations make 7; the lost battle is not counted.
    EXPECT_EQ(player.missionIdToDailyCompletion.At(first), 7);
}

TEST_F(ServerRulesTest, AHardMissionIsPaidOnEntryAndHasAttemptsThatADayOrGoldGivesBack)
{
    // At the highest level no level-up can add energy, so the sums below depend on the missions
    // alone.
    ArrangeLevel(rules.MaxPlayerLevel(), {{CAMPAIGN_ENERGY, 500}});
    const Json::Members mission = {{"reference", Mission("HARD_01_01")}};
    // Uses three attempts and sees the fourth refused at the entry, before any energy is taken.
    const auto useAllAttempts = [&] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Accept("mission.prepare", mission);
            Accept("mission.play", Battle("HARD_01_01"));
        }
        Refuse(NO_ATTEMPTS_LEFT, "mission.prepare", mission);
    };

    Accept("mission.prepare", mission);
    Accept("mission.play", Battle("HARD_01_01", false));
    // Entry costs 12 even when the battle is lost. The loss uses no attempt, though, as three more
    // are accepted next.
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 488);
    // One entry pays for one battle, and the lost one has used it up.
    Refuse(NOT_EARNED, "mission.play", Battle("HARD_01_01"));

    useAllAttempts();
    const int gold = Held(GOLD);
    Accept("mission.reset", mission);
    EXPECT_EQ(Held(GOLD), gold - 30);
    useAllAttempts();
    // Half a day is enough here to pass into the next day of the game, which gives the attempts
    // back.
    TestClock().Advance(DAY / 2);
    useAllAttempts();
    // Three rounds of three entries at 12 each take 108. Time adds nothing, since the energy stays
    // far above the cap up to which it refills.
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 488 - 9 * 12);
}

TEST_F(ServerRulesTest, EnergyRefillsInPhaseUpToTheCapAndStartsAfreshBelowIt)
{
    const auto nextRefill = [&] { return DateTime::Parse(answer->itemIdToRefillDate.At(CAMPAIGN_ENERGY)); };
    const DateTime start = TestClock().startUtc;
    // 98 is the cap at this level, so refilling starts with the first energy spent.
    ArrangeLevel(rules.MaxPlayerLevel(), {{CAMPAIGN_ENERGY, 98}});
    EXPECT_FALSE(player.itemIdToRefillDate.Contains(CAMPAIGN_ENERGY));

    TestClock().Advance(100);
    Accept("mission.play", Battle("NORMAL_01_01"));
    // One energy comes back every three minutes, counted from the moment the store fell below its
    // cap.
    EXPECT_EQ(nextRefill(), start.AddSeconds(100 + 3 * MINUTE));

    // Seven minutes bring refills at 3 and 6. The next is due at 9, not at 10, because spending
    // more does not restart a count that is running.
    TestClock().Advance(7 * MINUTE);
    Accept("mission.play", Battle("NORMAL_01_01"));
    EXPECT_EQ(nextRefill(), start.AddSeconds(100 + 9 * MINUTE));
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 98 - 12 + 2);

    // Long enough to fill up, and the count ends at the cap. The battle that follows begins a new
    // one: 7 minutes, the day and its second, and 3 minutes more.
    TestClock().Advance(DAY + 1);
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 98);
    Accept("mission.play", Battle("NORMAL_01_01"));
    EXPECT_EQ(nextRefill(), start.AddSeconds(100 + 10 * MINUTE + DAY + 1));

    const int gold = Held(GOLD);
    Accept("hard.energy");
    // Bought energy may go past the cap: 98 - 6 + 60 = 152.
    EXPECT_EQ(Held(CAMPAIGN_ENERGY), 92 + 60);
    EXPECT_EQ(Held(GOLD), gold - 60);
}

TEST_F(ServerRulesTest, ThePreparedSquadAndItsUnlockedTacticsComeBackAtTheNextLogin)
{
    const OrderConfig& order = *rules.ordersByReference.At(rules.startingOrderReferences.at(0));
    // The second tactic of the first rank, which stays closed until that rank is unlocked.
    const uint32_t tacticId = order.ranks.at(0).tactics.at(1).id;
    // The keys of `soldiers` are cells of the field and the values are soldier ids.
    const auto squad = [&](Json::Members soldiers) {
        return Json::Members{{"reference", Mission("NORMAL_01_01")},
                             {"soldiers", soldiers},
                             {"orders", Json::Array{Json(order.idCRC)}},
                             {"tactics", Json::Array{Json(tacticId)}}};
    };
    const auto rank = [&](int number) { return Json::Members{{"orderReference", order.idCRC}, {"rank", number}}; };

    Refuse(LOCKED, "order.unlock", rank(1));
    ArrangeLevel(8);
    // The level alone does not open the tactic; its rank has to be unlocked first.
    Refuse(LOCKED, "mission.prepare", squad({{"4", soldierId}}));
    // Ranks are unlocked in order, so the second cannot come before the first.
    Refuse(INVALID_CHOICE, "order.unlock", rank(2));
    Accept("order.unlock", rank(1));
    Refuse(NOT_ENOUGH_ITEMS, "order.unlock", rank(2));

    // Three ways a squad can be wrong: a soldier the player does not have, a cell that cannot be
    // used, and one soldier in two cells.
    Refuse(LOCKED, "mission.prepare", squad({{"4", 7}}));
    Refuse(INVALID_CHOICE, "mission.prepare", squad({{"9", soldierId}}));
    Refuse(INVALID_CHOICE, "mission.prepare", squad({{"4", soldierId}, {"5", soldierId}}));
    Accept("mission.prepare", squad({{"4", soldierId}}));

    Connect();
    EXPECT_EQ(player.GetItemQuantity(ORDER_CURRENCY), 10);
    EXPECT_EQ(player.orderRankUnlocked.At(order.idCRC), 1);
    ASSERT_EQ(player.soldierLoadouts.size(), 1u);
    EXPECT_EQ(player.soldierLoadouts[0].soldiers, (OrderedMap<int, uint32_t>{{4, soldierId}}));
    EXPECT_THAT(player.orderLoadouts.at(0).orderToTactics.At(order.idCRC).tactics, ElementsAre(tacticId));
}

TEST_F(ServerRulesTest, TrainingIsBoundByThePlayersLevelAndTheMaterials)
{
    const auto training = [&](int level, int tokens) {
        const Json::Members items = {{std::to_string(TRAINING_TOKEN_01), tokens}};
        return Json::Members{{"reference", soldierId}, {"level", level}, {"trainingItems", items}};
    };
    // A soldier may not rise above the player's level, which is still 1.
    Refuse(LOCKED, "soldier.levelup", training(2, 2));
    ArrangeLevel(3);
    // A token is worth 50 experience and level 3 takes 400, so 7 tokens, or 350, fall short.
    // Eleven are more than the ten held.
    Refuse(NOT_EARNED, "soldier.levelup", training(3, 7));
    Refuse(NOT_ENOUGH_ITEMS, "soldier.levelup", training(3, 11));
    Refuse(INVALID_CHOICE, "soldier.levelup", training(3, -1));

    Accept("soldier.levelup", training(3, 9));
    EXPECT_EQ(SavedSoldier(soldierId)->soldierLevel, 3);
    // Nine tokens give 450, and the 50 beyond the level's price are kept. The cash is paid by the
    // token: 9 * 25 = 225.
    EXPECT_EQ(SavedSoldier(soldierId)->xp, 9 * 50 - 400);
    EXPECT_EQ(Held(CASH), 1000 - 9 * 25);
    EXPECT_EQ(Held(TRAINING_TOKEN_01), 1);
}

TEST_F(ServerRulesTest, ASoldierIsRecruitedPromotedAndArmedAtThePricesOfTheTables)
{
    const uint32_t tokenId = Item("TOKEN_Haddad");
    const auto& tokens = rules.items.tokenIdsBySoldierId;
    // The table leads from soldier to token, so it is searched by value to find whose token this
    // is.
    const uint32_t recruitId = std::ranges::find(tokens, tokenId, [](const auto& entry) { return entry.value; })->key;
    const Json::Members recruit = {{"reference", recruitId}};
    Refuse(NOT_ENOUGH_ITEMS, "soldier.unlock", recruit);
    Refuse(LOCKED, "soldier.rankup", recruit);

    const std::vector<uint32_t>& weapons = rules.items.orderedWeaponIdsBySoldierId.At(recruitId);
    // A copy, to which the other prices are added without touching the rules. In the end it holds
    // exactly what the steps below cost.
    Items stock = rules.items.GetWeapon(weapons.at(1)).materialCostByMaterialId;
    // Adds to the cash that the weapon's materials may already include, and starts from nothing if
    // they do not.
    stock.GetOrAdd(CASH) += 500;
    stock.Add(tokenId, 15 + 20);
    ArrangeLevel(1, stock);
    Accept("soldier.unlock", recruit);
    Refuse(ALREADY_DONE, "soldier.unlock", recruit);
    Accept("soldier.rankup", recruit);
    EXPECT_EQ(SavedSoldier(recruitId)->rank, 2);

    const auto weapon = [&](int tier) {
        return Json::Members{{"soldierReference", recruitId}, {"weaponReference", weapons.at(tier)}};
    };
    // A weapon has to be crafted before it can be assigned, and the tiers are crafted in order, so
    // the third is locked until the second is made.
    Refuse(NOT_ENOUGH_ITEMS, "weapon.assign", weapon(1));
    Refuse(LOCKED, "weapon.craft", weapon(2));
    Refuse(UNKNOWN_REFERENCE, "weapon.assign", {{"soldierReference", soldierId}, {"weaponReference", weapons.at(0)}});
    Accept("weapon.craft", weapon(1));
    // Crafting also puts the weapon into the soldier's hands; the older one can still be chosen
    // again afterwards.
    EXPECT_EQ(SavedSoldier(recruitId)->selectedWeaponId, weapons.at(1));
    Accept("weapon.assign", weapon(0));
    EXPECT_EQ(SavedSoldier(recruitId)->selectedWeaponId, weapons.at(0));
    // The stock matched the prices to the last item, so anything left over would mean a price not
    // charged in full.
    for (const auto& [itemId, quantity] : stock) {
        EXPECT_EQ(Held(itemId), 0) << itemId;
    }
}

TEST_F(ServerRulesTest, FourPiecesMakeAGradeAndAPieceIsCraftedIntoItsSlot)
{
    const std::array pieces = {"VEST_1", "SIGHT_1", "PLATE_1", "KIT_1"};
    const auto slot = [&](int number, const char* piece) {
        return Json::Members{{"slot", number}, {"soldierReference", soldierId}, {"pieceReference", Item(piece)}};
    };
    Refuse(NOT_ENOUGH_ITEMS, "piece.assign", slot(1, "VEST_1"));
    // Slots are numbered from 1, and each takes its own kind of piece: the vest does not go into
    // the second.
    Refuse(INVALID_CHOICE, "piece.assign", slot(0, "VEST_1"));
    Refuse(INVALID_CHOICE, "piece.assign", slot(2, "VEST_1"));
    // The fourth slot opens with the soldier's level, which is raised below.
    Refuse(LOCKED, "piece.assign", slot(4, "KIT_1"));

    Arrange([&](Player& edited) {
        edited.Soldier(soldierId).soldierLevel = 5;
        for (const char* piece : pieces) {
            edited.Give(Item(piece), 1);
        }
    });
    for (int number = 1; number <= std::ssize(pieces); ++number) {
        // Tried before each piece, so the grade is seen to be refused with none, one, two and
        // three of them in place.
        Refuse(NOT_EARNED, "gearslot.levelup", {{"reference", soldierId}});
        Accept("piece.assign", slot(number, pieces.at(number - 1)));
    }
    Refuse(ALREADY_DONE, "piece.assign", slot(1, "VEST_1"));
    Accept("gearslot.levelup", {{"reference", soldierId}});
    Refuse(NOT_ENOUGH_ITEMS, "piece.craft", slot(1, "VEST_2"));

    const ItemRecipeConfig& recipe = rules.gears.itemRecipesById.At(Item("VEST_2"));
    // Gives exactly the parts of one recipe, so that crafting has to use them up.
    Arrange([&](Player& edited) {
        for (size_t part = 0; part < recipe.recipeParts.size(); ++part) {
            edited.record.itemIdToQuantity.Set(recipe.recipeParts[part], recipe.recipeQuantities[part]);
        }
    });
    Accept("piece.craft", slot(1, "VEST_2"));
    EXPECT_EQ(SavedSoldier(soldierId)->gearLevel, 1);
    // The new grade emptied the slots, and the crafted vest fills the first again.
    EXPECT_EQ(SavedSoldier(soldierId)->slotEquipped, 1);
    // Quantities are not negative, so a sum of 0 means both are: the piece went straight to its
    // slot and the part was used.
    EXPECT_EQ(Held(Item("VEST_2")) + Held(recipe.recipeParts.front()), 0);
}

TEST_F(ServerRulesTest, ChaptersAndObjectivesRewardOnceAndDailyOnesComeAgain)
{
    const auto objective = [&](std::string_view name) { return IdOf(rules.objectives.objectivesById, name); };
    const Json::Members chapter = {{"reference", IdOf(rules.campaigns.chaptersById, "NORMAL_01")}};
    const Json::Members patrol = {{"reference", objective("PATROL")}};
    Refuse(NOT_EARNED, "completion.collect", patrol);
    for (int number = 1; number <= 6; ++number) {
        // Tried before each win, so the chapter is seen to pay after the sixth mission and not
        // sooner.
        Refuse(NOT_EARNED, "chapter.collect", chapter);
        Accept("mission.play", Battle("NORMAL_01_0" + std::to_string(number)));
    }
    Accept("chapter.collect", chapter);
    EXPECT_FALSE(answer->loots.IsEmpty());
    Refuse(ALREADY_DONE, "chapter.collect", chapter);

    Connect();
    EXPECT_THAT(player.CompletedObjectiveIds(), ElementsAre(objective("PATROL"), objective("FOOTHOLD")));
    // This objective follows FOOTHOLD and opens when that one is collected. Its count then stands
    // at 6, so wins from before it opened are included.
    Refuse(LOCKED, "completion.collect", {{"reference", objective("FREE_WATER")}});
    Accept("completion.collect", {{"reference", objective("FOOTHOLD")}});
    EXPECT_EQ(answer->idToObjectiveResponse.At(objective("FREE_WATER")).currentQuantity, 6);
    Accept("completion.collect", patrol);
    EXPECT_EQ(answer->loots.At(CASH), 300);
    // Collecting one daily objective counts towards another.
    EXPECT_EQ(answer->idToObjectiveResponse.At(objective("FULL_DAY")).currentQuantity, 1);
    Refuse(ALREADY_DONE, "completion.collect", patrol);

    TestClock().Advance(DAY);
    Connect();
    // The new day empties the daily objective, so it has to be earned again, while the other stays
    // collected for good.
    Refuse(NOT_EARNED, "completion.collect", patrol);
    Refuse(ALREADY_DONE, "completion.collect", {{"reference", objective("FOOTHOLD")}});
}

TEST_F(ServerRulesTest, EachDayWithALoginIsRewardedOnceAndAMonthStartsTheCalendarAgain)
{
    const Json::Members daily = {{"type", int{DailyLoginType::DAILY}}};
    const Json::Members lifetime = {{"type", int{DailyLoginType::LIFETIME}}};
    Accept("loginReward.collect", daily);
    // Kept as a copy, because the next accepted activity replaces the answer.
    const Items firstDay = answer->loots;
    // A second login on the same day earns nothing further.
    Connect();
    Refuse(NOT_EARNED, "loginReward.collect", daily);

    for (int day = 2; day <= 7; ++day) {
        Refuse(NOT_EARNED, "loginReward.collect", lifetime);
        // Each step skips a day, which shows that days with a login are counted and that a gap
        // does not break the row. The lifetime reward stays refused until the seventh.
        TestClock().Advance(2 * DAY);
        Connect();
    }
    Accept("loginReward.collect", daily);
    EXPECT_EQ(answer->loots, (Items{{GOLD, 40}}));
    Accept("loginReward.collect", lifetime);
    EXPECT_EQ(Held(Item("TOKEN_Teague")), 15);

    TestClock().Advance(30 * DAY);
    Connect();
    // The lifetime count goes on to 8 while the daily calendar begins again, so the reward equals
    // the first day's.
    EXPECT_EQ(player.uniqueDailyLoginsLifetime, 8);
    Accept("loginReward.collect", daily);
    EXPECT_EQ(answer->loots, firstDay);
}

} // namespace
} // namespace GameServer
