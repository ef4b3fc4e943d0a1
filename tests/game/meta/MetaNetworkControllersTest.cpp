/*
 * Drives the controllers behind the soldier, mission, hub and store screens with scripted server
 * answers, and checks both what is posted and what the models hold afterwards. A table describes
 * one request in each row, and one test sends it with a soft error, a failure and a success,
 * comparing a text made from the models before and after. The rows share the fixture's one player,
 * so their order matters. The other tests cover requests under way together, missing currency,
 * cooldowns, and pulls that a change of state waits for.
 */
#include "base/containers/Lists.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/motd/MOTDItemConfig.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/events/BuyEvent.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/OrderEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/meta/ScriptedAnswersTest.h"
#include "support/game/Roster.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

/// One controller of the meta-game, seen from outside: the event that a screen sends, what the request must hold, the
/// server's answer to it, and the models that it may change.
struct ControllerCase
{
    // Shown in the failure trace together with the outcome.
    std::string name;
    // Makes the event when called, because a row is sent three times and needs a fresh event for
    // each.
    std::function<Ref<NetworkEvent>()> event;

    /// The end of the url, and pieces of the form that must be there.
    std::string path;
    // Looked for as substrings, so the order of the fields does not matter and fields that are not
    // listed go unnoticed. An empty list accepts whatever form is sent.
    std::vector<std::string> form;

    /// The "response" member of an answer.
    std::string response;

    /// What the test watches, as text; and, asked just before an accepted request, what it will read afterwards.
    std::function<std::string()> watched;
    // Rows work this out from the present models: a price of 150 reads as the amount held now less
    // 150. Asked after the request, it would take the price off twice.
    std::function<std::string()> expected;
};

class MetaNetworkControllersTest : public Testing::ScriptedAnswersTest
{
protected:
    MetaNetworkControllersTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        // The stock is given the configured item ids first, ahead of the roster and of the
        // AddItems calls.
        player.itemStock.UpdateAfterSync(items.itemIds, items.itemIdsByType);
        Testing::FillRoster(player, session);
        // The tests start from a state that none of their pulls belongs to, so entering the hub or
        // the store is a real change.
        States().ChangeState<SettingsState>();
        RunFrames(2);

        // A recruit with a weapon to craft, a soldier still to recruit, and the means for both.
        for (const auto& [id, config] : soldiers.soldiersById) {
            const std::vector<uint32_t>* weapons = items.orderedWeaponIdsBySoldierId.Find(id);
            const TierConfig& tier = soldiers.GetSoldierTier(id);
            // The craft row makes the second weapon while the first is selected, so two are
            // needed. Three token prices reach up to index 2, the rank to which the recruit is
            // promoted.
            if (config->isNpc || !weapons || weapons->size() < 2 || tier.tokens.size() < 3) {
                continue;
            }
            // The first three soldiers that fit are taken in the configuration's order, and 0
            // stands for not found yet. The lookups below need all three.
            if (recruitId == 0) {
                recruitId = id;
            } else if (newcomerId == 0) {
                newcomerId = id;
            } else if (latecomerId == 0) {
                latecomerId = id;
            }
        }
        SoldierProgression& recruit = Soldier(recruitId);
        recruit.unlocked = true;
        // Rank 1 makes the promotion ask for the prices at index 2.
        recruit.rank = 1;
        recruit.selectedWeaponId = items.orderedWeaponIdsBySoldierId.At(recruitId).at(0);
        player.AddItems(recruit.selectedWeaponId, 1);
        // Plenty of the means, so that the scripted answer decides how a request ends and not an
        // empty wallet.
        for (const uint32_t currency : {CASH, GOLD, ORDER_CURRENCY, TRAINING_TOKEN_01}) {
            player.AddItems(currency, 100000);
        }
        for (const uint32_t soldierId : {recruitId, newcomerId, latecomerId}) {
            player.AddItems(items.tokenIdsBySoldierId.At(soldierId), 1000);
        }
        // Just the cost of the second weapon is added, enough for the one craft in the table that
        // succeeds.
        for (const auto& [materialId, cost] :
             items.GetWeapon(items.orderedWeaponIdsBySoldierId.At(recruitId).at(1)).materialCostByMaterialId) {
            player.AddItems(materialId, cost);
        }
        // Two logins wait; claiming type 0 must leave [1].
        player.availableDailyLogins = {0, 1};
        player.GetPlayerLoadout(GameMode::DEFAULT, 0)
            ->InitTactics(player.orderRankUnlocked, Get<OrdersConfigModel>().ordersById);

