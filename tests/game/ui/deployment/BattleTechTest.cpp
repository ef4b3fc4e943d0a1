#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popups/PopupManager.h"
#include "game/app/states/HubStates.h"
#include "game/battle/deployment/TeamDeploymentCommands.h"
#include "game/battle/deployment/states/TeamDeploymentStateContext.h"
#include "game/data/battle-config/BattleTechConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"
#include "game/ui/toolkit/text/CustomText.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Halberd {
namespace {

constexpr const char* SCREEN = "TeamDeploymentScreen";
constexpr const char* PICK_TEAM_TECHS = "TeamDeployment/Root/PickTeam/Squad/Top/BattleTechs";

/// The battle techs of the team deployment screens and their popup, on the real scenes.
class BattleTechTest : public Testing::ServedGameTest
{
protected:
    BattleTechTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes({SCREEN, SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        Connect();
        Testing::FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    void Open(std::string_view reference)
    {
        std::filesystem::create_directories(Testing::BuildPath("screens"));
        const uint32_t mission = ServerRules().campaigns.missionIdsByReference.At(reference);
        GameAccessor::Dispatch(SelectMissionCommand{.missionId = mission, .mode = GameMode::CAMPAIGN});
        GameAccessor::Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::CAMPAIGN});
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        RunFrames(4);
    }

    SceneObject& Screen(const std::string& path) const
    {
        SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    static BattleTechInfoPopup* Popup()
    {
        return dynamic_cast<BattleTechInfoPopup*>(GameAccessor::Popup().CurrentPopup().Get());
    }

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
    SceneObject& widget = Screen(PICK_TEAM_TECHS);
    ASSERT_TRUE(widget.IsActiveInHierarchy());
    EXPECT_EQ(Shown(widget, "Icons/Tech"), (std::vector<bool>{true, false, false}));

    Global<RenderSystem>().SaveScreenshot(Testing::BuildPath("screens") / "battle-tech-pick-team.png");
    Testing::Tap(*widget.Find("Info"));
    ASSERT_TRUE(RunUntil([] { return Popup() && Popup()->IsShowed(); }));
    RunSeconds(1);
    SceneObject& tiles = *Popup()->Owner().Find("Root/Tiles");
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tiles.Find("Tech1/Name")->RequireComponent<CustomText>().GetText(), "Reinforced");

    const std::filesystem::path folder = Testing::BuildPath("screens");
    for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
        Global<Engine::Screen>().SetNativeSize(size);
        RunSeconds(0.5);
        Global<RenderSystem>().SaveScreenshot(folder / (std::string("battle-tech-popup-") + shape + ".png"));
    }
}

TEST_F(BattleTechTest, AMissionWithoutTechsHidesTheWidget)
{
    Open("NORMAL_01_01");
    EXPECT_FALSE(Screen(PICK_TEAM_TECHS).IsActiveSelf());
    GameAccessor::Dispatch(TeamDeploymentTacticsCommand());
    RunSeconds(0.5);
    EXPECT_FALSE(Screen("TeamDeployment/Root/Tactical/Field/BattleTechs").IsActiveSelf());
}

TEST_F(BattleTechTest, ATechThatIsNotVisibleLeavesItsSlotEmptyAndOnlyThreeShow)
{
    Open("NORMAL_01_01");
    SceneObject& widgetObject = Screen(PICK_TEAM_TECHS);
    BattleTechWidget& widget = widgetObject.RequireComponent<BattleTechWidget>();
    widget.Populate({Tech("Hidden", false), Tech("Shown", true)});
    EXPECT_TRUE(widgetObject.IsActiveSelf());
    EXPECT_EQ(Shown(widgetObject, "Icons/Tech"), (std::vector<bool>{false, true, false}));
    // A tech whose icon does not load shows the generic one.
    EXPECT_TRUE(widgetObject.Find("Icons/Tech2")->RequireComponent<Image>().GetSprite());
    widget.Populate({Tech("Hidden", false)});
    EXPECT_FALSE(widgetObject.IsActiveSelf());

    BattleTechInfoPopup& popup = *BattleTechInfoPopup::Open();
    RunFrames(2);
    SceneObject& tiles = *popup.Owner().Find("Root/Tiles");
    popup.Populate({Tech("One", true), Tech("Two", true), Tech("Three", true), Tech("Four", true)});
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{true, true, true}));
    // Names are text keys.
    popup.Populate({Tech("Hidden", false), Tech("BATTLE_TECH", true)});
    EXPECT_EQ(Shown(tiles, "Tech"), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tiles.Find("Tech2/Name")->RequireComponent<CustomText>().GetText(), "Battle techs");
}

} // namespace
} // namespace Halberd
