#include "game/ui/hub/HubModeEntityViews.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/UIModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

Ref<EventConfig> MakeEvent(uint32_t id, EventKind kind)
{
    auto event = New<EventConfig>();
    event->eventId = id;
    event->type = kind;
    return event;
}

/// The hub's signs over the sample configuration, for a player of level 1.
class HubSigns : public GameTest
{
protected:
    HubSigns()
    {
        UseEmptyScenes({"HUBScreen_3D", "HUBScreen_2D"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        player.playerLevel = 1;
        player.playerUnlockables = {UnlockableType::NORMAL};
        proxy.requestStarted.Bind({&proxy, [this] { ++requests; }});
    }

    void EnterHub()
    {
        States().ChangeState<HUBState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("HUBScreen_3D") != nullptr; }));
        FinishStartup();
        RunSeconds(0.5);
        AnswerRequests();
    }

    /// The signs, like the rest of the hub, take no tap while a request's overlay shows, and no server answers here.
    static void AnswerRequests() { Get<UIModel>().SetInGameLoadingDisplayed(false); }

    static SceneObject& Sign(std::string_view name)
    {
        return *Global<Scenes>().Find("HUBScreen_3D")->Find(fmt::format("HubEntries/Root/Grid/{}/Button", name));
    }

    static ButtonStateEnum StateOf(std::string_view name)
    {
        return static_cast<ButtonStateEnum>(Sign(name).RequireComponent<HB_BaseButton>().CurrentStateId().value);
    }

    static std::string LockText(std::string_view name)
    {
        return Sign(name).Find("Locked/Label")->RequireComponent<CustomText>().GetText();
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    ApplicationStateProxyService& proxy = Get<ApplicationStateProxyService>();
    /// Where a locked sign's notice stands; a sign that tells of no level has none.
    static bool HasNoticeAnchor(std::string_view name)
    {
        return Sign(name).Parent()->Find("FloatingTextAnchorForHubEntityViews") != nullptr;
    }

    int requests = 0;
};

/// Where a part of the hub stands, in units of the hub's canvas (1136 wide or 640 high, whichever the screen's shape
/// leaves the larger), from the screen's bottom left.
Rect InCanvasUnits(const SceneObject& object)
{
    const Vector2 screen(static_cast<float>(Global<Screen>().Width()), static_cast<float>(Global<Screen>().Height()));
    const float pixelsPerUnit = std::min(screen.x / 1136, screen.y / 640);
    const Rect bounds = object.RequireComponent<RectTransform>().ScreenBounds(nullptr);
    return {bounds.x / pixelsPerUnit, bounds.y / pixelsPerUnit, bounds.width / pixelsPerUnit,
            bounds.height / pixelsPerUnit};
}

/// At every shape the signs reach down to the offer under them, and the side's buttons follow the player's card and one
/// another down to the side's foot, sharing what a taller screen gives: no shape opens a gap or leaves a half empty.
TEST_F(HubSigns, TheSignsAndTheSideFillTheHeightOfEveryShapeOfScreen)
{
    EnterHub();
    SceneObject& side = *Global<Scenes>().Find("HUBScreen_2D")->Find("HubScreen/Root/Side");
    // Each with the gap above it: the panel's padding, then the column's spacing, and the shortcuts' closer one.
    const std::pair<std::string_view, float> column[] = {{"Player", 16},
                                                         {"Main/Soldiers", 12},
                                                         {"Main/Activities", 12},
                                                         {"Shortcuts/Timeline", 12},
                                                         {"Shortcuts/DailyReward", 4},
                                                         {"Shortcuts/Inbox", 4},
                                                         {"Shortcuts/News", 4},
                                                         {"Shortcuts/Community", 4}};
    for (const Vector2Int& size : {Vector2Int(1920, 1080), Vector2Int(2532, 1170), Vector2Int(2048, 1536)}) {
        Global<Screen>().SetResolution(size);
        RunFrames(2);
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        const Rect firstRow = InCanvasUnits(*Sign("Campaign").Parent());
        const Rect lastRow = InCanvasUnits(*Sign("Guild").Parent());
        EXPECT_NEAR(lastRow.y, 24 + 116, 1) << shape << ": the offer's place and its margin under the signs";
        EXPECT_GE(lastRow.height, 124) << shape;
        EXPECT_NEAR(lastRow.height, firstRow.height, 0.01f) << shape;

        const Rect panel = InCanvasUnits(side);
        EXPECT_NEAR(panel.y, 24, 1) << shape;
        float above = panel.YMax();
        for (const auto& [name, gap] : column) {
            const Rect place = InCanvasUnits(*side.Find(name));
            EXPECT_NEAR(above - place.YMax(), gap, 1) << shape << ": above " << name;
            above = place.y;
        }
        EXPECT_NEAR(above - panel.y, 16, 1) << shape << ": under the last shortcut";
    }

    // The survey's shortcut, when there is one, takes the room that the buttons grew into on the widest screens.
    Global<Screen>().SetResolution({1920, 1080});
    side.Find("Shortcuts/Survey")->SetActive(true);
    RunFrames(2);
    const Rect survey = InCanvasUnits(*side.Find("Shortcuts/Survey"));
    EXPECT_NEAR(survey.y - InCanvasUnits(side).y, 16, 1);
    EXPECT_NEAR(InCanvasUnits(*side.Find("Main/Soldiers")).height, 44, 1);
}