        // The training plan for level 3: three of the first material, 40 experience left over.
        auto& plans = Get<SoldierTrainingModel>().soldierTrainingSolutionById;
        plans.Set(recruitId, New<TrainingSolution>());
        TrainingExpense& expense = plans.At(recruitId)->GetTrainingExpenseAtLevel(3);
        // The training row relies on these numbers: its form holds 3 of the first material and 0
        // of the last, the cash drops by 150 and the experience ends at 40. Change them together.
        expense.materialQuantities = {3, 0, 0, 0, 0, 0};
        expense.softCurrencyCost = 150;
        expense.modulo = 40;
    }

    static std::string NameOf(Outcome outcome)
    {
        constexpr const char* NAMES[] = {"accepted", "refused", "failed"};
        // Indexed by the enum's value, so the names have to keep the order in which Outcome
        // declares its values, and a new value needs a name here.
        return NAMES[static_cast<int>(outcome)];
    }

    SoldierProgression& Soldier(uint32_t soldierId) { return *player.soldierIdToSoldierProgression.At(soldierId); }
    int Held(uint32_t itemId) const { return player.GetItemQuantity(itemId); }

    /// Sends the event, and waits for it to end. Gives "ok" or "failed".
    std::string Run(const Ref<NetworkEvent>& event)
    {
        // Counted before the request, so that the wait is for this event's ending and is not met
        // by an earlier one.
        const size_t count = ended.size();
        Request(event);
        AwaitEnded(count + 1);
        return ended.back();
    }

    // A function and not a constant, as the rows are made from the ids that the constructor picks
    // and from prices in the loaded configuration.
    std::vector<ControllerCase> Cases();

    // Member initializers run before the constructor's body, so these references are bound before
    // the configuration is loaded. They show what the load and the controllers put into the models
    // later, without being fetched again.
    const ItemsConfigModel& items = Get<ItemsConfigModel>();
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    StoreModel& store = Get<StoreModel>();
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    uint32_t recruitId = 0;
    uint32_t newcomerId = 0;
    uint32_t latecomerId = 0;
};

