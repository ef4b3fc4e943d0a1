/*
 * Drives the settings screen and the pages it leads to inside the running game: the tests tap
 * objects found by path, let frames pass, then read back texts, button states, models and recorded
 * requests. SettingsScreen opens the screen through its game state; SettingsTabs adds a recording
 * host, local online services and recording web views, and NotificationSettings adds a record of
 * the applied masks. What the screen should open with, such as models, symbols and addresses, is
 * set before Enter(). Loads, requests and language changes finish in later frames, so their
 * results are waited for with RunUntil rather than read at once.
 */
#include "base/text/Encodings.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Clipboard.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/credits/CreditsConfigModel.h"
#include "game/data/device/DeviceParamsModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/toggles/OnOffWidget.h"
#include "game/online/notifications/NotificationCommands.h"
#include "game/online/services/QorvservicesManager.h"
#include "game/online/social/GameCenterPlatform.h"
#include "game/presentation/localization/LocalizationCommands.h"
#include "game/presentation/sound/AudioBus.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/ui/settings/FxSettingsView.h"
#include "game/ui/settings/GraphicSettingsView.h"
#include "game/ui/settings/NotificationSettingsView.h"
#include "game/ui/settings/OnlineSettingsView.h"
#include "game/ui/settings/SettingsView.h"
#include "game/ui/support/SupdeskManager.h"
#include "platform/online/LocalOnlineServices.h"
#include "platform/web/RecordingWebView.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

// The scene and its top object share one name, so a path such as "SettingsScreen/Root" starts at
// that object inside the scene of the same name.
class SettingsScreen : public SystemScreenTest
{
protected:
    // Returns nothing because ASSERT_TRUE can only be used in a void function. A test calls this
    // before any of the helpers below, which need the loaded scene.
    void Enter()
    {
        // The sound is set up first and gets two frames, so that the screen with its volume
        // sliders does not open before it.
        GameAccessor::Dispatch(BaseSoundInitCommand());
        RunFrames(2);
        States().ChangeState<SettingsState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("SettingsScreen") != nullptr; }));
        // Finding the scene only shows that it has loaded; the half second lets its first frames
        // pass before anything is tapped or read.
        RunSeconds(0.5);
    }

    // Searches the settings scene alone, so popups and the credits need their own lookup. The path
    // must exist; it is printed on failure because many tests build theirs from pieces.
    static SceneObject& Object(std::string_view path)
    {
        SceneObject* found = Global<Scenes>().Find("SettingsScreen")->Find(path);
        EXPECT_TRUE(found) << path;
        return *found;
    }

    // Looks at the whole chain of parents: an object that is itself active inside a closed tab
    // counts as not shown.
    static bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }

    static std::string TextOf(std::string_view path) { return Object(path).RequireComponent<CustomText>().GetText(); }
};

// Checks the switch from both sides, since the new tab could appear without the old one going
// away.
TEST_F(SettingsScreen, OpensOnTheGeneralTabAndTheTilesSwitchTabs)
{
    Enter();
    EXPECT_TRUE(IsShown("SettingsScreen/Root"));
    EXPECT_TRUE(IsShown("SettingsScreen/Root/Tabs/General"));
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Graphics"));
    Shoot("settings-general");

    Tap(Object("SettingsScreen/Root/Tiles/List/Graphics/Background"));
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/General"));
    EXPECT_TRUE(IsShown("SettingsScreen/Root/Tabs/Graphics"));
}

// 0.999 is the telling value: 99.9 percent is cut to 99%, where rounding would show 100%.
TEST_F(SettingsScreen, AVolumeShowsItsTruncatedPercentage)
{
    Enter();
    Slider& music = Object("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Slider").RequireComponent<Slider>();
    // The first entry spells out std::pair because the element type is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [volume, text] : {std::pair{0.999f, "99%"}, {0.5f, "50%"}, {0.0f, "0%"}}) {
        // No frame runs between setting the slider and reading the label, so the label has to be
        // updated within SetValue itself.
        music.SetValue(volume);
        EXPECT_EQ(TextOf("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Value"), text);
    }
}

// The index of a level is the number of categories it has reached. With 100, 200 and 300, level 99
// gives 0, 250 gives 2 and 300 gives 3, so three categories make four steps.
TEST_F(SettingsScreen, TheQualitySliderHasAStepAboveEachCategoryAndLocksItsButtonOnTheConfirmedStep)
{
    GameAccessor::GetModel<DeviceParamsModel>()->scoreCategories = {100, 200, 300};
    // The selected and the last working level agree, so the screen opens on a step that is already
    // confirmed: 200 has reached two categories, hence index 2.
    Get<PlayerSessionModel>().selectedQualitySettingsLevel = 200;
    Get<PlayerSessionModel>().lastWorkingQualitySettingsLevel = 200;
    Enter();

    auto& view = Object("SettingsScreen/Root/Tabs/Graphics/Content").RequireComponent<GraphicSettingsView>();
    // A level of -1, below every category, lands on step 0 like any other low value instead of
    // giving a negative index.
    EXPECT_EQ(view.GetToggleIndexFromData(-1), 0);
    EXPECT_EQ(view.GetToggleIndexFromData(99), 0);
    EXPECT_EQ(view.GetToggleIndexFromData(250), 2);
    EXPECT_EQ(view.GetToggleIndexFromData(300), 3);
    EXPECT_EQ(view.CurrentToggleIndex(), 2);

    auto& apply = Object("SettingsScreen/Root/Tabs/Graphics/Content/Apply").RequireComponent<HB_StandardButton>();
    Slider& slider = Object("SettingsScreen/Root/Tabs/Graphics/Content/Quality/Slider").RequireComponent<Slider>();
    // The slider counts from 0, so its greatest value equals the number of categories.
    EXPECT_EQ(slider.MaxValue(), 3);
    // Locked because the slider stands on the confirmed step and there is nothing to apply.
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK);
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Graphics/Content/Warning"));

    // Step 3 differs from the confirmed step 2, which frees the button and turns on the warning.
    slider.SetValue(3);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::CALL_TO_ACTION);
    // The Graphics tab has not been opened yet, so IsShown would be false here whatever the
    // warning does; its own flag is checked instead.
    EXPECT_TRUE(Object("SettingsScreen/Root/Tabs/Graphics/Content/Warning").IsActiveSelf());
    Tap(Object("SettingsScreen/Root/Tiles/List/Graphics/Background"));
    Shoot("settings-graphics");
    // Going back to the confirmed step locks the button again, although nothing was applied in
    // between.
    slider.SetValue(2);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK);
}

