/*
 * Drives network controllers from a dispatched event to its callback, with scripted answers in
 * place of a server. The fixture binds three small controllers, logs in and gives the player known
 * starting values. A typical test queues its answers in http, sends events with Request, waits in
 * AwaitOutcomes for their callbacks, and then looks at http.sent and at the player and session
 * models. Answers are queued before the requests that use them and are handed out in order.
 */
#include "engine/scene/SceneObject.h"
#include "framework/tessel/AbstractContext.h"
#include "game/controllers/NetworkAbstractLootController.h"
#include "game/controllers/NetworkAbstractQueueController.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/hub/NetworkHubResponseModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Lines = std::vector<std::string>;

/// Ids of their own, which no controller of the game hears. The first is named like one that has soft-error texts.
constexpr Tessel::EventId CLAIM = "PVP_ENTER";
constexpr Tessel::EventId QUEUED = "QUEUED";
constexpr Tessel::EventId REFRESH = "REFRESH";

class ClaimController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimController, NetworkAbstractLootController);

    void Execute() override
    {
        Super::Execute();
        // Set before PushActivity, so that the request's body carries this event's own id; the
        // overlap test finds it there as reference=1 and reference=2.
        _params.Set("reference", ServedEvent<SoldierNetworkEvent>().soldierId);
        PushActivity("claim");
    }
};

class QueuedController final : public NetworkAbstractQueueController
{
    DECLARE_TYPE(QueuedController, NetworkAbstractQueueController);

    bool TryContinueExecuting() override
    {
        // The base class decides whether this request may go out yet. On false nothing is pushed,
        // and the result is passed on to the caller.
        if (!Super::TryContinueExecuting()) {
            return false;
        }
        PushActivity({.name = "queued"});
        return true;
    }
};

class RefreshController final : public NetworkAbstractController
{
    DECLARE_TYPE(RefreshController, NetworkAbstractController);

    void Execute() override
    {
        Super::Execute();
        TryRefresh({this, [this] { PullModel(New<NetworkHubResponseModel>()); }});
    }

    void NetworkActivitySuccess() override
    {
        // Adding instead of assigning makes repeated successes visible: the same model with 4
        // messages, handled twice, leaves 8.
        _playerSessionModel->lastPlayerLevel += Response<NetworkHubResponseModel>().unreadMessageQuantity;
    }
};

class NetworkControllersTest : public Testing::GameTest
{
protected:
    NetworkControllersTest()
    {
        Tessel::AbstractContext& context = *Tessel::AbstractContextAccessor::Context();
        context.BindController<ClaimController>(CLAIM);
        context.BindController<QueuedController>(QUEUED);
        context.BindController<RefreshController>(REFRESH);
        LogIn();

        Get<ItemsConfigModel>() = *config.items;
        player.itemStock.UpdateAfterSync(config.items->itemIds, config.items->itemIdsByType);
        player.playerLevel = 1;
        player.playerXp = 5;
    }

    /// The event notes how it ends in `outcomes`.
    void Request(int eventId, uint32_t number)
    {
        const auto event = New<SoldierNetworkEvent>(eventId, number, &SceneObject::Create("Button"));
        // The number is captured by value, because the parameter is gone by the time the answer
        // arrives.
        event->success = Action::Unowned([this, number] { outcomes.push_back(fmt::format("{} ok", number)); });
        event->failed = Action::Unowned([this, number] { outcomes.push_back(fmt::format("{} failed", number)); });
        DispatchTessel(nullptr, event);
    }

    void AwaitOutcomes(size_t count)
    {
        // The wait is for exactly this count, so outcomes of an earlier round have to be cleared
        // first. A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(RunUntil([&] { return outcomes.size() == count; }));
    }

    const Testing::SampleConfig config;
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    Lines outcomes;
};

TEST_F(NetworkControllersTest, OverlappingRequestsKeepTheirOwnParametersAnswersAndCallbacks)
{
    http.Answer(
        R"({"response": {"loots": {"2525254800": 100, "2409588177": 10}, "itemIdToRefillDate": {"7": "soon"}}})");
    http.Answer(R"({"response": {"loots": {"3181971283": 3}}})");
    Request(CLAIM, 1);
    Request(CLAIM, 2);
    EXPECT_TRUE(Get<UIModel>().IsInGameLoadingDisplayed());
    AwaitOutcomes(2);

    EXPECT_EQ(outcomes, (Lines{"1 ok", "2 ok"}));
    EXPECT_TRUE(http.sent[0].body.starts_with("reference=1&"));
    EXPECT_TRUE(http.sent[1].body.starts_with("reference=2&"));
    // Both answers must reach the player: 100 cash from the first and 3 gold from the second. The
    // experience starts at 5 and gains 10, which makes 15.
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::CASH), 100);
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 3);
    EXPECT_EQ(player.playerXp, 15);
    EXPECT_EQ(player.itemIdToRefillDate.At(7), "soon");
    EXPECT_FALSE(Get<UIModel>().IsInGameLoadingDisplayed());
}