std::vector<ControllerCase> MetaNetworkControllersTest::Cases()
{
    // The rows are called after this function has returned, so their lambdas capture by value.
    // That includes soldierText and wallet, which hold nothing but the fixture's this. A local
    // reference such as order or mission is captured as a copy of the object it refers to.
    const uint32_t recruit = recruitId;
    const uint32_t newcomer = newcomerId;
    const uint32_t token = items.tokenIdsBySoldierId.At(recruit);
    const uint32_t newcomerToken = items.tokenIdsBySoldierId.At(newcomer);
    // Read before anything is crafted, so this is the weapon that the constructor selected. The
    // craft row leaves the second one selected, and the choice row after it has a real change to
    // make when it goes back to this one.
    const uint32_t firstWeapon = Soldier(recruit).selectedWeaponId;
    const uint32_t secondWeapon = items.orderedWeaponIdsBySoldierId.At(recruit).at(1);
    const WeaponItemConfig& crafted = items.GetWeapon(secondWeapon);
    const auto missions = Get<CampaignsConfigModel>().missionsById.Values();
    uint32_t orderId = 0;
    for (const auto& [id, config] : Get<OrdersConfigModel>().ordersById) {
        // Keeps the first order that has ranks; one without them would have no price to check. The
        // test for 0 stops later orders from replacing it.
        if (orderId == 0 && !config->ranks.empty()) {
            orderId = id;
        }
    }
    const OrderConfig& order = *Get<OrdersConfigModel>().ordersById.At(orderId);
    // A mission with no attempts would have a reset price of 0, and the gold would not show
    // whether it was charged. The result is dereferenced at once, so the configuration must hold a
    // mission that fits.
    const MissionConfig& mission =
        **FindFirst(missions, [](const Ref<MissionConfig>& config) { return config->attempts > 0; });
    const uint32_t chapterId = Get<CampaignsConfigModel>().chaptersById.Keys().front();
    const ConstantsConfigModel::Table& constants = Get<ConstantsConfigModel>().constantsById;
    // Paid for each attempt, with the rate cut to a whole number before it is multiplied: 3
    // attempts at a rate of 10.5 would cost 30.
    const int refreshPrice = mission.attempts * static_cast<int>(constants.At(ConstantsIdHelper::TOKEN_TO_HC_MOD));
    const int energyGain = static_cast<int>(constants.At(ConstantsIdHelper::PVE_ENERGY_BUY_AMOUNT));
    // Here the cut comes after the multiplication: 15 units at 0.5 would cost 7 and not 0.
    const int energyPrice =
        static_cast<int>(constants.At(ConstantsIdHelper::PVE_ENERGY_COST) * static_cast<float>(energyGain));

    // A soldier as "rank level xp gear/slots weapon unlocked", with the changes that an answer makes.
    struct SoldierChange
    {
        // A 0 leaves the field as the soldier has it. Rank, level and weapon replace the soldier's
        // value, while gearLevel is added to it. The experience is optional instead, because 0 is
        // an amount that it can really have.
        int rank = 0;
        int level = 0;
        std::optional<int> xp;
        int gearLevel = 0;
        uint32_t weaponId = 0;
    };
    const auto soldierText = [this](uint32_t soldierId, SoldierChange change = {}) {
        const SoldierProgression& soldier = Soldier(soldierId);
        // A new rank also reads as unlocked, which is what recruitment needs, and a new gear level
        // empties the slots: from gear 2/5, a change of 1 reads 3/0.
        return fmt::format("rank {} level {} xp {} gear {}/{} weapon {} {}", change.rank ? change.rank : soldier.rank,
                           change.level ? change.level : soldier.soldierLevel, change.xp.value_or(soldier.xp),
                           soldier.gearLevel + change.gearLevel, change.gearLevel ? 0 : soldier.slotEquipped,
                           change.weaponId ? change.weaponId : soldier.selectedWeaponId,
                           change.rank ? true : soldier.unlocked);
    };

    // Held items as "id=quantity ...", with the changes that an answer makes.
    using Changes = std::vector<std::pair<uint32_t, int>>;
    // The items are written in the order given, so the watched and the expected list of a row have
    // to name the same ids in the same order.
    const auto wallet = [this](const Changes& changes) {
        std::string text;
        for (const auto& [itemId, change] : changes) {
            text += fmt::format("{}={} ", itemId, Held(itemId) + change);
        }
        return text;
    };
    const auto watchedWallet = [wallet](Changes itemIds) {
        // Drops the changes and keeps the ids, so that a list written for expectedWallet, such as
        // craftMaterials, serves for watching as well.
        for (auto& [itemId, change] : itemIds) {
            change = 0;
        }
        // The amounts are looked up when the returned function is called and not here, so one
        // watcher serves both before and after the request.
        return [wallet, itemIds] { return wallet(itemIds); };
    };
    const auto expectedWallet = [wallet](Changes changes) { return [wallet, changes] { return wallet(changes); }; };

    Changes craftMaterials;
    // What is spent goes in as a negative change, a cost of 4 as -4, and the finished weapon as
    // one more.
    for (const auto& [materialId, cost] : crafted.materialCostByMaterialId) {
        craftMaterials.emplace_back(materialId, -cost);
    }
    craftMaterials.emplace_back(secondWeapon, 1);

    // The rows run from top to bottom on the same player, and a row starts from what the successes
    // above it left: the weapon choice, for example, comes after the craft. A new row belongs
    // where its request is still possible and spoils nothing for those below.
    return {
        {
            .name = "training",
            .event =
                [=] {
                    // Level 3 is the one for which the constructor fills in a plan.
                    return New<SoldierTrainingNetworkEvent>(SoldierTrainingNetworkEvent::TRAIN_SOLDIER, recruit, 3);
                },
            .path = "soldier.levelup",
            .form = {fmt::format("reference={}", recruit), "level=3",
                     fmt::format("trainingItems[{}]=3", TRAINING_TOKEN_01),
                     fmt::format("trainingItems[{}]=0", TRAINING_TOKEN_06)},
            .response = "{}",
            .watched = [=] { return soldierText(recruit) + wallet({{CASH, 0}, {TRAINING_TOKEN_01, 0}}); },
            .expected =
                [=] {
                    // The 40 left over becomes the soldier's experience and is not added to what
                    // was there.
                    return soldierText(recruit, {.level = 3, .xp = 40}) +
                           wallet({{CASH, -150}, {TRAINING_TOKEN_01, -3}});
                },
        },
        {
            .name = "rank-up",
            .event = [=] { return New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_SOLDIER_RANK, recruit); },
            .path = "soldier.rankup",
            .form = {fmt::format("reference={}", recruit)},
            .response = "{}",
            .watched = [=] { return soldierText(recruit) + wallet({{CASH, 0}, {token, 0}}); },
            .expected =
                [=, this] {
                    // Prices stand under the rank to be reached: going from 1 to 2 costs
                    // currency.at(2) and tokens.at(2). The rank is read as this is called, which
                    // has to be before the promotion.
                    const TierConfig& tier = soldiers.GetSoldierTier(recruit);
                    const int rank = Soldier(recruit).rank + 1;
                    return soldierText(recruit, {.rank = rank}) +
                           wallet({{CASH, -tier.currency.at(rank)}, {token, -tier.tokens.at(rank)}});
                },
        },
        {
            .name = "recruitment",
            .event = [=] { return New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, newcomer); },
            .path = "soldier.unlock",
            .form = {fmt::format("reference={}", newcomer)},
            .response = "{}",
            .watched = [=] { return soldierText(newcomer) + wallet({{CASH, 0}, {newcomerToken, 0}}); },
            .expected =
                [=, this] {
                    // A recruited soldier begins at its tier's startRank, pays the prices of that
                    // rank and has the first of its ordered weapons selected.
                    const TierConfig& tier = soldiers.GetSoldierTier(newcomer);
                    const uint32_t weaponId = items.orderedWeaponIdsBySoldierId.At(newcomer).at(0);
                    return soldierText(newcomer, {.rank = tier.startRank, .weaponId = weaponId}) +
                           wallet({{CASH, -tier.currency.at(tier.startRank)},
                                   {newcomerToken, -tier.tokens.at(tier.startRank)}});
                },
        },
        {
            .name = "gear grade",
            .event = [=] { return New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_GEAR_LEVEL, recruit); },
            .path = "gearslot.levelup",
            .form = {fmt::format("reference={}", recruit)},
            .response = "{}",
            .watched = [=] { return soldierText(recruit); },
            .expected = [=] { return soldierText(recruit, {.gearLevel = 1}); },
        },
        {
            .name = "weapon craft",
            .event =
                [=] {
                    return New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::UNLOCK_WEAPON, recruit,
                                                          secondWeapon);
                },
            .path = "weapon.craft",
            .form = {fmt::format("soldierReference={}", recruit), fmt::format("weaponReference={}", secondWeapon)},
            .response = "{}",
            .watched = [=, watch = watchedWallet(craftMaterials)] { return soldierText(recruit) + watch(); },
            .expected =
                [=, expect = expectedWallet(craftMaterials)] {
                    // The crafted weapon is selected at once, without a choice of its own.
                    return soldierText(recruit, {.weaponId = secondWeapon}) + expect();
                },
        },
        {
            .name = "weapon choice",
            .event =
                [=] {
                    return New<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::EQUIP_WEAPON, recruit,
                                                          firstWeapon);
                },
            .path = "weapon.assign",
            .form = {fmt::format("soldierReference={}", recruit), fmt::format("weaponReference={}", firstWeapon)},
            .response = "{}",
            .watched = [=] { return soldierText(recruit); },
            .expected = [=] { return soldierText(recruit, {.weaponId = firstWeapon}); },
        },
        {
            .name = "order rank",
            .event = [=] { return New<UnlockOrderRankEvent>(UnlockOrderRankEvent::UNLOCK_RANK, orderId, 0); },
            .path = "order.unlock",
            .form = {fmt::format("orderReference={}", order.idCRC), "rank=1"},
            .response = "{}",
            .watched =
                [=, this] {
                    // The ranks are kept under the order's idCRC, and an order with no entry yet
                    // counts as 0. The event names the rank from zero and the form from one, so
                    // rank 0 is posted as rank=1.
                    return fmt::format("ranks {} {}", player.orderRankUnlocked.GetOr(order.idCRC, 0),
                                       wallet({{ORDER_CURRENCY, 0}}));
                },
            .expected =
                [=, this] {
                    // The first rank costs ranks.at(0), and the count goes up by one.
                    return fmt::format("ranks {} {}", player.orderRankUnlocked.GetOr(order.idCRC, 0) + 1,
                                       wallet({{ORDER_CURRENCY, -order.ranks.at(0).cost}}));
                },
        },
        {
            .name = "objective",
            .event = [] { return New<ObjectiveClaimEvent>(ObjectiveClaimEvent::OBJECTIVE_CLAIM, 77); },
            .path = "completion.collect",
            .form = {"reference=77"},
            .response = R"({"loots": {"2525254800": 25}, "idToObjectiveResponse": {"77": {"id": 77}}})",
            .watched =
                [=] {
                    // Until a claim is accepted the objective may be missing from the model, and a
                    // null reads as not collected. The answer gives only its id, so the mark has
                    // to come from the claim's own handling.
                    const ObjectiveResponse* claimed = Get<ObjectiveModel>().idToObjectiveResponse.Find(77);
                    return fmt::format("{}collected {}", wallet({{CASH, 0}}), claimed && claimed->isCollected);
                },
            .expected = [=] { return fmt::format("{}collected true", wallet({{CASH, 25}})); },
        },
        {
            .name = "daily login",
            .event = [] { return New<DailyLoginEvent>(DailyLoginEvent::DAILY_LOGIN_CLAIM, 0); },
            .path = "loginReward.collect",
            .form = {"type=0"},
            .response = R"({"loots": {"3181971283": 5}})",
            .watched = [=,
                        this] { return fmt::format("{}waiting {}", wallet({{GOLD, 0}}), player.availableDailyLogins); },
            .expected = [=] { return fmt::format("{}waiting [1]", wallet({{GOLD, 5}})); },
        },
        {
            .name = "chapter reward",
            .event = [=] { return New<CampaignEvent>(CampaignEvent::PICK_CHAPTER_REWARD, chapterId); },
            .path = "chapter.collect",
            .form = {fmt::format("reference={}", chapterId)},
            .response = R"({"loots": {"2525254800": 7}})",
            .watched = [=,
                        this] { return fmt::format("{}rewarded {}", wallet({{CASH, 0}}), player.chapterIdRewarded); },
            .expected = [=] { return fmt::format("{}rewarded [{}]", wallet({{CASH, 7}}), chapterId); },
        },
        {
            .name = "mission attempts",
            .event =
                [=] { return New<CampaignEvent>(CampaignEvent::RESET_MISSION_DAILY_COMPLETION, mission.missionId); },
            .path = "mission.reset",
            .form = {fmt::format("reference={}", mission.missionId)},
            .response = "{}",
            .watched =
                [=, this] {
                    // A mission without an entry reads -1, so that a count reset to 0 still shows
                    // as a change.
                    return fmt::format("{}daily {}", wallet({{GOLD, 0}}),
                                       player.missionIdToDailyCompletion.GetOr(mission.missionId, -1));
                },
            .expected = [=] { return fmt::format("{}daily 0", wallet({{GOLD, -refreshPrice}})); },
        },
        {
            .name = "quick energy",
            .event = [] { return New<ItemEvent>(ItemEvent::BUY_QUICK_ITEM, CAMPAIGN_ENERGY); },
            .path = "hard.energy",
            .form = {},
            .response = "{}",
            .watched = watchedWallet({{GOLD, 0}, {CAMPAIGN_ENERGY, 0}}),
            .expected = expectedWallet({{GOLD, -energyPrice}, {CAMPAIGN_ENERGY, energyGain}}),
        },
        {
            .name = "stock count",
            .event = [] { return New<ItemEvent>(ItemEvent::GET_INVENTORY_INFO, TRAINING_TOKEN_02); },
            .path = fmt::format("player/inventory/{}", TRAINING_TOKEN_02),
            .form = {},
            .response = fmt::format(R"({{"itemId": {}, "value": 12}})", TRAINING_TOKEN_02),
            .watched = watchedWallet({{TRAINING_TOKEN_02, 0}}),
            .expected = [] { return fmt::format("{}=12 ", TRAINING_TOKEN_02); },
        },
        {
            .name = "contextual offer",
            .event =
                [] {
                    // These values have to turn up in the form as trigger, itemId and amount.
                    return New<ContextualOfferEvent>(ContextualOfferEvent::TRIGGER_CONTEXTUAL_OFFER,
                                                     ContextualOfferEvent::TRIGGER_SOFT_CURRENCY, CASH, 300,
                                                     BuyMessage());
                },
            .path = "offer.contextual",
            .form = {"trigger=4", fmt::format("itemId={}", CASH), "amount=300"},
            .response = R"({"offers": [], "description": "Short of cash?"})",
            .watched =
                [] {
                    // There is no offer until an answer is accepted, so the refused and the failed
                    // run have to go on reading "none".
                    const Ref<ContextualOffer>& offer = Get<ContextualOffersModel>().Offer();
                    return offer ? offer->description : "none";
                },
            .expected = [] { return std::string("Short of cash?"); },
        },
    };
}