// Needs no fixture, as both functions are static and work on plain numbers. Two straight lines
// meet at level 2: below it a level adds 0.375, so level 1 gives 0.25 + 0.375 = 0.625; above it a
// level adds two thirds, so level 3 gives 1 + 0.6667.
TEST(FxSettings, TheParticleFactorFollowsTheQualityLevel)
{
    // The factors at level 0, level 2 and level 5, in that order.
    const Vector3 percents = {0.25f, 1, 3};
    // The first and last entries lie outside the range: -1 is treated as level 0 and 9 as level 5.
    const std::pair<int, float> expected[] = {{-1, 0.25f},  {0, 0.25f},   {1, 0.625f}, {2, 1},
                                              {3, 1.6667f}, {4, 2.3333f}, {5, 3},      {9, 3}};
    for (const auto& [level, factor] : expected) {
        EXPECT_NEAR(FxSettingsView::GetSliderQuality(percents, FxSettingsView::GetQualityLerped(level)), factor, 1e-4f)
            << level;
    }
}

// The values set on a particle system are those of the medium quality, whose factor is 1. At level
// 0 the factor is 0.25, so 40 particles become 10 and a rate of 10 becomes 2.5.
TEST_F(SettingsScreen, AnEffectIsScaledFromTheMediumQualityAndLosesItsCollisionsBelowIt)
{
    SceneObject& effect = SceneObject::Create("Effect");
    auto& single = effect.AddComponent<ParticleSystem>();
    single.maxParticles = 1;
    // A child of the effect: the component is added to the parent alone and has to reach the
    // systems below it too.
    SceneObject& sparks = SceneObject::Create("Sparks", &effect);
    auto& many = sparks.AddComponent<ParticleSystem>();
    many.maxParticles = 40;
    many.emission.rateOverTime = 10;
    many.emission.bursts = {{.time = 0, .count = {2.0f, 9.0f}}};
    many.SetCollision({.isEnabled = true});

    // Set before the component is added, so that it finds this level when it starts; the two
    // frames after that let it do its work.
    Global<QualitySettings>().SetLevel(0);
    effect.AddComponent<FxSettingsView>();
    RunFrames(2);

    // A quarter of a single particle would leave none, so a system of one particle keeps it.
    EXPECT_EQ(single.maxParticles, 1);
    EXPECT_EQ(many.maxParticles, 10);
    EXPECT_FLOAT_EQ(many.emission.rateOverTime, 2.5f);
    // A quarter of 9 is 2.25, and the burst ends up with the whole number 2.
    EXPECT_FLOAT_EQ(many.emission.bursts[0].count.max, 2);
    EXPECT_FALSE(many.Collision().isEnabled);
}

// Choosing a language only frees the button; applying it is what locks the button again and
// reloads the texts of the screen that is already open.
TEST_F(SettingsScreen, ApplyingAnotherLanguageRewritesTheOpenTexts)
{
    Enter();
    const std::string language = "SettingsScreen/Root/Tabs/General/Content/Language";
    auto& apply = Object(language + "/Apply").RequireComponent<HB_StandardButton>();
    auto& choice = Object(language + "/Choice").RequireComponent<Dropdown>();
    // The list has one option for each culture, in the order of AllCultures, so an option's index
    // is also the index into that table.
    EXPECT_EQ(choice.Options().size(), CultureHelper::AllCultures.size());
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK) << "English is in use";
    EXPECT_EQ(TextOf("SettingsScreen/Root/Tiles/Header/Title"), "SETTINGS");

    choice.SetValue(0);
    // Guards the order of the table, on which option 0 and the French title expected below depend.
    ASSERT_EQ(CultureHelper::AllCultures[0].language, DeviceLanguage::French);
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::CALL_TO_ACTION);
    Tap(apply.Owner());
    EXPECT_EQ(apply.CurrentStateId(), ButtonStateEnum::LOCK) << "at once, before the texts reload";
    // The new texts arrive some frames later, so the title is polled instead of read once.
    EXPECT_TRUE(RunUntil([&] { return TextOf("SettingsScreen/Root/Tiles/Header/Title") == "PARAMÈTRES"; }));
}

