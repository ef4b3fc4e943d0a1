#include "game/ui/deployment/simulation/SimulationPopup.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/popups/PopupManager.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemTileWidget.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "server/events/EventCatalog.h"
#include "server/events/EventProgress.h"
#include "server/guilds/GuildStore.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using namespace ItemIdHelper;

constexpr const char* MISSION = "NORMAL_01_02";

/// The auto-win popup of a three-star campaign mission, driven by taps against the real local server.
class SimulationPopupTest : public Testing::ServedGameTest
{
protected:
    SimulationPopupTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes({SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        Connect();
        mission = ServerRules().campaigns.missionsById.At(ServerRules().campaigns.missionIdsByReference.At(MISSION));
    }

    /// Every mission of the first chapter has its three stars, and the player has this many tickets.
    void MasterTheChapter(int tickets)
    {
        const ChapterConfig& chapter = *ServerRules().campaigns.chaptersById.At(mission->chapterId);
        Arrange([&](GameServer::Player& edited) {
            for (const uint32_t missionId : chapter.missionsIds) {
                edited.record.missionIdToObjectives.Set(missionId, MissionObjective::ALL);
            }
            edited.Give(AUTOWIN_TOKEN, tickets - edited.Quantity(AUTOWIN_TOKEN));
        });
    }

    void Open()
    {
        States().ChangeState<HUBState>();
        RunFrames(2);
        auto context = New<SimulateContext>(GameMode::CAMPAIGN, mission->missionId, 0, mission->chapterId);
        GameAccessor::Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
        ASSERT_TRUE(RunUntil([] { return Shown() && Shown()->IsShowed(); }));
        popup = Shown();
        RunFrames(2);
    }

    /// The popup in front, if it is this one: a refusal puts its notice in front of it.
    static SimulationPopup* Shown()
    {
        return dynamic_cast<SimulationPopup*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    /// The raid of the sample events, published to a player of its level who holds this many tickets, with every star
    /// of its first mission if asked. Its attempts are full. A later answer may replace it in the model.
    Ref<EventConfig> JoinTheRaid(int tickets, bool isMastered)
    {
        const GameServer::EventRule& raid = SampleEvent("HARBOUR_RAID");
        // The server's own, which the player's edit reads inside its transaction.
        const GameServer::GuildStore* guilds = nullptr;
        Server().EditGuilds([&](GameServer::GuildStore& store) { guilds = &store; });
        Arrange([&](GameServer::Player& edited) {
            edited.record.playerLevel = raid.levelRequired;
            edited.Give(AUTOWIN_TOKEN, tickets - edited.Quantity(AUTOWIN_TOKEN));
            if (isMastered) {
                GameServer::EventProgress progress(edited, *guilds);
                progress.Standing(raid).missionIdToObjectives.Set(raid.missionIds.front(), MissionObjective::ALL);
            }
        });
        States().ChangeState<HUBState>();
        RunFrames(2);
        Send<EventEvent>(EventEvent::EVENT_INFO, true);
        // The standing in the answer to the request, not the events of the login.
        const uint32_t firstMissionId = raid.missionIds.front();
        EXPECT_TRUE(RunUntil([&] { return Get<EventModel>().missionIdToPlayerObjectives.Contains(firstMissionId); }));
        return Get<EventModel>().idToEventConfig.At(raid.eventId);
    }

    void OpenOnTheFirstMissionOf(const EventConfig& event)
    {
        auto context = New<SimulateContext>(GameMode::EVENT, event.missionIds.front(), 0, std::nullopt, std::nullopt,
                                            event.eventId);
        GameAccessor::Dispatch(SimulateTeamDeploymentBattleCommand{.context = std::move(context)});
        ASSERT_TRUE(RunUntil([] { return Shown() && Shown()->IsShowed(); }));
        popup = Shown();
        RunFrames(2);
    }

    SimulationPopup* Popup() const { return popup.Get(); }

    SceneObject& InPopup(const std::string& path) const
    {
        SceneObject* found = Popup()->Owner().Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    std::string Text(const std::string& path) const { return InPopup(path).RequireComponent<CustomText>().GetText(); }
    /// Whether the popup shows it, even while the popup waits behind another.
    bool IsShown(const std::string& path) const { return InPopup(path).IsActiveSelf(); }

    std::vector<bool> ShownButtons() const
    {
        return {IsShown("Root/Buttons/Min"), IsShown("Root/Buttons/Average"), IsShown("Root/Buttons/Max")};
    }

    int Quantity(uint32_t itemId) const { return Get<PlayerProgressionModel>().GetItemQuantity(itemId); }

    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            for (CustomText* text : Popup()->Owner().GetComponentsInChildren<CustomText>()) {
                EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
            }
        }
    }

    Ref<MissionConfig> mission;
    Handle<SimulationPopup> popup;
};

TEST_F(SimulationPopupTest, ThreeRunsArePaidAndRewardedAsTheServerCountsThem)
{
    MasterTheChapter(5);
    Open();
    const int energy = Quantity(CAMPAIGN_ENERGY);
    ASSERT_GE(energy, 3 * mission->entryPrice.amount);
    // Five tickets allow four runs at most, if the energy does: then all three buttons show.
    const int max = Popup()->GetMaxNumberOfAutoWin();
    ASSERT_GT(max, 3);
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Text("Root/Buttons/Max/Title"), "X" + std::to_string(std::min(max, 20)));
    EXPECT_EQ(Text("Root/Buttons/Average/Price/Amount1"), std::to_string(3 * mission->entryPrice.amount));
    EXPECT_TRUE(IsShown("Root/Rewards/Explanation"));
    EXPECT_FALSE(IsShown("Root/Heading/Count"));
    Shoot("simulation-popup");