TEST_F(NetworkControllersTest, ALevelUpSetsTheExperienceAndGivesItsOwnRewards)
{
    const auto [soldierId, fullTokenId] = *config.items->fulltokenIdsBySoldierId.begin();
    // Doubled braces are how fmt writes a literal one. The answer offers 500 experience as well as
    // a level-up with 40, and the player must end at 40, not at 505 or 540.
    http.Answer(fmt::format(R"({{"response": {{"loots": {{"2409588177": 500, "{}": 1}},
        "levelup": {{"level": 2, "playerXp": 40, "loots": {{"3181971283": 9}}}}}}}})",
                            fullTokenId));
    player.playerLevelChanged.Dispose();
    // The level is noted in the same list as the callback, so the order shows too: the level
    // change must come before the request's success.
    player.playerLevelChanged.Bind(
        {&player, [this](int level) { outcomes.push_back(fmt::format("level {}", level)); }});
    Request(CLAIM, 1);
    AwaitOutcomes(2);

    EXPECT_EQ(outcomes, (Lines{"level 2", "1 ok"}));
    EXPECT_EQ(player.playerXp, 40);
    EXPECT_EQ(session.oldPlayerLevel, 1);
    EXPECT_EQ(session.fullSoldierIds, PlayerSessionModel::Ids{soldierId});
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::GOLD), 9);
    EXPECT_EQ(Get<RewardModel>().playerRewardsTotal.At(ItemIdHelper::GOLD), 9);
}

TEST_F(NetworkControllersTest, ASoftErrorChoosesItsTextsAndGivesNothing)
{
    // Code 105 has a text of its own, keyed by the event's name PVP_ENTER and the code. The other
    // two lead to texts that aren't tied to the event.
    const std::pair<int, std::string> bodyKeysByCode[] = {
        {105, "SOFT_ERROR_BODY_PVP_ENTER_105"},
        {116, "STORE_TEST_DESC"},
        {999, "FLOATING_GENERIC_FORBIDDEN"},
    };
    Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
    for (const auto& [code, key] : bodyKeysByCode) {
        http.Answer(fmt::format(
            R"({{"softException": true, "code": {}, "response": {{"loots": {{"2525254800": 1}}}}}})", code));
        outcomes.clear();
        Request(CLAIM, 1);
        AwaitOutcomes(1);
        EXPECT_EQ(outcomes, Lines{"1 failed"});
        EXPECT_EQ(session.softErrorDescription, Localization::Get(key, true));
    }
    EXPECT_EQ(session.softErrorTitle, Localization::Get("UNKNOWN_ERROR_TITLE", true));
    EXPECT_EQ(player.GetItemQuantity(ItemIdHelper::CASH), 0);
    console.Take();
}

TEST_F(NetworkControllersTest, TheQueueGoesOnHoweverARequestEnds)
{
    http.Answer("{}", 403);
    http.Answer(R"({"softException": true, "code": 5})");
    http.Answer("{}");
    // The three are requested before the test waits for an outcome. The first ends with an HTTP
    // status and the second with a soft error, and neither may hold up the third.
    for (const uint32_t number : {1, 2, 3}) {
        Request(QUEUED, number);
    }
    AwaitOutcomes(3);
    EXPECT_EQ(outcomes, (Lines{"1 failed", "2 failed", "3 ok"}));
    console.Take();
}

TEST_F(NetworkControllersTest, ARefreshDuringTheCooldownReusesThePulledModel)
{
    http.Answer(R"({"response": {"unreadMessageQuantity": 4}})");
    Request(REFRESH, 1);
    AwaitOutcomes(1);
    Request(REFRESH, 2);
    // No frame has run since the second request, so the pulled model was handled at once: 4 from
    // the first answer and 4 again from the model kept.
    EXPECT_EQ(session.lastPlayerLevel, 8);

    RunSeconds(0.2);
    EXPECT_EQ(http.sent.size(), 1);
    // The cooldown is over by now, so this request does go out. No outcome is awaited; two frames
    // are enough to see it sent.
    Request(REFRESH, 3);
    RunFrames(2);
    EXPECT_EQ(http.sent.size(), 2);
}

TEST_F(NetworkControllersTest, ASoldiersChangeIsAnnouncedWithItsStatsCurrent)
{
    const SoldierConfig& soldier = config.Soldier("Brannock");
    Get<SoldiersConfigModel>() = *config.soldiers;
    const auto progression = New<SoldierProgression>();
    progression->soldierId = soldier.id;
    progression->soldierLevel = 1;
    player.soldierIdToSoldierProgression.Add(soldier.id, progression);
    player.soldierIdToCalculatedStat.Add(soldier.id, soldier.rawStat);

    int announcedPower = 0;
    // The power is read inside the signal, not after it, so it would stay 0 if the announcement
    // came before the stats were worked out.
    player.soldierWeaponChanged.Bind({&player, [&](uint32_t) { announcedPower = progression->power; }});
    const uint32_t weaponId = config.items->orderedWeaponIdsBySoldierId.At(soldier.id).back();
    Send<SoldierWeaponNetworkEvent>(SoldierWeaponNetworkEvent::EQUIP_DUMMY_WEAPON, soldier.id, weaponId);

    EXPECT_EQ(progression->selectedWeaponId, weaponId);
    EXPECT_GT(announcedPower, 0);
    EXPECT_TRUE(http.sent.empty());
}

} // namespace
} // namespace Halberd