// Follows the round trip by state as well as by scene: settings, credits, and back to the
// settings.
TEST_F(SettingsScreen, TheCreditsRollTheConfigurationAndLeadBackToTheSettings)
{
    // The lines of the roll come from the configuration, so it has to be loaded before the credits
    // open.
    ASSERT_TRUE(LoadConfiguration());
    Enter();
    Tap(Object("SettingsScreen/Root/Tiles/Credits"));
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("CreditsScreen") != nullptr; }));
    RunSeconds(0.5);
    EXPECT_TRUE(States().CurrentState()->Is<CreditsState>());

    // Looked up through the credits scene, because Object() searches the settings scene only.
    SceneObject& roll = *Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Content/Roll");
    SceneObject& lines = *roll.Find("Viewport/Content");
    const auto& credits = Get<CreditsConfigModel>().credits;
    // With an empty list the count below would hold for a roll that shows nothing but its last
    // line.
    ASSERT_FALSE(credits.empty());
    EXPECT_EQ(lines.ChildCount(), static_cast<int>(credits.size()) + 1);
    EXPECT_EQ(lines.Child(lines.ChildCount() - 1).Name(), "Copyright");
    Shoot("credits");

    Tap(*Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Back"));
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<SettingsState>(); }));
}

/// A device that remembers the pages it was asked to open.
class UrlHost final : public ApplicationHost
{
public:
    // Opens nothing: the address is kept in call order, so a test can check both what was asked
    // for and how often.
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepScreenAwake(bool) override {}
    // Reports a connection at any time, so the tests do not depend on the network of the machine
    // they run on.
    bool IsInternetReachable() const override { return true; }

    std::vector<std::string> openedUrls;
};

/// The tabs past the first two, on the desktop, which presents the Android target.
class SettingsTabs : public SettingsScreen
{
protected:
    SettingsTabs()
    {
        // The plain pointer is taken before the move, because Application owns the host
        // afterwards.
        auto installed = std::make_unique<UrlHost>();
        host = installed.get();
        Global<Application>().SetHost(std::move(installed));
        // Installed in the constructor and so ahead of Enter() and StartOnlineServices(), which
        // the tests call later.
        SetGlobal<OnlineServices>(std::make_unique<LocalOnlineServices>());
        SetGlobal<WebViews>(std::make_unique<RecordingWebViews>());
        Global<DeploymentSettings>().communityUrl = COMMUNITY_URL;
    }

    // The .test ending is reserved for testing, so the address cannot lead to a real site.
    static constexpr char COMMUNITY_URL[] = "https://community.test/halberd";

    // Takes the name of the tile, not of the tab, and needs the screen to be open already.
    void OpenTab(const std::string& tile)
    {
        Tap(Object("SettingsScreen/Root/Tiles/List/" + tile + "/Background"));
        RunSeconds(0.5);
    }

    /// As the start-up does, until the session is open.
    void StartOnlineServices()
    {
        // Init is a routine that runs over several frames, so it is started on the manager and its
        // status is watched from here.
        QorvservicesManager& manager = QorvservicesManager::Instance();
        StartRoutine(manager,
                     manager.Init("6f1d2c3b-4a59-4e8f-9b7a-0c1d2e3f4a5b", "vantor_1.0.0_UAT", "UAT",
                                  R"({"providerAuth": "SilentLogin", "gameAccountID": "guid"})",
                                  R"({"populations": "{}", "concurrentProfileId": ""})", std::nullopt, "WW", 1024));
        // Waits for the status to change at all, so a start-up that fails ends the wait too; the
        // next check then tells failure from success.
        ASSERT_TRUE(RunUntil([&] { return manager.Status() != QorvservicesStatus::NotInitialized; }));
        ASSERT_EQ(manager.Status(), QorvservicesStatus::Initialized);
    }

    /// Without its time stamp.
    static std::string FormOf(const HttpMessage& message)
    {
        // Joins the fields as name=value in the order of the form, without escaping them. An empty
        // value keeps its name, as in "idToken=&choice=". The time stamp is left out because it
        // differs from run to run.
        std::string form;
        for (const auto& [name, value] : message.form) {
            if (name != "timestamp") {
                form += (form.empty() ? "" : "&") + name + "=" + value;
            }
        }
        return form;
    }

    // Borrowed from Application, which owns it; a test reads the opened addresses through it and
    // must not delete it.
    UrlHost* host = nullptr;
};

// After each tap the five tabs are checked, and exactly the one that belongs to the tile may be
// shown. The first tile's tab is open from the start, so tapping it also shows that an open tab
// stays open.
TEST_F(SettingsTabs, FiveTilesLeadToTheirTabsInOrder)
{
    Enter();
    const std::pair<std::string, std::string> tabs[] = {{"General", "General"},
                                                        {"Graphics", "Graphics"},
                                                        {"Contact", "Contact"},
                                                        {"Notifications", "Notifications"},
                                                        {"Online", "Online"}};
    for (const auto& [tile, tab] : tabs) {
        OpenTab(tile);
        for (const auto& [otherTile, other] : tabs) {
            EXPECT_EQ(IsShown("SettingsScreen/Root/Tabs/" + other), other == tab) << tile << " shows " << other;
        }
    }
}

/// The notification tab, whose switches the game's own notification service applies.
class NotificationSettings : public SettingsTabs
{
protected:
    /// The notification service applies the switches: the masks it applied are kept, in order.
    NotificationSettings()
    {
        // Of the three values the signal passes, the middle one is the mask; it is stored as a
        // number so that a test can compare it with a plain list.
        Model().notificationMaskChanged.Bind(
            {&Model(), [this](NotificationFamily, NotificationFamily mask, NotificationFamily) {
                 commands.push_back(static_cast<uint16_t>(mask));
             }});
    }

    static NotificationsModel& Model() { return Get<NotificationsModel>(); }

    static OnOffWidget& Switch(const std::string& row)
    {
        return Object("SettingsScreen/Root/Tabs/Notifications/Content/" + row + "/Switch")
            .RequireComponent<OnOffWidget>();
    }

