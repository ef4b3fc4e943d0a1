/*
 * Checks when the gating panel and its two lists of conditions show for a campaign chapter. The
 * fixture opens the real mission choice screen once per test, and Deploy then swaps in a chapter
 * with chosen conditions and makes it the battle context that the panel follows. Successive
 * deployments in a test act on the same panel, so they also show that nothing is left over from
 * the one before.
 */
#include "game/ui/campaigns/GatingPanelView.h"
#include "engine/scene/Scenes.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/GatingConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/ui/deployment/GatingTypeWidget.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

// Deploy stores its chapter under this id and names the same id in the battle context, which is
// how the two are joined.
constexpr uint32_t CHAPTER = 7;

/// The panel beside the briefing of the mission choice screen, following a campaign chapter's deployment.
class GatingPanel : public GameTest
{
protected:
    GatingPanel()
    {
        UseEmptyScenes({"MissionChoiceScreen"});
        EXPECT_TRUE(LoadConfiguration());
        const ChapterConfig& chapter = *Get<CampaignsConfigModel>().chaptersById.Values().front();
        // A mission is selected before the state is entered, so that the screen opens with one. It
        // is taken from the loaded configuration and so is sure to exist there.
        GameAccessor::Execute(SelectMissionCommand{.missionId = chapter.missionsIds.at(0)});
        States().ChangeState<PVEMissionChoiceState>();
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("MissionChoiceScreen") != nullptr; }));
        RunSeconds(0.5);
        SceneObject& briefing =
            *Global<Scenes>().Find("MissionChoiceScreen")->Find("MissionChoiceScreen/Root/Briefing");
        // The panel is a child of the briefing and cannot run while its parent is inactive; the
        // frames after this let it start.
        briefing.SetActive(true);
        RunFrames(2);
        _panel = briefing.Find("Gatings");
        _view = &_panel->RequireComponent<GatingPanelView>();
    }

    // The chapter must be stored before the context is set, because the context carries only its
    // id. Each call replaces the chapter of the last one.
    void Deploy(std::vector<GatingConfig> conditions)
    {
        auto chapter = New<ChapterConfig>();
        chapter->parameters = std::move(conditions);
        Get<CampaignsConfigModel>().chaptersById.Set(CHAPTER, chapter);
        Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::CAMPAIGN, 1, CHAPTER));
        RunFrames(1);
    }

    // Reads the child's own flag, so a list does not count as hidden merely because the panel
    // around it is.
    bool IsShown(std::string_view child) const { return _panel->Find(child)->IsActiveSelf(); }

    Handle<SceneObject> _panel;
    Handle<GatingPanelView> _view;
};

const GatingConfig HARD_RANK{.type = GatingType::HARD, .paramType = GatingParamType::RANK, .paramValue = 3};
const GatingConfig SOFT_POINTS{
    .type = GatingType::SOFT, .paramType = GatingParamType::RANK, .paramValue = 2, .bonusPointsPercent = 10};

TEST_F(GatingPanel, EachListShowsOnlyWithItsConditionsAndANoneConditionHidesThePanel)
{
    Deploy({HARD_RANK, SOFT_POINTS});
    EXPECT_TRUE(_panel->IsActiveSelf());
    EXPECT_TRUE(IsShown("Hard"));
    EXPECT_TRUE(IsShown("Soft"));

    // The hard list is showing from the deployment before, so it has to be actively hidden and not
    // just left unfilled.
    Deploy({SOFT_POINTS});
    EXPECT_TRUE(_panel->IsActiveSelf());
    EXPECT_FALSE(IsShown("Hard"));

    // The NONE stands between two ordinary conditions, so it must win whether others come before
    // or after it.
    Deploy({HARD_RANK, GatingConfig{.type = GatingType::NONE}, SOFT_POINTS});
    EXPECT_FALSE(_panel->IsActiveSelf()) << "even after a condition was listed";

    Deploy({});
    EXPECT_FALSE(_panel->IsActiveSelf());
}

TEST_F(GatingPanel, OnceToldToStayItShowsWithoutConditionsButNotPastANone)
{
    _view->DisplayPanelEvenIfEmpty();
    Deploy({});
    EXPECT_TRUE(_panel->IsActiveSelf());
    EXPECT_TRUE(_panel->Find("Hard/Lines/None")->IsActiveSelf()) << "its lists say there is nothing";

    // A NONE condition outweighs the request to stay, while an empty list does not.
    Deploy({GatingConfig{.type = GatingType::NONE}});
    EXPECT_FALSE(_panel->IsActiveSelf());
}

} // namespace
} // namespace Testing
