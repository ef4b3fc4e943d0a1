/*
 * Checks the loading screen and the small widgets of the shell on templates placed in real scenes.
 * The fixture loads the Loading scene and hangs the background in it, where Part finds its pieces
 * by name, while Add puts a single widget's template under the shell's canvas. The tests then send
 * the notices of the models, change the active scene or call a widget directly, and read the
 * result from the scene objects or from the events a probe has caught.
 */
#include "engine/assets/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/system/loading/LoadingWidgets.h"
#include "game/ui/system/widgets/ShellWidgets.h"
#include "support/engine/TestContent.h"
#include "support/game/EventProbe.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

class LoadingScreen : public SystemScreenTest
{
protected:
    // The order matters: the content must be mounted before the scene can load from it, and the
    // scene must be loaded before its root can be found as a parent. The name "Background" is the
    // one Part looks under.
    LoadingScreen()
    {
        MountTestContent("loading");
        Global<Scenes>().LoadNow("Loading");
        Instantiate(*Resources::Require<Template>("UI/Loading/LoadingBackground"),
                    Global<Scenes>().FindObject("/Loading"))
            .SetName("Background");
        RunFrames(2);
    }

    /// A template of the game under the shell's canvas.
    static SceneObject& Add(std::string_view templatePath, std::string name)
    {
        // The name given here can matter beyond finding the object: the setting tile puts it in
        // front of its event names.
        SceneObject& object =
            Instantiate(*Resources::Require<Template>(templatePath), Global<Scenes>().FindObject("/Shell"));
        object.SetName(std::move(name));
        return object;
    }

    // The result of Find is used unchecked, so the name must be that of an existing child or a
    // path to one, such as "AlphaWarning/Line/Text".
    static SceneObject& Part(std::string_view name)
    {
        return *Global<Scenes>().FindObject("/Loading/Background")->Find(name);
    }
};

TEST_F(LoadingScreen, TheChineseLogoShowsBeforeTheTextsAndTheTapOnceStartedUp)
{
    Shoot("loading-background");
    EXPECT_TRUE(Part("Logo").IsActiveSelf());
    EXPECT_FALSE(Part("TapToStart").IsActiveSelf());

    // The language comes from the stored preference at this point. Writing it alone isn't what the
    // test relies on: the logo is checked after tesselReady, still before start-up has finished.
    Global<Preferences>().SetString(CultureHelper::PLAYER_PREF_KEY, "ChineseSimplified");
    Get<TesselStateModel>().tesselReady.Execute();
    EXPECT_TRUE(Part("LogoSimplifiedChinese").IsActiveSelf());
    EXPECT_FALSE(Part("Logo").IsActiveSelf());

    FinishStartup();
    RunFrames();
    EXPECT_TRUE(Part("TapToStart").IsActiveSelf());
    Shoot("loading-chinese");

    // Changing the language after start-up must bring the common logo back, so the choice of logo
    // can't be made once and kept.
    Get<LocalizationModel>().SetCulture(CultureHelper::FR_FR);
    Get<LocalizationModel>().NotifyLocalizationUpdated();
    EXPECT_TRUE(Part("Logo").IsActiveSelf());
    EXPECT_FALSE(Part("LogoSimplifiedChinese").IsActiveSelf());
}

TEST_F(LoadingScreen, OnlyAChangeOfActiveSceneCountsAndOnlyTheGameSceneShowsTheView)
{
    SceneObject& root = *Global<Scenes>().FindObject("/Shell/SceneView")->Find("Root");
    Scenes& scenes = Global<Scenes>();
    // Both scenes are created before either is activated, so each check that follows turns on one
    // call alone.
    Scene& game = scenes.CreateEmpty("Game");
    Scene& other = scenes.CreateEmpty("Other");
    scenes.SetActive(game);
    EXPECT_TRUE(root.IsActiveSelf());
    scenes.CreateEmpty("Additive");
    EXPECT_TRUE(root.IsActiveSelf()) << "a scene that is only added is not the active one";
    scenes.SetActive(other);
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(LoadingScreen, TheAlphaWarningFollowsTheSwitchAndTheTexts)
{
    auto& warning = Part("AlphaWarning").RequireComponent<AlphaWarningWidget>();
    // The notice about the texts comes before the warning is switched on, and the line must still
    // show its text afterwards.
    Get<LocalizationModel>().NotifyLocalizationUnbundledUpdated();
    warning.SetActive(true);
    EXPECT_EQ(Part("AlphaWarning/Line/Text").RequireComponent<Text>().GetText(),
              "PRE-RELEASE BUILD. WHAT YOU SEE MAY CHANGE BEFORE THE GAME COMES OUT.");
    Shoot("loading-alpha");
}

TEST_F(LoadingScreen, ATileLightsWhenSelectedAndTellsTheCommunicator)
{
    SceneObject& tile = Add("UI/Shell/SettingTile", "General");
    auto& widget = tile.RequireComponent<SettingTileWidget>();
    // The probe must exist before the widget acts, or the first events would be missed. Three of
    // the names start with "General", the name given to the tile, and EvSettingAnimClick carries
    // no prefix.
    EventProbe& probe = EventProbe::Create(
        {"GeneralEvSettingSelected", "GeneralEvSettingNotSelected", "EvSettingAnimClick", "GeneralEvAnimLeftLight"});
    RunFrames();

    widget.Init(2);
    std::vector<int> clicked;
    widget.onTileClicked.Bind({&widget, [&](int index) { clicked.push_back(index); }});
    // Deselecting comes first so that the tile ends up lit. The probe's expected text lists the
    // events in the order of these calls, so swapping them would break it.
    widget.DeselectTile();
    widget.SelectTile();
    tile.Find("Background")->RequireComponent<HB_BaseButton>().Click();
    RunFrames(3);
    EXPECT_EQ(tile.Find("Border")->RequireComponent<Image>().GetColor(), CustomColorHelper::ACTIVE_BLUE);
    // The 2 is the index given to Init, which the tile hands back when its button is clicked.
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(probe.Take(),
              "GeneralEvSettingNotSelected GeneralEvSettingSelected EvSettingAnimClick GeneralEvAnimLeftLight");
}

TEST_F(LoadingScreen, ACreditLineKeepsItsCaseInItsName)
{
    SceneObject& line = Add("UI/Shell/CreditEntity", "Line");
    // SetValue also renames the object, from "Line" to the value with its letters as given, while
    // the text shown is in capitals.
    line.RequireComponent<CreditLineGUIElement>().SetValue("Sound design", true);
    EXPECT_EQ(line.RequireComponent<Text>().GetText(), "SOUND DESIGN");
    EXPECT_EQ(line.Name(), "Sound design");
}

TEST_F(LoadingScreen, AChangedValueShowsItsNameInCapitals)
{
    auto& tile = Add("UI/Shell/ValueChangedTile", "Cap").RequireComponent<ValueChangedWidget>();
    tile.SetMainText("Energy cap");
    tile.SetValue("60");
    tile.SetDeltaValue("+5");
    // A tile may have no icon: null must be accepted and leave the three texts as they are.
    tile.SetIcon(nullptr);
    EXPECT_EQ(tile.MainText(), "ENERGY CAP");
    EXPECT_EQ(tile.Value(), "60");
    EXPECT_EQ(tile.DeltaValue(), "+5");
}

} // namespace
} // namespace Testing