    /// Overall first, then the families.
    static std::string Switches()
    {
        // Seven characters, 1 for a switch that is on. "0110111" therefore reads: overall off,
        // Energy and Store on, Pvp off, the last three on.
        std::string shown;
        for (const char* row : {"All", "Families/Energy", "Families/Store", "Families/Pvp", "Families/Inactivity",
                                "Families/Event", "Families/Inbox"}) {
            shown += Switch(row).IsOn() ? '1' : '0';
        }
        return shown;
    }

    // The switch has an On and an Off side as separate children, so a tap names the wanted state
    // instead of flipping the current one. The two frames let the other switches follow.
    void TapSide(const std::string& row, bool isOn)
    {
        Tap(Object("SettingsScreen/Root/Tabs/Notifications/Content/" + row + "/Switch/" + (isOn ? "On" : "Off")));
        RunFrames(2);
    }

    /// The masks that the service applied, in order.
    std::vector<uint16_t> commands;
};

// The overall switch is on exactly when the six families are on, and tapping it sets or clears the
// six together. In the mask Energy is 1, Pvp is 4 and Inbox is 32; the six add up to 63.
TEST_F(NotificationSettings, TheOverallSwitchFollowsTheFamiliesAndSetsThemAll)
{
    // 63 without the 4 of Pvp is 59: five families on and one off.
    Model().notificationMask = static_cast<NotificationFamily>(63 & ~4);
    Enter();
    OpenTab("Notifications");
    EXPECT_EQ(Switches(), "0110111") << "the arena is off, and so the whole";
    EXPECT_EQ(TextOf("SettingsScreen/Root/Tabs/Notifications/Content/All/Switch/On/OnOffButton/Title"), "ON");
    Shoot("settings-notifications");

    // 59 with 4 added is 63, so the last missing family also brings the overall switch on.
    TapSide("Families/Pvp", true);
    EXPECT_EQ(Switches(), "1111111");
    // Taking 32 from 63 leaves 31, and a single missing family is enough to turn the overall
    // switch off.
    TapSide("Families/Inbox", false);
    EXPECT_EQ(Switches(), "0111110");
    TapSide("All", true);
    EXPECT_EQ(Switches(), "1111111");
    TapSide("All", false);
    EXPECT_EQ(Switches(), "0000000");
    TapSide("Families/Energy", true);
    EXPECT_EQ(Switches(), "0100000");
    // Five taps, five masks. Opening the tab applied nothing, and an overall switch that merely
    // follows its families does not apply a mask of its own.
    EXPECT_EQ(commands, (std::vector<uint16_t>{63, 31, 63, 0, 1}));
}

TEST_F(NotificationSettings, TheDebuggingAidLogsWhetherAMaskHoldsEachFamilyInOneEntry)
{
    // Empties the console, so that the lines taken below come from this one call.
    console.Take();
    // The mask is 37: Energy, Pvp and Inbox. ALL is reported as false because three families are
    // missing from it.
    NotificationSettingsView::DisplayBitFlagSet(1 | 4 | 32);
    const std::vector<LogLine> lines = console.Take();
    // The eight answers make one log entry with line breaks inside it, not eight entries.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().text, "ENERGY is set : true\nSTORE is set : false\nPVP is set : true\n"
                                  "INACTIVITY is set : false\nEVENT is set : false\nINBOX is set : true\n"
                                  "ALL is set : false\n\n");
}

// Changes no symbol, so this is what the desktop shows by default: the tab and its text are there,
// but the service cannot be used.
TEST_F(SettingsTabs, OffADeviceTheSignInIsDisabledAndShowsNoStatus)
{
    Enter();
    OpenTab("Online");
    auto& button =
        Object("SettingsScreen/Root/Tabs/Online/Content/Service/SignIn").RequireComponent<HB_StandardButton>();
    EXPECT_EQ(button.CurrentStateId(), ButtonStateEnum::DISABLED);
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Online/Content/Service/Status"));
    EXPECT_TRUE(IsShown("SettingsScreen/Root/Tabs/Online/Content/Service/Text"));
    EXPECT_FALSE(IsShown("SettingsScreen/Root/Tabs/Online/Content/Service/ResetAchievements"));
}