TEST_F(MetaNetworkControllersTest, EachControllerPostsItsFormAndChangesTheModelsOnlyWhenAccepted)
{
    for (const ControllerCase& controller : Cases()) {
        // The success comes last: the other two must leave the models as they were, so the request
        // is still possible when its accepted answer arrives.
        for (const Outcome outcome : {Outcome::SOFT_ERROR, Outcome::FAILURE, Outcome::SUCCESS}) {
            SCOPED_TRACE(controller.name + " " + NameOf(outcome));
            const std::string before = controller.watched();
            // Worked out ahead of the request in all three runs, but compared only after the
            // success.
            const std::string expected = controller.expected();
            // Emptied so that the count of one below is about this request alone.
            http.sent.clear();
            Answer(outcome, controller.response);

            const std::string ending = Run(controller.event());
            ASSERT_EQ(http.sent.size(), 1u);
            // Only the end is compared, because the rows leave out what stands before it.
            EXPECT_TRUE(SentPath().ends_with(controller.path)) << SentPath();
            for (const std::string& field : controller.form) {
                EXPECT_NE(SentForm().find(field), std::string::npos) << field << " in " << SentForm();
            }
            EXPECT_EQ(ending, Ending(outcome));
            EXPECT_EQ(controller.watched(), outcome == Outcome::SUCCESS ? expected : before);
            RunSeconds(0.2);
        }
    }
    // The failed runs leave these messages in the console, where they are expected, and they are
    // taken out here.
    console.Take("resulted in 500");
    console.Take("OnModelPullingFinished failed");
}