    Testing::Tap(InPopup("Root/Buttons/Average"));
    EXPECT_TRUE(Popup()->IsSimulating());
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(RunUntil([this] { return !Popup()->IsSimulating(); }));
    RunFrames(2);

    EXPECT_TRUE(Text("Root/Heading/Title").ends_with(" : "));
    EXPECT_EQ(Text("Root/Heading/Count"), "X3");
    EXPECT_FALSE(IsShown("Root/Rewards/Explanation"));
    EXPECT_TRUE(IsShown("Root/Rewards/List"));
    const OrderedMap<uint32_t, int>& rewards = Get<RewardModel>().battleRewards;
    ASSERT_GT(rewards.Size(), 0);
    const std::vector<ItemTileWidget*> tiles = InPopup("Root/Rewards/List").GetComponentsInChildren<ItemTileWidget>();
    EXPECT_EQ(std::ssize(tiles), std::ssize(rewards.Keys()));

    // Client and server agree on what the runs took and brought.
    const GameServer::PlayerRecord saved = Saved();
    for (const uint32_t itemId : {CAMPAIGN_ENERGY, AUTOWIN_TOKEN, GOLD, CASH}) {
        EXPECT_EQ(Quantity(itemId), saved.itemIdToQuantity.GetOr(itemId, 0)) << EnumName(ItemIdHelper::Id(itemId));
    }
    EXPECT_EQ(Quantity(AUTOWIN_TOKEN), 5 - 3 * mission->simulationPrice.amount);
    EXPECT_EQ(Get<PlayerProgressionModel>().missionIdToDailyCompletion.GetOr(mission->missionId, 0),
              saved.missionIdToDailyCompletion.GetOr(mission->missionId, 0));
    RunSeconds(2);
    Shoot("simulation-popup-rewards");
}