// Follows one button through signing in, a change of language and signing out, and compares the
// requests that reach the server at either end.
TEST_F(SettingsTabs, TheSignInAndOutTellTheServerAndKeepOneCallbackThroughALanguageChange)
{
    // Without this simulation the button is disabled on the desktop, as the test above shows. It
    // is set before Enter() so that the screen opens with it.
    Global<SharedSymbols>().IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR = true;
    LogIn();
    Enter();
    OpenTab("Online");
    const std::string service = "SettingsScreen/Root/Tabs/Online/Content/Service/";
    auto& button = Object(service + "SignIn").RequireComponent<HB_StandardButton>();
    EXPECT_EQ(button.CurrentStateId(), ButtonStateEnum::NORMAL);
    EXPECT_EQ(TextOf(service + "SignIn/Title"), "SIGN IN");

    // A tap while another sign-in blocks the UI does nothing.
    UIModel& ui = Get<UIModel>();
    ui.BlockUI(BlockAllUIReason::Tutorial);
    // Click() calls the button directly rather than through the pointer, so it is the handling of
    // the click that has to respect the block.
    button.Click();
    RunFrames(2);
    EXPECT_FALSE(Get<GooglePlayGamesModel>().isLoggedIn);
    // Lifted before the real tap, which would otherwise be ignored in the same way.
    ui.TryRemoveBlockUI(BlockAllUIReason::Tutorial);

    // This token is the identity the server receives: it comes back as socialId in the form
    // checked below.
    Get<GooglePlayGamesModel>().authToken = "player-7";
    // The answer is put in place before the tap that leads to the request.
    http.Answer(R"({"result": {}})");
    Tap(button.Owner());
    // Waits for the end of the UI block as well as for the sign-in, because the button ignores
    // clicks while the UI is blocked.
    ASSERT_TRUE(RunUntil([&] { return Get<GooglePlayGamesModel>().isLoggedIn && !ui.ShouldBlockAllUI(); }));
    // Being signed in on the client does not yet mean that the server was told, so the request is
    // awaited separately.
    ASSERT_TRUE(RunUntil([&] { return !http.sent.empty() && http.sent.back().url.ends_with("social.connect"); }));
    EXPECT_EQ(FormOf(http.sent.back()), "service=GooglePlay&socialId=player-7&idToken=&choice=");
    EXPECT_TRUE(IsShown(service + "Status"));
    EXPECT_EQ(TextOf(service + "Status"), "SIGNED IN");
    EXPECT_EQ(TextOf(service + "SignIn/Title"), "SIGN OUT");
    Shoot("settings-online");

    // Rewriting the texts refreshes the view. If that attached the click a second time, the next
    // tap would sign out twice, which the count of requests below would reveal.
    GameAccessor::Dispatch(SelectLanguageCommand(DeviceLanguage::French));
    ASSERT_TRUE(RunUntil([&] { return TextOf(service + "SignIn/Title") == "SE DÉCONNECTER"; }));
    EXPECT_EQ(TextOf(service + "Text").substr(0, 12), "CONNECTEZ-VO");
    Shoot("settings-online-fr");

    // Counted before the tap, so that the sign-out can be told from the requests already sent.
    const size_t sentBefore = http.sent.size();
    http.Answer(R"({"result": true})");
    Tap(button.Owner());
    RunSeconds(0.5);
    EXPECT_FALSE(Get<GooglePlayGamesModel>().isLoggedIn);
    // The popup lives outside the settings scene. It only informs: the player is signed out
    // although its button has not been pressed.
    EXPECT_EQ(FindInPopups("YesPopup/Root/Title").RequireComponent<CustomText>().GetText(), "Service de jeu");
    ASSERT_TRUE(RunUntil([&] { return http.sent.size() > sentBefore; }));
    EXPECT_TRUE(http.sent.back().url.ends_with("social.disconnect"));
    EXPECT_EQ(http.sent.size(), sentBefore + 1) << "one callback, so one sign-out";
    EXPECT_EQ(TextOf(service + "SignIn/Title"), "SE CONNECTER");
    EXPECT_FALSE(IsShown(service + "Status"));
}

/// Notes what the screens ask of Game Center.
class RecordedGameCenter final : public GameCenterPlatform
{
public:
    void ShowAchievements() override { calls.push_back("show"); }
    void ResetAchievements(Delegate<void(bool)> completed) override
    {
        // Noted before the answer is given, and the answer comes at once, inside the call, so the
        // test has no callback to wait for.
        calls.push_back("reset");
        completed(true);
    }

    std::vector<std::string> calls;
};

// Here the button that signs in on Android opens the achievements instead, and the reset button
// next to it needs a symbol of its own.
TEST_F(SettingsTabs, AnIosBuildOffersTheAchievementsOnceSignedInAndTheirResetBehindItsSwitch)
{
    SharedSymbols& symbols = Global<SharedSymbols>();
    // The two targets are switched together, so that exactly one of them is set, and before
    // Enter() so that the screen opens as the iOS one.
    symbols.IS_TARGETING_ANDROID = false;
    symbols.IS_TARGETING_IOS = true;
    symbols.IS_GAMECENTER_SIMULATION_ENABLED_IN_EDITOR = true;
    symbols.IS_RESET_ACHIEVEMENTS_BUTTON_FOR_IOS_ENABLED = true;
    // The test creates this model itself; the Get<GameCenterModel>() near the end then finds the
    // same one.
    Game::Instance().models.CreateModel<GameCenterModel>().isLoggedIn = true;
    auto installed = std::make_unique<RecordedGameCenter>();
    // The reference is taken before the pointer is moved into the global, which owns the recorder
    // from then on.
    RecordedGameCenter& gameCenter = *installed;
    SetGlobal<GameCenterPlatform>(std::move(installed));
    Enter();
    OpenTab("Online");

    const std::string service = "SettingsScreen/Root/Tabs/Online/Content/Service/";
    auto& button = Object(service + "SignIn").RequireComponent<HB_StandardButton>();
    // Signed in, yet no status line: this target shows the achievements button and its text
    // instead.
    EXPECT_FALSE(IsShown(service + "Status"));
    EXPECT_EQ(TextOf(service + "Text"), "SEE YOUR ACHIEVEMENTS AND HOW FAR YOU HAVE COME.");
    EXPECT_EQ(button.CurrentStateId(), ButtonStateEnum::NORMAL);
    EXPECT_EQ(TextOf(service + "SignIn/Title"), "ACHIEVEMENTS");
    ASSERT_TRUE(IsShown(service + "ResetAchievements"));
    EXPECT_EQ(TextOf(service + "ResetAchievements/Title"), "RESET ACHIEVEMENTS");
    Shoot("settings-online-ios");

    Tap(button.Owner());
    Tap(Object(service + "ResetAchievements"));
    RunFrames(2);
    EXPECT_EQ(gameCenter.calls, (std::vector<std::string>{"show", "reset"}));

    // The flag is written straight into the model, so the view is told by hand to read it again;
    // signed out, the button has nothing to open.
    Get<GameCenterModel>().isLoggedIn = false;
    Object("SettingsScreen/Root/Tabs/Online/Content").RequireComponent<OnlineSettingsView>().RefreshAll();
    EXPECT_EQ(button.CurrentStateId(), ButtonStateEnum::DISABLED);
}