TEST_F(MetaNetworkControllersTest, RequestsUnderWayTogetherKeepTheirOwnSoldiersAndPrices)
{
    const auto recruitment = [&](uint32_t soldierId) {
        return New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, soldierId);
    };
    const auto training = [&](int level) {
        return New<SoldierTrainingNetworkEvent>(SoldierTrainingNetworkEvent::TRAIN_SOLDIER, recruitId, level);
    };
    std::vector<std::string> endings;
    const auto send = [&](const Ref<NetworkEvent>& event, std::string name) {
        // The names are noted in the order in which the successes arrive. The action refers to the
        // local list, so the test has to wait for its events before it returns.
        event->success = Action::Unowned([&endings, name] { endings.push_back(name); });
        // Dispatched without waiting for the ending, unlike in Run, so that the requests overlap.
        DispatchTessel(nullptr, event);
    };
    const auto priceOf = [&](uint32_t soldierId) {
        const TierConfig& tier = soldiers.GetSoldierTier(soldierId);
        return tier.currency.at(tier.startRank);
    };
    // Worked out before anything is sent: the cash held now, less two recruitments and the 150 of
    // the training plan. The promotion's price is taken off at the end.
    const int cash = Held(CASH) - priceOf(newcomerId) - priceOf(latecomerId) - 150;
    // Four answers for five events, because the second training is dropped and asks for none.
    for (int answer = 0; answer < 4; ++answer) {
        http.Answer(R"({"response": {}})");
    }

    // A second training before the first answer is dropped; a promotion is not.
    send(recruitment(newcomerId), "newcomer");
    send(recruitment(latecomerId), "latecomer");
    send(training(3), "training");
    send(training(2), "second training");
    send(New<SoldierNetworkEvent>(SoldierNetworkEvent::UPGRADE_SOLDIER_RANK, recruitId), "rank-up");
    ASSERT_TRUE(RunUntil([&] { return endings.size() == 4; }));

    EXPECT_EQ(endings, (std::vector<std::string>{"newcomer", "latecomer", "training", "rank-up"}));
    // Level 3 is what the first training asked for; the dropped one would have given 2.
    EXPECT_EQ(Soldier(recruitId).soldierLevel, 3);
    // Had the later recruitment overwritten the earlier one's soldier or price, the newcomer would
    // still be locked or would have paid the wrong number of tokens.
    for (const uint32_t soldierId : {newcomerId, latecomerId}) {
        const TierConfig& tier = soldiers.GetSoldierTier(soldierId);
        EXPECT_TRUE(Soldier(soldierId).unlocked);
        EXPECT_EQ(Soldier(soldierId).rank, tier.startRank);
        EXPECT_EQ(Held(items.tokenIdsBySoldierId.At(soldierId)), 1000 - tier.tokens.at(tier.startRank));
    }
    const TierConfig& tier = soldiers.GetSoldierTier(recruitId);
    // The recruit went from rank 1 to 2, so the price at index 2 comes on top of what was taken
    // off above.
    EXPECT_EQ(Held(CASH), cash - tier.currency.at(2));
}

