/*
 * Loads the battle scene with every configured soldier picked and checks the team bonus panel: how
 * its children are ordered, when it shows, and that the opponents' panel is gone outside PvP. The
 * fixture adds the picks, loads the scene, lets a frame run and only then enters the intro, so
 * each test body starts in INTRO with those picks already in the battle model.
 */
#include "game/ui/battle/panels/TeamBonusBattleView.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

/// The battle scene of the game's content, with the configuration's first soldiers picked.
class TeamBonusBattleViewTest : public ArenaBattleTest
{
protected:
    TeamBonusBattleViewTest()
    {
        const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
        for (const uint32_t id : soldiers.soldiersById.Keys()) {
            const auto progression = New<SoldierProgression>();
            progression->soldierId = id;
            battle.pickedSoldierProgressions.push_back(progression);
        }
        EXPECT_TRUE(LoadScene("GameplayStory"));
        RunFrames(1);
        view = Global<Scenes>().FindObject("/CanvasPlayer/TeamBonuses")->GetComponent<TeamBonusBattleView>();
        Enter(BattleStateType::INTRO);
    }

    BattleModel& battle = Get<BattleModel>();
    Handle<TeamBonusBattleView> view;
};

TEST_F(TeamBonusBattleViewTest, FactionsComeBeforeTraitsAndThePanelShowsOnlyWhileAWaveRuns)
{
    // Without a widget the loop below would have no bonus to check and would pass for nothing.
    ASSERT_FALSE(view->Widgets().empty()) << "the whole roster earns some bonus";
    EXPECT_FALSE(view->Owner().IsActiveSelf());
    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_TRUE(view->Owner().IsActiveSelf());

    const SoldiersConfigModel& soldiers = *GameAccessor::GetModel<SoldiersConfigModel>();
    bool isInTraits = false;
    // The flag goes up at the separator or the first trait and never comes down, so a faction
    // after either one fails. Faction, faction, Separator, trait reads false, false, true. A child
    // with another name than Separator must carry the widget component.
    for (const Ref<SceneObject>& child : view->Owner().Children()) {
        if (child->Name() == "Separator") {
            isInTraits = true;
            continue;
        }
        const TeamBonusBattleWidget& widget = child->RequireComponent<TeamBonusBattleWidget>();
        const TeamBonusConfig* config = nullptr;
        for (const Ref<TeamBonusConfig>& bonus : soldiers.teamBonusesById.Values()) {
            config = bonus->teamBonusId == widget.TeamBonusId() ? bonus.Get() : config;
        }
        ASSERT_TRUE(config);
        if (config->bonusType == TeamBonusType::TRAIT) {
            isInTraits = true;
        }
        EXPECT_EQ(config->bonusType == TeamBonusType::TRAIT, isInTraits) << widget.TeamBonusId();
    }
}

TEST_F(TeamBonusBattleViewTest, TheOpponentsPanelGoesOutsidePvp)
{
    RunFrames(2);
    // The lookup itself has to fail; a panel that is found but hidden would not pass.
    EXPECT_FALSE(Global<Scenes>().FindObject("/CanvasPlayer/EnemyTeamBonuses"));
}

} // namespace
} // namespace Testing