TEST_F(SimulationPopupTest, ARequestThatCannotBeSentOrIsRefusedGivesTheButtonsBack)
{
    MasterTheChapter(5);
    Open();
    const int tokens = Quantity(AUTOWIN_TOKEN);

    // More runs than the player can pay: nothing is sent and the buttons stay.
    Popup()->OnSimulateButtonClick(Popup()->GetMaxNumberOfAutoWin() + 1);
    EXPECT_FALSE(Popup()->IsSimulating());
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, true}));

    // The server no longer counts the stars: it refuses, and the popup comes back to the choice.
    Server().EditPlayer(Get<PlayerProgressionModel>().id, [&](GameServer::Player& edited) {
        edited.record.missionIdToObjectives.Remove(mission->missionId);
    });
    Testing::Tap(InPopup("Root/Buttons/Min"));
    EXPECT_TRUE(Popup()->IsSimulating());
    ASSERT_TRUE(RunUntil([this] { return !Popup()->IsSimulating(); }));
    RunFrames(2);
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(IsShown("Root/Rewards/Explanation"));
    EXPECT_FALSE(IsShown("Root/Heading/Count"));
    EXPECT_EQ(Quantity(AUTOWIN_TOKEN), tokens);
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(AUTOWIN_TOKEN, 0), tokens);
}

TEST_F(SimulationPopupTest, WithTicketsForOneRunOnlyTheLastButtonShows)
{
    MasterTheChapter(mission->simulationPrice.amount);
    Open();
    EXPECT_EQ(Popup()->GetMaxNumberOfAutoWin(), 1);
    EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Text("Root/Buttons/Max/Title"), "X1");
}

TEST_F(SimulationPopupTest, AMissionWithNoDailyLimitIsNeverShortOfAttempts)
{
    // Energy and tickets enough, but not every star yet: no run can be simulated. A normal mission has no daily
    // limit, so what keeps it back is not its attempts.
    ASSERT_EQ(mission->attempts, 0);
    Arrange([&](GameServer::Player& edited) { edited.Give(AUTOWIN_TOKEN, 5); });
    Open();
    ASSERT_EQ(Popup()->GetMaxNumberOfAutoWin(), 0);
    ASSERT_GE(Quantity(CAMPAIGN_ENERGY), mission->entryPrice.amount);
    EXPECT_NE(Text("Root/NotEnough/Title"), "NOT ENOUGH ATTEMPTS");
    EXPECT_FALSE(IsShown("Root/NotEnough/Description") &&
                 Text("Root/NotEnough/Description") == "Out of mission attempts");
}

/// Once an event's attempts are spent, the tile of its attempts counts down to the next, in the words of the text
/// under the popup's title: "EVENT ATTEMPTS REFILLS IN 58m 54s" once stood cut to its first word, or to nothing, in a
/// box as narrow as the tile's cap. It runs under the row of tiles, whole in every language.
TEST_F(SimulationPopupTest, AnEventsSpentAttemptsCountDownWholeUnderTheirTileInEveryLanguage)
{
    const Ref<EventConfig> raid = JoinTheRaid(0, false);
    EventConfig& event = *raid;
    event.energy = 0;
    Get<TimeModel>().SetEventRefillTimeRemaining(event.eventId, 3599);
    OpenOnTheFirstMissionOf(event);
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        Get<TimeModel>().NotifyClockTicked();
        RunFrames(2);
        CustomText& countdown = InPopup("Root/Currencies/Energy/Tile/Values/Timer").RequireComponent<CustomText>();
        EXPECT_TRUE(countdown.Owner().IsActiveInHierarchy());
        EXPECT_THAT(countdown.GetText(), testing::HasSubstr(StringFormatHelper::SecondToTime(3599)));
        EXPECT_EQ(countdown.GetLayout().GetFault(), TextLayout::Fault::NONE) << countdown.SeenText();
    }
}