TEST_F(MetaNetworkControllersTest, AMissingCurrencyAsksTheServerWhatToOffer)
{
    http.Answer(R"({"response": {"offers": [], "description": "Short of cash?"}})");
    const int missing = 700;
    // The price is 700 above what the player holds, and the form has to ask for those 700 and not
    // for the whole price.
    Send<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, New<DefaultBuyContext>(Price(CASH, Held(CASH) + missing), Held(CASH)));
    ASSERT_TRUE(RunUntil([] { return Get<ContextualOffersModel>().Offer() != nullptr; }));

    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(SentPath(), "player/activity/offer.contextual");
    // The form is compared as a whole here, unlike in the table, so the order of its fields counts
    // too.
    EXPECT_EQ(SentForm(), fmt::format("trigger=4&itemId={}&amount={}", CASH, missing));
    EXPECT_EQ(Get<ContextualOffersModel>().Offer()->description, "Short of cash?");
}

TEST_F(MetaNetworkControllersTest, TheHubAndTheStoreAreFetchedOncePerCooldownUnlessTheStoreChanged)
{
    int hubUpdates = 0;
    player.hubInfoUpdated.Bind({&player, [&] { ++hubUpdates; }});
    // Waits until no change is pending and then leaves for the credits, so that the next call
    // enters anew even for the same state. A failing ASSERT ends only this lambda and not the
    // test.
    const auto enter = [&](const TypeInfo& state) {
        proxy.ChangeState(state);
        ASSERT_TRUE(RunUntil([&] { return proxy.NextState() == nullptr; }, 5));
        EXPECT_EQ(States().CurrentStateType(), &state);
        proxy.ChangeState<CreditsState>();
        RunFrames(2);
    };
    // Used up in this order: the hub, the store twice, the tutorial's hub, and the hub again. A
    // fetch that ought to have been skipped would take the answer meant for a later step.
    http.Answer(R"({"response": {"unreadMessageQuantity": 1}})");
    http.Answer(R"({"response": {"offers": [], "totalStoreVisits": 1}})");
    http.Answer(R"({"response": {"offers": [], "totalStoreVisits": 2}})");
    http.Answer(R"({"response": {"unreadMessageQuantity": 2}})");
    http.Answer(R"({"response": {"unreadMessageQuantity": 3}})");

    enter(TypeOf<HUBState>());
    enter(TypeOf<HUBState>());
    // Both entries announce the hub, although the count of requests below shows that only the
    // first fetched it.
    EXPECT_EQ(hubUpdates, 2);
    enter(TypeOf<StoreState>());
    enter(TypeOf<StoreState>());
    // Two requests for four entries, one for the hub and one for the store.
    EXPECT_EQ(http.sent.size(), 2u);

    // A trained soldier changes what the store offers.
    store.isDirty = true;
    enter(TypeOf<StoreState>());
    // The 2 comes from the second store answer, so the mark made the store fetch again within its
    // cooldown.
    EXPECT_EQ(store.totalStoreVisits, 2);

    // The tutorial's hub has a cooldown of its own, and the hub's runs out.
    Send<HubEvent>(HubEvent::TUTORIAL_HUB_GET_INFO);
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() == 4; }));
    RunSeconds(31);
    enter(TypeOf<HUBState>());
    EXPECT_EQ(http.sent.size(), 5u);
    // The 3 comes from the last answer, which shows that the hub itself was fetched again and does
    // not still hold the tutorial's 2.
    EXPECT_EQ(Get<MailBoxModel>().unreadMailQuantity, 3);
}