// The three addresses differ, so a method that opened the wrong page would show up in the recorded
// order.
TEST_F(SettingsTabs, TheMakersPagesAreTheInstallationsOwn)
{
    DeploymentSettings& pages = Global<DeploymentSettings>();
    pages.termsOfUseUrl = "https://legal.test/terms";
    pages.eulaUrl = "https://legal.test/eula";
    pages.privacyPolicyUrl = "https://legal.test/privacy";
    Enter();
    // The methods are called on the view itself, without looking for the controls that lead to
    // them.
    auto& view = *Global<Scenes>().FindComponent<SettingsView>();
    view.OpenTermOfUse(0);
    view.OpenEULA(0);
    view.OpenPrivacyPolicy(0);
    RunFrames(2);
    EXPECT_EQ(host->openedUrls, (std::vector<std::string>{"https://legal.test/terms", "https://legal.test/eula",
                                                          "https://legal.test/privacy"}));
}

TEST_F(SettingsTabs, OffADeviceTheIdentifierHasNoProfileAndTheSupportLeadsToTheCommunity)
{
    Get<PlayerModel>().username = "Ada";
    Get<PlayerModel>().hashtag = 42;
    Enter();
    OpenTab("Contact");
    const std::string contact = "SettingsScreen/Root/Tabs/Contact/Content/";
    EXPECT_EQ(TextOf(contact + "Identity/Value/Text"), "Ada #42//???") << "until the online services have started";
    EXPECT_EQ(TextOf(contact + "Support/Contact/Title"), "Join the community");
    EXPECT_FALSE(IsShown(contact + "GuidSwitcher"));

    // Before the services have started, straight to the community.
    Tap(Object(contact + "Support/Contact"));
    RunFrames(2);
    EXPECT_EQ(host->openedUrls, std::vector<std::string>{COMMUNITY_URL});

    StartOnlineServices();
    // The identifier changes on the open tab, without leaving and entering it again.
    RunFrames(2);
    EXPECT_EQ(TextOf(contact + "Identity/Value/Text"), "Ada #42//N/A");
    Shoot("settings-contact");

    // A known text is put there first, so that copying an empty identifier would be noticed as
    // well.
    Global<Clipboard>().SetText("before");
    Tap(Object(contact + "Identity/Value/Copy"));
    RunFrames(2);
    EXPECT_EQ(Global<Clipboard>().Text(), "before") << "nothing is copied off a device";

    // The services run, but off a device there is no profile: the error, whose button leads to the community.
    Tap(Object(contact + "Support/Contact"));
    // By now the support page has been created, has failed and is gone again, leaving the error
    // popup in its place.
    RunSeconds(0.5);
    EXPECT_EQ(FindInPopups("YesPopup/Root/Title").RequireComponent<CustomText>().GetText(), "SOMETHING WENT WRONG");
    EXPECT_EQ(Object("SettingsScreen/Root/SupportPage").ChildCount(), 0) << "the page is discarded";
    Shoot("settings-contact-error");
    TapOn("YesPopup/Root/Buttons/Confirm");
    // One address from the tap before the start-up and one from the popup's button; the failed
    // page itself opened none.
    EXPECT_EQ(host->openedUrls.size(), 2);

    GameAccessor::Dispatch(SelectLanguageCommand(DeviceLanguage::French));
    ASSERT_TRUE(RunUntil([&] { return TextOf(contact + "Support/Contact/Title") == "CONTACTER L'ASSISTANCE"; }));
}

