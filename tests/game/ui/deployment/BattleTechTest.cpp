/*
 * Checks how a mission's battle techs appear in the team deployment screens and in the popup that
 * explains them. Some tests open a real mission and look at what its configuration leads to;
 * another hands made-up techs straight to the widget and the popup through Populate. Both have
 * three numbered slots, so one helper reads which are active in either. The first test also saves
 * screenshots, for which Open creates the folder beforehand.
 */
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popups/PopupManager.h"
#include "game/data/battle-config/BattleTechConfig.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

namespace Halberd {
namespace {

constexpr const char* PICK_TEAM_TECHS = "TeamDeployment/Root/PickTeam/Squad/Top/BattleTechs";

/// The battle techs of the team deployment screens and their popup, on the real scenes.
class BattleTechTest : public Testing::TeamDeploymentTest
{
protected:
    // The popup lives in a scene of its own, which has to be requested here along with the
    // deployment screens.
    BattleTechTest() : TeamDeploymentTest({SceneHelper::POP_UPS_SCENE_NAME}) {}

    void Open(std::string_view reference)
    {
        std::filesystem::create_directories(Testing::BuildPath("screens"));
        OpenTeamDeployment(reference);
    }

    // Gives null when the current popup is of another type or there is none, so a wait can poll it
    // before the popup has opened.
    static BattleTechInfoPopup* Popup()
    {
        return dynamic_cast<BattleTechInfoPopup*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    // No icon is set, which is what lets a test check the fallback picture.
    static Ref<BattleTechConfig> Tech(std::string name, bool visible)
    {
        auto tech = New<BattleTechConfig>();
        tech->name = std::move(name);
        tech->description = "It changes things.";
        tech->visible = visible;
        return tech;
    }

    /// Which of the three slots show, on the widget or in the popup.
    static std::vector<bool> Shown(SceneObject& parent, const std::string& prefix)
    {
        std::vector<bool> shown;
        for (int number = 1; number <= 3; ++number) {
            shown.push_back(parent.Find(prefix + std::to_string(number))->IsActiveSelf());
        }
        return shown;
    }
};

TEST_F(BattleTechTest, AReinforcedMissionShowsItsTechAndTheButtonExplainsIt)
{
    Open("HARD_01_06");
    SceneObject& widget = InScreen(PICK_TEAM_TECHS);
    ASSERT_TRUE(widget.IsActiveInHierarchy());
    EXPECT_EQ(Shown(widget, "Icons/Tech"), (std::vector<bool>{true, false, false}));

    Global<RenderSystem>().SaveScreenshot(Testing::BuildPath("screens") / "battle-tech-pick-team.png");
    Testing::Tap(*widget.Find("Info"));
    // The popup opens over several frames, so the condition tests for null before it asks whether
    // the popup is showed.
    ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShowed(); }));
    RunSeconds(1);
    SceneObject& tiles = *Popup()->Owner().Find("Root/Tiles");
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tiles.Find("Tech1/Name")->RequireComponent<CustomText>().GetText(), "Reinforced");

    const std::filesystem::path folder = Testing::BuildPath("screens");
    // The popup stays open while the screen changes shape, and half a second passes before each
    // picture so that the layout can follow.
    for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
        Global<Engine::Screen>().SetNativeSize(size);
        RunSeconds(0.5);
        Global<RenderSystem>().SaveScreenshot(folder / (std::string("battle-tech-popup-") + shape + ".png"));
    }
}

TEST_F(BattleTechTest, AMissionWithoutTechsHidesTheWidget)
{
    Open("NORMAL_01_01");
    // The widget's own flag is checked, not its state in the hierarchy, so a hidden parent screen
    // cannot make the check pass.
    EXPECT_FALSE(InScreen(PICK_TEAM_TECHS).IsActiveSelf());
    GoToTactics();
    EXPECT_FALSE(InScreen("TeamDeployment/Root/Tactical/Field/BattleTechs").IsActiveSelf());
}

TEST_F(BattleTechTest, ATechThatIsNotVisibleLeavesItsSlotEmptyAndOnlyThreeShow)
{
    Open("NORMAL_01_01");
    SceneObject& widgetObject = InScreen(PICK_TEAM_TECHS);
    BattleTechWidget& widget = widgetObject.RequireComponent<BattleTechWidget>();
    // Slots follow the position in the list, without closing gaps: the hidden first tech leaves
    // slot 1 off and the second still goes to slot 2.
    widget.Populate({Tech("Hidden", false), Tech("Shown", true)});
    EXPECT_TRUE(widgetObject.IsActiveSelf());
    EXPECT_EQ(Shown(widgetObject, "Icons/Tech"), (std::vector<bool>{false, true, false}));
    // A tech whose icon does not load shows the generic one.
    EXPECT_TRUE(widgetObject.Find("Icons/Tech2")->RequireComponent<Image>().GetSprite());
    // With no visible tech left, the whole widget hides, just as it does for a mission without
    // techs.
    widget.Populate({Tech("Hidden", false)});
    EXPECT_FALSE(widgetObject.IsActiveSelf());

    BattleTechInfoPopup& popup = *BattleTechInfoPopup::Open();
    RunFrames(2);
    SceneObject& tiles = *popup.Owner().Find("Root/Tiles");
    // Four visible techs meet three slots, so the fourth is dropped and must cause no failure.
    popup.Populate({Tech("One", true), Tech("Two", true), Tech("Three", true), Tech("Four", true)});
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{true, true, true}));
    // Names are text keys.
    popup.Populate({Tech("Hidden", false), Tech("BATTLE_TECH", true)});
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{false, true, false}));
    // The key "BATTLE_TECH" comes out as its localised text, and in the second tile, since the
    // hidden tech keeps the first.
    EXPECT_EQ(tiles.Find("Tech2/Name")->RequireComponent<CustomText>().GetText(), "Battle techs");
}

} // namespace
} // namespace Halberd