TEST_F(MetaNetworkControllersTest, TheMessagesOfTheDayAreReadyHoweverTheirPullEnds)
{
    MOTDModel& motd = Get<MOTDModel>();
    for (const Outcome outcome : {Outcome::FAILURE, Outcome::SUCCESS}) {
        SCOPED_TRACE(NameOf(outcome));
        // An old message, put there to see it go: a success replaces it with the two in the
        // answer, and a failure leaves the list empty.
        motd.messages.push_back(New<MOTDItemConfig>());
        Answer(outcome, R"({"messages": [{"id": 4}, {"id": 5}], "types": []})");
        DispatchTessel(nullptr, MOTDEvent::Get());
        // Checked before a frame has run. In the second pass the model was ready already, and
        // without this change the wait below would end at once.
        EXPECT_EQ(motd.State(), Tessel::ModelState::INITALIZE);
        ASSERT_TRUE(RunUntil([&] { return motd.State() == Tessel::ModelState::READY; }, 5));
        EXPECT_EQ(motd.messages.size(), outcome == Outcome::SUCCESS ? 2u : 0u);
        RunSeconds(0.2);
    }
    console.Take("OnModelPullingFinished failed");
    console.Take("resulted in 500");
}

TEST_F(MetaNetworkControllersTest, AStateIsEnteredWithWhatItsPullBringsAndNavigationGoesOnHoweverItEnds)
{
    struct StatePull
    {
        const TypeInfo& state;
        std::string path;
        std::string response;
        std::function<std::string()> watched;
    };
    const StatePull pulls[] = {
        {TypeOf<HUBState>(), "player/hub", R"({"unreadMessageQuantity": 3, "allObjectiveCompleted": true})",
         [this] { return fmt::format("{} {}", Get<MailBoxModel>().unreadMailQuantity, player.allObjectiveCompleted); }},
        {TypeOf<ObjectiveState>(), "player/objectives", R"({"idToObjectiveResponse": {"5": {"id": 5}}})",
         [] { return fmt::format("{}", Get<ObjectiveModel>().idToObjectiveResponse.Size()); }},
        {TypeOf<StoreState>(), "player/offers", R"({"offers": [], "totalStoreVisits": 4, "totalPurchases": 2})",
         [this] { return fmt::format("{} {}", store.totalStoreVisits, store.totalPurchases); }},
    };
    for (const StatePull& pull : pulls) {
        for (const Outcome outcome : {Outcome::FAILURE, Outcome::SUCCESS, Outcome::SOFT_ERROR}) {
            SCOPED_TRACE(std::string(pull.state.Name()) + " " + NameOf(outcome));
            // The answers hold values that differ from those in the models, or a success could not
            // be seen as a change.
            const std::string before = pull.watched();
            http.sent.clear();
            // Cleared so that the reason for an earlier refusal is not taken for one of this pull.
            session.softErrorDescription.clear();
            Answer(outcome, pull.response);

            proxy.ChangeState(pull.state);
            // A next state is set while the change waits for its pull. Null means that the wait is
            // over, whether or not the state was entered.
            ASSERT_TRUE(RunUntil([&] { return proxy.NextState() == nullptr; }, 5));
            ASSERT_EQ(http.sent.size(), 1u);
            EXPECT_EQ(SentPath(), pull.path);
            // A refused pull keeps the player where they were, and says why.
            const bool isRefused = outcome == Outcome::SOFT_ERROR;
            // A failure still lets the player in, only without fresh data. Of the three outcomes,
            // just the soft error holds the change back.
            EXPECT_EQ(States().CurrentStateType() == &pull.state, !isRefused);
            EXPECT_EQ(session.softErrorDescription.empty(), !isRefused);
            if (!isRefused) {
                // A failure must leave the models alone and a success must change them; after a
                // refusal they are not compared.
                EXPECT_EQ(pull.watched() != before, outcome == Outcome::SUCCESS) << pull.watched();
            }

            // Whatever the answer, the next change is not ignored.
            proxy.ChangeState<CreditsState>();
            RunFrames(2);
            EXPECT_TRUE(States().IsCurrentState<CreditsState>());

            // Past the hub's and the store's cooldowns.
            RunSeconds(61);
        }
    }
    console.Take("OnModelPullingFinished failed");
    console.Take("resulted in 500");
}

} // namespace
} // namespace Halberd