// Covers the page's whole life: the data it is given, the request it sends, its own exit, and a
// scene that disappears beneath it. The back key has to be free again after either ending.
TEST_F(SettingsTabs, OnADeviceTheSupportPageOpensWithThePlayersDataAndHoldsTheBackKeyUntilItCloses)
{
    // A device has the platform's services.
    Global<SharedSymbols>().IS_ON_DEVICE = true;
    Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
    Global<DeploymentSettings>().supdeskUid = "0123456789abcdef0123456789abcdef";
    Global<DeploymentSettings>().supdeskDevelopmentHost = "support.test";
    // The id contains characters with a meaning in an address. Unescaped, & and = would add a
    // second iap parameter and # would cut off the rest.
    Get<PlayerProgressionModel>().id = "p-1&iap=false#top";
    Get<PlayerProgressionModel>().country = "FR";
    // Started before the screen opens, so the identifier can show the profile from the beginning.
    StartOnlineServices();
    Enter();
    OpenTab("Contact");
    const std::string contact = "SettingsScreen/Root/Tabs/Contact/";
    EXPECT_EQ(TextOf(contact + "Content/Support/Contact/Title"), "Contact support");
    // Read from the running session, since the profile is the services' own and not a value set by
    // this test.
    const std::string profileId = QorvservicesManager::Instance().GetFacade()->GetSessionInfo()->profileId;
    EXPECT_TRUE(TextOf(contact + "Content/Identity/Value/Text").ends_with("//" + profileId));

    int contacted = 0;
    Get<ApplicationModel>().supportContacted.Bind({&Get<ApplicationModel>(), [&] { ++contacted; }});
    // Answers whatever is requested from here on, so it also serves the second opening of the page
    // further down.
    http.respond = [](const HttpMessage&) {
        return HttpResponse{
            .status = 200, .body = "<html><body><h1>Contact support</h1><p>Tell us what went wrong.</p></body></html>"};
    };
    Tap(Object(contact + "Content/Support/Contact"));
    RunSeconds(0.5);
    SceneObject& pages = Object("SettingsScreen/Root/SupportPage");
    ASSERT_EQ(pages.ChildCount(), 1);
    const auto& page = pages.Child(0).RequireComponent<SupdeskManager>();
    EXPECT_TRUE(page.Owner().IsActiveInHierarchy());
    // Goes with the development host set above, to which the request below is sent.
    EXPECT_EQ(page.environment, "DEV");
    EXPECT_EQ(page.supdeskUID, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(page.country, "FR");
    EXPECT_EQ(page.language, "en-US");
    EXPECT_TRUE(page.payer);
    EXPECT_EQ(page.inGamePlayerID, "p-1&iap=false#top");
    EXPECT_EQ(page.kelvaID, profileId);
    EXPECT_EQ(contacted, 1);
    EXPECT_FALSE(Get<UIModel>().isUIAllowingBackButton);
    // The page opens inside the game, so the system browser is not involved.
    EXPECT_TRUE(host->openedUrls.empty());
    // The page asks the support service for this player's page, every value escaped.
    ASSERT_TRUE(
        RunUntil([&] { return !http.sent.empty() && http.sent.back().url.starts_with("https://support.test/"); }));
    // In the id, & becomes %26, = becomes %3D and # becomes %23. The comparison stops after
    // "device=" because that value depends on the machine.
    const std::string query = "https://support.test/?supdeskuid=0123456789abcdef0123456789abcdef&country=FR&"
                              "language=en-US&iap=true&igpid=p-1%26iap%3Dfalse%23top&kelvaid=" +
                              PercentEncoding::Encode(profileId) + "&supdeskversion=1.1.8&platform=android&device=";
    EXPECT_TRUE(http.sent.back().url.starts_with(query)) << http.sent.back().url;
    EXPECT_TRUE(http.sent.back().url.ends_with("&exitbtn=false")) << "the game's own bar closes the page";
    // The text can be read only once the answer has been loaded into the view.
    ASSERT_TRUE(RunUntil([] { return !ScriptedWebView::Latest()->IsLoading(); }));
    EXPECT_EQ(ScriptedWebView::Latest()->PageText(), "Contact support\nTell us what went wrong.");
    Shoot("settings-support-page");

    Tap(*page.Owner().FindDescendant("Exit"));
    RunFrames(3);
    // Closing removes the page from its parent instead of hiding it, so the next opening starts
    // with a new one.
    EXPECT_EQ(pages.ChildCount(), 0);
    EXPECT_TRUE(Get<UIModel>().isUIAllowingBackButton);

    // A screen unloaded under its page does not keep the back key.
    Tap(Object(contact + "Content/Support/Contact"));
    RunSeconds(0.5);
    // Makes sure that the key is held again; otherwise the check after the unload would pass
    // without proving anything.
    ASSERT_FALSE(Get<UIModel>().isUIAllowingBackButton);
    // Goes around the page's exit, so giving the key back has to be part of taking the page down.
    Global<Scenes>().Unload("SettingsScreen");
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("SettingsScreen") == nullptr; }));
    EXPECT_TRUE(Get<UIModel>().isUIAllowingBackButton);
    EXPECT_EQ(contacted, 2);
}

// IS_ON_DEVICE stays untouched here: the platform services alone are enough for the support page
// to open on the desktop.
TEST_F(SettingsTabs, TheSupportPageHandsOnlyTheTermsHostsOwnAddressesToTheSystemBrowser)
{
    Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED = true;
    Global<DeploymentSettings>().supdeskUid = "0123456789abcdef0123456789abcdef";
    Global<DeploymentSettings>().supdeskDevelopmentHost = "support.test";
    // The one host whose addresses leave the game; the host of the support page is a different
    // one.
    Global<DeploymentSettings>().termsHost = "terms.test";
    Get<PlayerProgressionModel>().id = "p-1";
    Get<PlayerProgressionModel>().country = "FR";
    // The four links cover one case each: the terms host itself, a longer host that begins with
    // its name, another host with the name in its query, and an address with a scheme of its own.
    http.respond = [](const HttpMessage&) {
        return HttpResponse{.status = 200, .body = R"(<body><a href="https://terms.test/privacy">Privacy</a>
<a href="https://terms.test.example/privacy">Look-alike</a> <a href="https://other.test/?terms.test">Named</a>
<a href="ticket://1/Created">Ticket</a></body>)"};
    };
    StartOnlineServices();
    Enter();
    OpenTab("Contact");
    Tap(Object("SettingsScreen/Root/Tabs/Contact/Content/Support/Contact"));
    // The view does not exist until the page has been created, so it is checked for null before
    // its address and its loading state are read.
    ASSERT_TRUE(RunUntil([] {
        const ScriptedWebView* view = ScriptedWebView::Latest();
        return view && view->CurrentUrl().starts_with("https://support.test/") && !view->IsLoading();
    }));
    ScriptedWebView& view = *ScriptedWebView::Latest();

    view.Follow("https://terms.test/privacy");
    EXPECT_EQ(host->openedUrls, std::vector<std::string>{"https://terms.test/privacy"});
    // rfind with position 0 looks at the beginning only, so this means that the address starts
    // with the support host.
    EXPECT_EQ(view.CurrentUrl().rfind("https://support.test/", 0), 0u) << "the page itself stays";

    // Pages that merely name the host are pages like any other, shown in the view.
    view.Follow("https://terms.test.example/privacy");
    // An address that stays in the view is loaded over several frames, unlike the one above, which
    // was handed on at once.
    ASSERT_TRUE(RunUntil([&] { return !view.IsLoading(); }));
    EXPECT_EQ(view.CurrentUrl(), "https://terms.test.example/privacy");
    view.Follow("https://other.test/?terms.test");
    ASSERT_TRUE(RunUntil([&] { return !view.IsLoading(); }));
    EXPECT_EQ(view.CurrentUrl(), "https://other.test/?terms.test");
    // Still the single address from the first link, so neither of the other two pages reached the
    // browser.
    EXPECT_EQ(host->openedUrls.size(), 1);

    // The ticket's result leaves the page open.
    view.Follow("ticket://1/Created");
    RunFrames(2);
    // Compares the view's identity, not its content: a page closed and opened again would have
    // another view.
    EXPECT_EQ(ScriptedWebView::Latest(), &view);
    EXPECT_EQ(Object("SettingsScreen/Root/SupportPage").ChildCount(), 1);
}

