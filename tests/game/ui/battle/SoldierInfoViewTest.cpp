/*
 * Checks the information panel on the soldier canvas with soldiers spawned through the battle's
 * own services. The fixture picks a soldier, spawns the first wave and gives each living soldier a
 * canvas, kept in the same order as the model's list. One test fires the events of the orders
 * model and watches the player's panel appear and vanish; the other compares the enemies' status
 * tags with the battle's configuration. Both reach the panel by the soldier's index, so the two
 * lists must stay in step.
 */
#include "game/ui/battle/canvases/SoldierInfoView.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/ui/battle/canvases/SoldierInfoBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "support/game/BattleServicesTest.h"

namespace Testing {
namespace {

/// The player's soldier and the first wave's enemies of the game's own bodies, each under the game's soldier canvas.
class SoldierInfoViewTest : public BattleServicesTest
{
protected:
    SoldierInfoViewTest() : BattleServicesTest(false)
    {
        // The labels are loaded before any panel is built. The panels show them in capitals, so
        // "Lv." at level 1 reads "LV.1" and "Boss" reads "BOSS".
        LocalizationModel::Find()->AddContent({{"LABEL_LEVEL", "Lv."}, {"TAG_BOSS", "Boss"}, {"TAG_ELITE", "Elite"}});
        ChooseFirstMission();
        Pick("Okoro");
        EXPECT_TRUE(SpawnWave());
        console.Take("Game mode not handled in battle soldier service");
        // The canvases follow the order of the living soldiers, so canvas 0 belongs to soldier 0,
        // the player's, and the enemies start at 1.
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().AliveSoldierAgents()) {
            SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
            for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
                widget->SetAgent(*world, *soldier->quilAgent);
            }
            canvases.push_back(&canvas);
        }
        RunFrames(1);
    }

    // An index without a canvas throws here instead of reading past the end, and the search
    // includes views that are inactive.
    SoldierInfoView& Info(size_t index) const
    {
        return *canvases.at(index)->GetComponentInChildren<SoldierInfoView>(Inactive::INCLUDE);
    }
    // False covers both a panel that was never made and one that is hidden, so a test that expects
    // false first asserts that the panel exists.
    bool Shows(size_t index) const
    {
        const Handle<SoldierInfoBehaviour>& panel = Info(index).soldierInfoBehaviour();
        return panel && panel->Owner().IsActiveSelf();
    }
    // Goes through the panel without checking for it, so callers assert beforehand that it is
    // there.
    std::string Line(size_t index, std::string_view name) const
    {
        return Info(index)
            .soldierInfoBehaviour()
            ->Owner()
            .Find("Texts/" + std::string(name))
            ->RequireComponent<Engine::Text>()
            .GetText();
    }
    // Wraps one soldier's agent in a set, the form in which the candidate events carry their
    // soldiers.
    static Ref<Quillon::AgentSet> SetOf(const SoldierAgent& soldier)
    {
        return New<Quillon::AgentSet>(Quillon::AgentList{soldier.quilAgent});
    }

    std::vector<Handle<SceneObject>> canvases;
};

TEST_F(SoldierInfoViewTest, ThePanelShowsWhileItsSoldierIsACandidate)
{
    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    const SoldierAgent& player = *soldiers.AliveSoldierAgents()[0];
    ASSERT_EQ(player.TeamName(), "Blue");
    ASSERT_TRUE(Info(0).soldierInfoBehaviour());
    EXPECT_FALSE(Shows(0));
    EXPECT_EQ(Line(0, "Level"), "LV.1");
    EXPECT_FALSE(Info(0).soldierInfoBehaviour()->Owner().Find("Texts/Status")->IsActiveSelf())
        << "the player's has none";

    OrdersModel& orders = Get<OrdersModel>();
    // The temporary set lives until the end of the full statement, so the raw pointer stays valid
    // while the listeners run.
    orders.candidatesChanged.Execute(SetOf(player).Get());
    EXPECT_TRUE(Shows(0));
    // This event carries the id of the picked soldier: the player's panel hides because the id
    // belongs to someone else.
    orders.orderTargetSelected.Execute(soldiers.RedTeam()[0]->Id());
    EXPECT_FALSE(Shows(0)) << "another soldier was picked";
    orders.orderTargetUnselected.Execute(SetOf(player).Get());
    EXPECT_TRUE(Shows(0));
    // Becoming the main agent hides the soldier's own panel until the manual ability is completed.
    orders.mainAgentChanged.Execute("Blue", player.Id());
    EXPECT_FALSE(Shows(0));
    orders.manualAbilityCompleted.Execute(true);
    EXPECT_TRUE(Shows(0));
}

TEST_F(SoldierInfoViewTest, AnEnemyShowsItsRankInTheWave)
{
    const BattleConfig& battle = *Get<BattleModel>().CurrentConfig();
    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    // Without an enemy the loop below would pass without checking anything.
    ASSERT_GT(soldiers.RedCount(), 0);
    for (size_t index = 1; index < canvases.size(); index++) {
        const SoldierAgent& enemy = *soldiers.AliveSoldierAgents()[index];
        SCOPED_TRACE(enemy.Name());
        ASSERT_TRUE(Info(index).soldierInfoBehaviour()) << "every enemy of the wave has its progression";
        const std::vector<uint32_t>& listed = battle.soldiers[0];
        // Takes the first place of the soldier's configuration in the wave, so duplicates share
        // one status: in a list of 7, 9, 7 both soldiers with id 7 use place 0.
        const size_t first = std::ranges::find(listed, enemy.soldierConfig->id) - listed.begin();
        // The status list may be shorter than the soldier list; a place beyond its end counts as
        // NORMAL, which shows no tag.
        const int status = first < battle.statuses[0].size() ? battle.statuses[0][first] : EnemyStatus::NORMAL;
        const bool hasTag = status == EnemyStatus::BOSS || status == EnemyStatus::ELITE;
        EXPECT_EQ(Info(index).soldierInfoBehaviour()->Owner().Find("Texts/Status")->IsActiveSelf(), hasTag);
        if (status == EnemyStatus::BOSS) {
            EXPECT_EQ(Line(index, "Status"), "BOSS");
        }
    }
}

} // namespace
} // namespace Testing