/// Five auto-wins spend the raid's five attempts at once, before the refill clock's next pass has seen them go: the
/// popup counts down to the next attempt in the same frame, with no "MISSING" and no error.
TEST_F(SimulationPopupTest, AttemptsSpentFromFullCountDownToTheNextAtOnce)
{
    const uint32_t eventId = JoinTheRaid(5, true)->eventId;
    // The refill clock starts with the game.
    FinishStartup();
    RunSeconds(2);
    const Ref<EventConfig> raid = Get<EventModel>().idToEventConfig.At(eventId);
    const EventConfig& event = *raid;
    ASSERT_EQ(event.energy, event.startEnergy);
    ASSERT_FALSE(Get<TimeModel>().HasEventRefill(event.eventId));
    OpenOnTheFirstMissionOf(event);
    ASSERT_EQ(Popup()->GetMaxNumberOfAutoWin(), 5);

    Testing::Tap(InPopup("Root/Buttons/Max"));
    ASSERT_TRUE(RunUntil([this] { return !Popup()->IsSimulating(); }));
    EXPECT_EQ(event.energy, 0);
    const float seconds = Get<TimeModel>().GetEventRefillRemainingTime(event.eventId);
    ASSERT_GT(seconds, 0);
    const std::string timer = StringFormatHelper::SecondToTime(static_cast<int>(seconds));
    EXPECT_EQ(Text("Root/NotEnough/Description"), "EVENT ATTEMPTS REFILLS IN " + timer);
    EXPECT_THAT(Text("Root/Currencies/Energy/Tile/Values/Timer"), testing::HasSubstr(timer));
}

/// Attempts spent as the run ends come back no more: the popup says that the time is missing.
TEST_F(SimulationPopupTest, SpentAttemptsThatNoRefillBringsBackShowTheTimeMissing)
{
    const uint32_t eventId = JoinTheRaid(0, false)->eventId;
    FinishStartup();
    RunSeconds(2);
    const Ref<EventConfig> raid = Get<EventModel>().idToEventConfig.At(eventId);
    EventConfig& event = *raid;
    event.closingTime = Get<DateModel>().GetCurrentDateTime(event.isTimeZoneGlobal).AddSeconds(-1).ToIsoText();
    event.ConsumeEnergy(Get<PlayerProgressionModel>(), event.energy);
    Get<EventModel>().eventEnergyRefreshed.Execute(eventId);
    OpenOnTheFirstMissionOf(event);
    ASSERT_FALSE(Get<TimeModel>().HasEventRefill(event.eventId));
    EXPECT_THAT(Text("Root/NotEnough/Description"), testing::HasSubstr("MISSING"));
    const std::string error =
        fmt::format("Enable to find the eventId to refill second spent amount for the event {}", event.eventId);
    EXPECT_GE(console.Take(error), 1);
}

/// The title of spent attempts fills the word for attempts into "Not enough {:ItemName}". Japanese, Korean and Chinese
/// once filled in a bare counter word, which read "회 부족": each names the attempts whole, as its other texts do.
TEST_F(SimulationPopupTest, SpentAttemptsAreNamedWholeInTheTitleInEveryLanguage)
{
    const std::pair<CultureInfoEx, std::string_view> titles[] = {
        {CultureHelper::EN_US, "NOT ENOUGH ATTEMPTS"},
        {CultureHelper::JA_JP, "挑戦回数が足りません"},
        {CultureHelper::KO_KR, "도전 횟수 부족"},
        {CultureHelper::ZH_TW, "次數不足"},
        {CultureHelper::ZH_CN, "次数不足"},
    };
    for (const auto& [culture, title] : titles) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        const Ref<EventConfig> raid = JoinTheRaid(0, false);
        raid->energy = 0;
        Get<TimeModel>().SetEventRefillTimeRemaining(raid->eventId, 3599);
        OpenOnTheFirstMissionOf(*raid);
        EXPECT_TRUE(IsShown("Root/NotEnough/Title"));
        EXPECT_EQ(Text("Root/NotEnough/Title"), title);
        Popup()->Close();
        RunSeconds(1);
    }
}

} // namespace
} // namespace Halberd