// With an empty first scene, which does not set the game up a second time.
TEST_F(SettingsTabs, TheLanguageButtonStartsTheGameAgainFromItsFirstScene)
{
    // The settings scene keeps its objects, since the button is placed under its Root below.
    UseEmptyScenes({"SettingsScreen"});
    Enter();
    // The button is made from its template here instead of being looked up in the open screen.
    const Ref<Template> buttonTemplate = Resources::Load<Template>("UI/Settings/SwitchLangButton");
    ASSERT_TRUE(buttonTemplate);
    SceneObject& object = Instantiate(*buttonTemplate, &Object("SettingsScreen/Root"));
    RunFrames(2);
    object.RequireComponent<HB_StandardIconButton>().Click();
    // Loading the first scene and unloading the old one are awaited separately, as both can be
    // present for a while.
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("Game") != nullptr; }));
    EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("SettingsScreen") == nullptr; }))
        << "every other scene is unloaded";
}

// Stands in for a restart by reading the saved file through a second Preferences object, which
// shares nothing with the first but the path.
TEST_F(SettingsScreen, TheMusicVolumeReachesItsBusAndBothSettingsOutliveTheProcess)
{
    const TemporaryFolder profile;
    // Replaced before Enter(), so that the screen reads and writes a file in the temporary folder.
    SetGlobal<Preferences>(std::make_unique<Preferences>(profile / "preferences"));
    Enter();

    // The tap falls near the middle of the slider. The exact value depends on the layout, so it is
    // read back and only its rough range is checked.
    Tap(Object("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Slider"));
    RunFrames(3);
    const float volume =
        Object("SettingsScreen/Root/Tabs/General/Content/Sound/Music/Slider").RequireComponent<Slider>().Value();
    EXPECT_GT(volume, 0.2f);
    EXPECT_LT(volume, 0.8f);
    EXPECT_FLOAT_EQ(Get<SoundModel>().GetAudioBusFromType(AudioBusType::MUSIC)->Volume(), volume);

    const std::string language = "SettingsScreen/Root/Tabs/General/Content/Language";
    Object(language + "/Choice").RequireComponent<Dropdown>().SetValue(0);
    Tap(Object(language + "/Apply"));
    RunFrames(3);
    // Written out here, because the second object below can see only what is in the file.
    Global<Preferences>().Save();

    const Preferences nextProcess(profile / "preferences");
    // The fallback of -1 cannot be a volume, so a missing entry would fail the comparison.
    EXPECT_FLOAT_EQ(nextProcess.GetFloat(PrefHelper::MUSIC_VOLUME, -1), volume);
    EXPECT_EQ(nextProcess.GetString(CultureHelper::PLAYER_PREF_KEY), "French");
    console.Take();
}

// Each departure happens while something is still running on the scene that goes away, and time
// then runs on, so that anything still working on removed objects would have a chance to show.
TEST_F(SettingsScreen, LeavingInTheMiddleOfAFadeAScrollOrAClickIsClean)
{
    ASSERT_TRUE(LoadConfiguration());
    Enter();
    SceneObject& general = Object("SettingsScreen/Root/Tabs/General");
    auto& fade = general.AddComponent<AlphaMotionTween>();
    fade.target = &general.RequireComponent<Graphic>();
    fade.from = 1;
    fade.to = 0;
    // Two seconds, of which half a second passes before the tap, so a good part of the fade is
    // left when the scene goes.
    fade.duration = 2;
    fade.PlayForward();
    RunSeconds(0.5);
    // A handle instead of a reference, because it turns false once the tween is gone, and that is
    // what is checked after the unload.
    const Handle<AlphaMotionTween> fading = &fade;

    // The tile's click changes the state, whose change unloads the settings in the middle of the fade.
    Tap(Object("SettingsScreen/Root/Tiles/Credits"));
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("CreditsScreen") != nullptr; }));
    // The credits are already there while the fade still plays, which shows that the unload really
    // interrupts it.
    ASSERT_TRUE(fading && fading->IsPlaying()) << "still fading when its scene goes";
    EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("SettingsScreen") == nullptr; }, 5));
    EXPECT_FALSE(fading);
    RunSeconds(0.5);

    // A fling leaves the roll gliding, and the back button's click unloads the scene that holds both.
    SceneObject& roll = *Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Content/Roll");
    // Measured once before the press, since the roll moves under the pointer afterwards.
    const Vector2 middle = ScreenCenterOf(roll);
    PressAt(middle);
    // No time is run between press, move and release, so the roll is let go while it is moving.
    MovePointerTo(middle + Vector2(0, 120));
    ReleasePointer();
    Tap(*Global<Scenes>().Find("CreditsScreen")->Find("CreditsScreen/Root/Window/Back"));
    EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("CreditsScreen") == nullptr; }));
    // Another second after the unload, in which the glide would have gone on.
    RunSeconds(1);
    EXPECT_TRUE(States().CurrentState()->Is<SettingsState>());
}

} // namespace
} // namespace Testing