TEST_F(HubSigns, AnAnnouncedSignNeverOpensItsFeatureEvenForAPlayerWhoHasIt)
{
    Get<UnlockablesConfigModel>().unlockablesByType.Remove(UnlockableType::EVENT_HUB);
    player.playerUnlockables.push_back(UnlockableType::EVENT_HUB);
    EnterHub();
    EXPECT_EQ(StateOf("Event"), ButtonStateEnum::LOCK);
    EXPECT_EQ(LockText("Event"), "COMING SOON");

    Tap(Sign("Event"));
    player.AddPlayerUnlockables({UnlockableType::EVENT_HUB});
    RunFrames();
    EXPECT_EQ(StateOf("Event"), ButtonStateEnum::LOCK) << "it follows no unlock";
    Tap(Sign("Event"));
    RunSeconds(1);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(States().IsCurrentState<HUBState>());
    EXPECT_FALSE(HasNoticeAnchor("Event")) << "it needs no level, so a tap tells of none";
}

TEST_F(HubSigns, ALockedSignTellsItsLevelAndOpensOnceThePlayerReachesIt)
{
    EnterHub();
    const struct
    {
        const char* sign;
        const char* lockText;
        UnlockableType unlockable;
    } signs[] = {
        {"Daily", "REACH LEVEL 4", UnlockableType::DAILY_HUB},
        {"Pvp", "REACH LEVEL 7", UnlockableType::PVP},
        {"Event", "REACH LEVEL 11", UnlockableType::EVENT_HUB},
    };
    for (const auto& [sign, lockText, unlockable] : signs) {
        SCOPED_TRACE(sign);
        EXPECT_EQ(StateOf(sign), ButtonStateEnum::LOCK);
        EXPECT_EQ(LockText(sign), lockText);
        Tap(Sign(sign));
        RunSeconds(0.5);
        EXPECT_EQ(requests, 0);
        EXPECT_TRUE(HasNoticeAnchor(sign));

        player.AddPlayerUnlockables({unlockable});
        RunFrames();
        EXPECT_EQ(StateOf(sign), ButtonStateEnum::NORMAL);
        Tap(Sign(sign));
        EXPECT_EQ(requests, 1) << "the feature's state is asked for";
        proxy.CancelStateChange();
        AnswerRequests();
        requests = 0;
        RunFrames();
    }
    console.Take();
}

