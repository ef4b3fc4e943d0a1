/*
 * Runs the mana bar view against the game's ability and battle models, with the constants loaded
 * from the configuration. Battle state, pause and action camera decide whether the bar shows and
 * whether mana refills, while changes of the player's mana reach the gauges as named events. Many
 * tests pause the battle first, so that the refill cannot disturb the exact amounts they set.
 */
#include "game/ui/battle/mana/ManaView.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/helpers/battle/TeamHelper.h"
#include "support/engine/Near.h"
#include "support/game/EventProbe.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The game's mana bar over the game's constants: one point to start with, one more every 4 s, three at most.
class ManaViewTest : public GameTest
{
protected:
    ManaViewTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        // Queued before the bar exists, so that the first test can tell that setting up the view
        // empties the queues.
        mana.RegisterInManaQueue(7, TeamHelper::RED);
        bar = &Instantiate(*Resources::Require<Template>("UI/Battle/ManaBar")).RequireComponent<ManaView>();
        RunFrames(1);
    }

    void Enter(BattleStateType state)
    {
        // Keeps each state alive for the whole test, since the model receives only a reference.
        _states.push_back(New<FixedBattleState>(state));
        battle.ChangeBattleState(*_states.back());
    }

    bool IsShown() const { return bar->root->IsActiveSelf(); }

    AbilityModel& mana = Get<AbilityModel>();
    BattleModel& battle = Get<BattleModel>();
    Handle<ManaView> bar;

private:
    std::vector<Ref<FixedBattleState>> _states;
};

TEST_F(ManaViewTest, SetsUpBothTeamsAndRefillsThemOnlyWhileTheBattleRunsUnpaused)
{
    EXPECT_EQ(mana.initMana, 1);
    EXPECT_EQ(mana.manaRefillTime, 4);
    EXPECT_EQ(mana.maxMana, 3);
    EXPECT_EQ(mana.playerMana, 1);
    EXPECT_EQ(mana.enemyMana, 1);
    EXPECT_FALSE(mana.GetNextSoldierInAbilityQueue(TeamHelper::RED)) << "the queues start empty";
    EXPECT_FALSE(IsShown());

    RunSeconds(2);
    EXPECT_EQ(mana.playerMana, 1) << "no refill before the battle runs";

    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_TRUE(IsShown());
    // Two seconds at one point per 4 s add half a point: 1 + 2 / 4 = 1.5. The tolerance covers the
    // frame steps.
    RunSeconds(2);
    EXPECT_NEAR(mana.playerMana, 1.5f, 0.05f);
    EXPECT_NEAR(mana.enemyMana, 1.5f, 0.05f);

    battle.SetIsPaused(true);
    const float paused = mana.playerMana;
    RunSeconds(2);
    EXPECT_EQ(mana.playerMana, paused);
    battle.SetIsPaused(false);

    // Ten more seconds would add 2.5 and bring the total to 4, so the maximum of 3 has to cut it
    // off.
    RunSeconds(10);
    EXPECT_EQ(mana.playerMana, 3) << "capped";

    // Leaving the running battle for the intro hides the bar and puts both teams back to the
    // initial point.
    Enter(BattleStateType::INTRO);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(mana.playerMana, 1);
    EXPECT_EQ(mana.enemyMana, 1);
}

TEST_F(ManaViewTest, GaugesFillPointByPointAndTheTextShowsWholePoints)
{
    Enter(BattleStateType::BATTLE_RUNNING);
    battle.SetIsPaused(true);
    // Writing the field announces nothing; AddMana then brings it to 2.5 and lets the view know.
    // Two gauges are full, the third is half full, and the text rounds down to 2.
    mana.playerMana = 1.5f;
    mana.AddMana(1, TeamHelper::BLUE);

    std::vector<float> fills;
    for (const Handle<Engine::Image>& gauge : bar->gauges) {
        // A hidden gauge is recorded as -1, which no fill can be mistaken for.
        fills.push_back(gauge->Owner().IsActiveSelf() ? gauge->FillAmount() : -1);
    }
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 0.5f}));
    EXPECT_EQ(bar->manaText->GetText(), "2");

    mana.playerMana = 0.25f;
    // Unpausing lets the refill run, and that frame carries the new value to the view. It adds far
    // less than the 0.75 missing to the first point, so the text reads 0.
    battle.SetIsPaused(false);
    RunFrames(1);
    EXPECT_FALSE(bar->gauges[1]->Owner().IsActiveSelf());
    EXPECT_EQ(bar->manaText->GetText(), "0");
}

TEST_F(ManaViewTest, GainsLossesAndWantsOfThePlayersManaAreAnnouncedToTheGauges)
{
    EventProbe& probe =
        EventProbe::Create({"EvGaugeFull", "EvGaugeFull1", "EvGaugeLost", "EvGaugeLost1", "EvGaugeOut"});
    Enter(BattleStateType::BATTLE_RUNNING);
    battle.SetIsPaused(true);
    // Lets the events of entering the battle pass, and the Take below discards them.
    RunFrames(6);
    probe.Take();

    // 1.9 + 0.1 completes the second point. Gauges count from 0, so the event for it ends in 1.
    mana.playerMana = 1.9f;
    mana.AddMana(0.1f, TeamHelper::BLUE);
    RunFrames(6);
    EXPECT_EQ(probe.Take(), "EvGaugeFull EvGaugeFull1") << "the plain event at once, the gauge's at the next frame";

    // Going from 2.4 to 1.4 leaves the second gauge no longer full, so the loss is reported for
    // gauge 1.
    mana.playerMana = 2.4f;
    ASSERT_TRUE(mana.TryConsumeMana(TeamHelper::BLUE, 1));
    RunFrames(6);
    EXPECT_NEAR(mana.playerMana, 1.4f, 1e-5f);
    EXPECT_EQ(probe.Take(), "EvGaugeLost EvGaugeLost1");

    mana.enemyMana = 0.9f;
    mana.AddMana(0.1f, TeamHelper::RED);
    mana.playerManaNeeded.Execute();
    RunFrames(6);
    EXPECT_EQ(probe.Take(), "") << "the enemy's mana and a want with a point left change nothing";

    // Half a point cannot pay for anything that costs a whole one, so this want is answered with
    // the empty signal and a new text colour.
    mana.playerMana = 0.5f;
    mana.playerManaNeeded.Execute();
    RunFrames(6);
    EXPECT_EQ(probe.Take(), "EvGaugeOut");
    EXPECT_EQ(bar->manaText->GetColor(), Color(152 / 255.0f, 146 / 255.0f, 123 / 255.0f));
}

TEST_F(ManaViewTest, AnActionCameraHidesTheBarAndItsEndReplaysTheCurrentMana)
{
    EventProbe& probe = EventProbe::Create({"EvGaugeFull", "EvGaugeFull1"});
    Enter(BattleStateType::BATTLE_RUNNING);
    battle.SetIsPaused(true);
    mana.playerMana = 2;
    RunFrames(6);
    probe.Take();

    Get<BattleSoldiersModel>().NotifyActionCamBegin(false);
    EXPECT_FALSE(IsShown());
    // Entering the running state normally shows the bar, but an action camera in progress takes
    // precedence.
    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_FALSE(IsShown()) << "the camera still runs";

    // The end of the camera shows the bar and announces the 2 points it holds as if they had just
    // been gained, though the amount has not changed.
    Get<BattleSoldiersModel>().NotifyActionCamEnd(false);
    EXPECT_TRUE(IsShown());
    RunFrames(6);
    EXPECT_EQ(probe.Take(), "EvGaugeFull EvGaugeFull1");
}

} // namespace
} // namespace Testing