/// Under their titles the signs of the middle row name what they show, the event and the day's operation side by side:
/// once the operation's name, short of room beside its time left, stood at half the event's size in most languages,
/// and the guild's war phase lost its last word beside its own. Each name now has its line, at the row's one size, and
/// the phase its whole line up to the time left. "ADVERSAIRE TROUVÉ" then shrank to 10 on its one line, three pixels
/// from the time left on a notched phone: it takes a second line instead, kept apart from the time.
TEST_F(HubSigns, TheRowsNamesShareOneSizeAndTheWarsPhaseStandsWholeInEveryLanguage)
{
    constexpr int PHASE_LEAST_SIZE = 13;
    constexpr float PHASE_GAP = 8;
    EnterHub();
    const auto text = [](std::string_view sign, std::string_view path) -> CustomText& {
        SceneObject& shown = *Sign(sign).Find(path);
        shown.Parent()->SetActive(true);
        shown.SetActive(true);
        return shown.RequireComponent<CustomText>();
    };
    CustomText& event = text("Event", "Event/Name");
    CustomText& daily = text("Daily", "Daily/Name");
    Sign("Guild").Find("Guild/War")->Parent()->SetActive(true);
    CustomText& phase = text("Guild", "Guild/War/State");
    const std::string_view days[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
    const std::string_view phases[] = {"ENLISTMENT", "FOUND", "START"};
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        event.SetText(Localization::Get("EVENT_DEFINE_TITLE_HARBOUR_RAID", true));
        for (const std::string_view day : days) {
            daily.SetText(Localization::Get(fmt::format("EVENT_DEFINE_TITLE_DAILY_{}", day), true));
            RunFrames(2);
            EXPECT_EQ(daily.GetLayout().GetFault(), TextLayout::Fault::NONE) << daily.GetText();
            EXPECT_EQ(daily.GetLayout().FontSize(), event.GetLayout().FontSize()) << daily.GetText();
        }
        for (const std::string_view state : phases) {
            phase.SetText(Localization::Get(fmt::format("GUILD_HUB_WAR_TITLE_{}", state), true));
            RunFrames(2);
            EXPECT_EQ(phase.GetLayout().GetFault(), TextLayout::Fault::NONE) << phase.GetText();
            // At the caption's size, taking a second line where it must, and apart from the time left.
            EXPECT_GE(phase.GetLayout().FontSize(), PHASE_LEAST_SIZE) << phase.GetText();
            const float phaseEnd = RectTransform::Of(phase.Owner()).WorldCorners()[2].x;
            EXPECT_GE(RectTransform::Of(*Sign("Guild").Find("Guild/War/Timer")).WorldCorners()[0].x - phaseEnd,
                      PHASE_GAP)
                << phase.GetText();
        }
    }
}

/// The arena's sign names the player's rank in capitals, in the player's language, as every other screen does.
TEST_F(HubSigns, TheArenasSignNamesThePlayersRankInCapitals)
{
    Get<PvpModel>().currentRank->name = "Bronze I";
    const struct
    {
        const CultureInfoEx& culture;
        std::string seen;
    } CASES[] = {{CultureHelper::EN_US, "BRONZE I"}, {CultureHelper::RU_RU, "БРОНЗА I"}};
    for (const auto& [culture, seen] : CASES) {
        SCOPED_TRACE(culture.name);
        UseSampleTexts(culture);
        EnterHub();
        EXPECT_EQ(Sign("Pvp").Find("Season/Rank")->RequireComponent<CustomText>().SeenText(), seen);
    }
}

TEST(HubEventSign, TheEventsTakeTurnsAndTheDailyOperationsStayOff)
{
    EventModel events;
    const Ref<EventConfig> a = MakeEvent(1, EventKind::POINTS);
    const Ref<EventConfig> daily = MakeEvent(2, EventKind::DAILY_FARM);
    const Ref<EventConfig> b = MakeEvent(3, EventKind::PERMANENT);
    events.activeEvents = {daily, a, b};
    events.idToEventConfig = {{1, a}, {2, daily}, {3, b}};
    events.orderedEventIds = {2, 1, 3};

    EXPECT_EQ(EventHUBEntityView::FirstEvent(events), a);
    EXPECT_EQ(EventHUBEntityView::NextEventInRotation(events, 0), a) << "none remembered";
    EXPECT_EQ(EventHUBEntityView::NextEventInRotation(events, 1), b);
    EXPECT_EQ(EventHUBEntityView::NextEventInRotation(events, 3), a) << "round again";
    EXPECT_EQ(EventHUBEntityView::NextEventInRotation(events, 2), a) << "a daily operation is never remembered";

    events.activeEvents = {daily};
    events.orderedEventIds = {2};
    EXPECT_EQ(EventHUBEntityView::FirstEvent(events), nullptr);
    EXPECT_EQ(EventHUBEntityView::NextEventInRotation(events, 1), nullptr);
}

} // namespace
} // namespace Testing
