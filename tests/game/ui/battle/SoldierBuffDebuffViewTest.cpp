/*
 * Checks how the soldier canvas shows buffs and debuffs as stacks of icons, and how a distribution
 * sends travelling icons to other soldiers' canvases. The fixture binds one soldier with stat,
 * health and ability modules to the canvas. Tests then execute the modules' events with requests
 * they build themselves, so the display is exercised without a stat being changed through the
 * module. Results are read from the active stacks and from the widget's maps of buff id to stack.
 * Animated removals need time to run before a stack counts as gone.
 */
#include "game/ui/battle/buffs/SoldierBuffDebuffView.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/effects/Buff.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/ui/battle/buffs/BuffStackBehaviour.h"
#include "game/ui/battle/buffs/BuffTravelingIconBehaviour.h"
#include "game/ui/battle/buffs/SoldierBuffDebuffBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Request = StatModule::BuffRequest;

/// The game's soldier canvas over a soldier with stats and abilities.
class SoldierBuffDebuffViewTest : public GameTest
{
protected:
    // The configuration is loaded first because the stat module is built from a real soldier's
    // config. Which soldier comes first does not matter to the tests, which send amounts of their
    // own.
    SoldierBuffDebuffViewTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        const SoldierConfig& config = *Get<SoldiersConfigModel>().soldiersById.Values().front();
        stats = New<StatModule>(config, New<SoldierProgression>(config), config.rawStat, std::vector<Ref<Buff>>(),
                                OrderedMap<uint32_t, float>());
        soldier->AddModule(stats);
        soldier->AddModule(health);
        soldier->AddModule(abilities);
        world->AddAgent(soldier);
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
        RunFrames(1);
    }

    // The id is what the widget files the change under and what Remove later refers to. A duration
    // left at 0 makes the change permanent, and isBuff is passed apart from the sign of the
    // amount, so a debuff needs both false and a negative value.
    Request Change(int id, StatType stat, bool isBuff, float flat, float duration = 0) const
    {
        return Request(soldier, id, static_cast<int>(stat), true, true, isBuff, false, flat, 0, duration, false);
    }
    void Show(const Request& request) const { stats->buffAdditionStarted.Execute(request); }
    // The buff is a temporary that lives for the length of the call. endedNaturally selects the
    // leaving animation: true for a time-out, false for a dispel.
    void Remove(int id, StatType stat, float flat, bool endedNaturally) const
    {
        Buff buff(id, static_cast<int>(stat), flat, 0, true, true);
        stats->buffRemoved.Execute(*stats, buff, endedNaturally);
    }

    SoldierBuffDebuffBehaviour& Widget() const
    {
        return *canvas.GetComponentInChildren<SoldierBuffDebuffBehaviour>(Inactive::INCLUDE);
    }
    // The search leaves out inactive objects, so stacks that wait for reuse are not counted. The
    // order is that of the hierarchy, which lets a test expect the Primary row ahead of the
    // Secondary one.
    std::vector<BuffStackBehaviour*> VisibleStacks() const
    {
        std::vector<BuffStackBehaviour*> visible;
        for (BuffStackBehaviour* stack : Widget().Owner().GetComponentsInChildren<BuffStackBehaviour>()) {
            visible.push_back(stack);
        }
        return visible;
    }
    static float PermanentAlpha(const BuffStackBehaviour& stack) { return stack.PermanentIcon()->GetColor().a; }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Quillon::Agent> soldier = New<Quillon::Agent>();
    // Left empty here because it is built from a config that exists only after the constructor has
    // loaded the configuration.
    Ref<StatModule> stats;
    Ref<HealthModule> health = New<HealthModule>(100.0f);
    Ref<AbilityModule> abilities =
        New<AbilityModule>(std::vector<Ref<AbilityConfig>>{}, AbilityModule::Constants(), true, true);
    // Instantiated before the constructor's body runs, thus before the configuration is loaded;
    // its widgets get their soldier at the end of that body.
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
};

TEST_F(SoldierBuffDebuffViewTest, OnlyTheListedStatsShowInTheirRows)
{
    // TENACITY is refused as a debuff here and accepted as a buff further down, so the row depends
    // on the kind of change as well as on the stat.
    Show(Change(1, StatType::TENACITY, false, -5));
    Show(Change(2, StatType::WS_RELOAD, true, 5));
    EXPECT_TRUE(VisibleStacks().empty()) << "a debuff of a side stat, and a stat in no row";

    Show(Change(3, StatType::BS_ARMOR, false, -5, 4));
    ASSERT_EQ(VisibleStacks().size(), 1u);
    EXPECT_EQ(VisibleStacks()[0]->Owner().Parent()->Name(), "Primary");
    EXPECT_EQ(VisibleStacks()[0]->FillIcon()->GetColor(), CustomColorHelper::DEBUFF_RED);

    Show(Change(4, StatType::TENACITY, true, 5, 4));
    ASSERT_EQ(VisibleStacks().size(), 2u);
    EXPECT_EQ(VisibleStacks()[1]->Owner().Parent()->Name(), "Secondary");
}

TEST_F(SoldierBuffDebuffViewTest, IdenticalPermanentBuffsShareAStackUntilTheLastOfThemLeaves)
{
    Show(Change(1, StatType::BS_DMG, true, 10));
    Show(Change(2, StatType::BS_DMG, true, 10));
    ASSERT_EQ(VisibleStacks().size(), 1u);
    BuffStackBehaviour& shared = *VisibleStacks()[0];
    // The alpha grows with the buffs that share the stack: 0.4 for these two, and 0.2 once one of
    // them has left.
    EXPECT_FLOAT_EQ(PermanentAlpha(shared), 0.4f);
    Show(Change(3, StatType::BS_DMG, true, 12));
    EXPECT_EQ(VisibleStacks().size(), 2u) << "another value, another stack";

    Remove(1, StatType::BS_DMG, 10, false);
    // A second is long enough for a leaving animation to finish, so a stack released too early
    // would be inactive by now.
    RunSeconds(1);
    EXPECT_TRUE(shared.Owner().IsActiveSelf()) << "the second buff still shows there";
    EXPECT_FLOAT_EQ(PermanentAlpha(shared), 0.2f);
    EXPECT_EQ(Widget().Buffs().At(2).Get(), &shared);

    // A new change of another kind must not take the stack that still shows buff 2.
    Show(Change(4, StatType::BS_DMG, true, 7, 3));
    EXPECT_NE(Widget().Buffs().At(4).Get(), &shared);

    Remove(2, StatType::BS_DMG, 10, false);
    RunSeconds(1);
    EXPECT_FALSE(shared.Owner().IsActiveSelf()) << "gone with the last of its buffs";
}

TEST_F(SoldierBuffDebuffViewTest, APermanentBuffNeverMergesIntoATimedOne)
{
    // Stat, kind and amount are equal in both changes; the duration of 5 s against none is what
    // has to keep them apart.
    Show(Change(1, StatType::BS_DMG, true, 10, 5));
    Show(Change(2, StatType::BS_DMG, true, 10));
    EXPECT_EQ(VisibleStacks().size(), 2u);
    EXPECT_NE(Widget().Buffs().At(1), Widget().Buffs().At(2));
}

TEST_F(SoldierBuffDebuffViewTest, ATimedStackDrainsAndLeavesByTimeOutOrDispel)
{
    Show(Change(1, StatType::BS_DMG, true, 10, 4));
    BuffStackBehaviour& stack = *VisibleStacks()[0];
    // Two of the four seconds have passed, so half of the fill is left.
    RunSeconds(2);
    EXPECT_NEAR(stack.FillIcon()->FillAmount(), 0.5f, 0.03f);
    // The same id is shown again with a full duration. A restarted drain would put the fill back
    // near 1 instead of 0.5.
    Show(Change(1, StatType::BS_DMG, true, 10, 4));
    RunFrames(1);
    EXPECT_NEAR(stack.FillIcon()->FillAmount(), 0.5f, 0.03f) << "shown again, it keeps its drain";
    EXPECT_EQ(VisibleStacks().size(), 1u);

    Remove(1, StatType::BS_DMG, 10, true);
    EXPECT_TRUE(stack.GetAnimator()->GetBool(SoldierBuffDebuffBehaviour::TIMEOUT_BOOL));
    Show(Change(2, StatType::BS_ARMOR, false, -3, 4));
    BuffStackBehaviour& debuff = *Widget().Debuffs().At(2);
    Remove(2, StatType::BS_ARMOR, -3, false);
    EXPECT_TRUE(debuff.GetAnimator()->GetBool(SoldierBuffDebuffBehaviour::DISPEL_BOOL));
    // No change was shown under id 9, so this removal has to pass without effect.
    Remove(9, StatType::BS_ARMOR, -3, false);
    RunSeconds(1);
    EXPECT_TRUE(VisibleStacks().empty()) << "both removals played and handed their stacks back";

    // Both stacks are free by now and either may be handed out, so the test accepts the one or the
    // other but not a third.
    Show(Change(3, StatType::BS_SKILL_DMG, true, 3, 4));
    EXPECT_TRUE(VisibleStacks()[0] == &stack || VisibleStacks()[0] == &debuff) << "a free stack is reused";
}

TEST_F(SoldierBuffDebuffViewTest, ADistributionFliesAnIconToEachTargetsCanvas)
{
    std::vector<Ref<Quillon::Agent>> targets;
    std::vector<SceneObject*> targetCanvases;
    for (int i = 0; i < 3; i++) {
        const auto target = New<Quillon::Agent>();
        world->AddAgent(target);
        SceneObject& targetCanvas = SceneObject::Create(fmt::format("Canvas{}", i));
        // The widget finds a target's canvas through this map by agent id. The canvases are bare
        // objects because all they have to do is receive the icon as a child.
        Get<BattleModel>().agentIdToSoldierCanvasSceneObject.Set(target->id, &targetCanvas);
        targets.push_back(target);
        targetCanvases.push_back(&targetCanvas);
    }
    const auto set = New<Quillon::AgentSet>(targets);
    const StatModule::DistributionRequest distribution{.requestID = 7, .agentRequester = soldier, .isBuff = true};
    abilities->buffDistributionRequired.Execute(distribution, set.Get());
    for (SceneObject* target : targetCanvases) {
        EXPECT_EQ(target->GetComponentsInChildren<BuffTravelingIconBehaviour>().size(), 1u);
    }
    // Long enough for the icons to land but not for them to leave: the animator's flag is set
    // while the icon still hangs under its target.
    RunSeconds(0.35);
    for (SceneObject* target : targetCanvases) {
        const auto landed = target->GetComponentsInChildren<BuffTravelingIconBehaviour>(Inactive::INCLUDE);
        ASSERT_EQ(landed.size(), 1u);
        EXPECT_TRUE(landed[0]->GetAnimator()->GetBool(BuffTravelingIconBehaviour::ONTARGET_BOOL));
    }
    RunSeconds(1);
    for (SceneObject* target : targetCanvases) {
        EXPECT_TRUE(target->GetComponentsInChildren<BuffTravelingIconBehaviour>().empty()) << "back in the pool";
    }
    // A distribution without a set of targets must return quietly; an exception here would fail
    // the test.
    abilities->buffDistributionRequired.Execute(distribution, nullptr);
}

TEST_F(SoldierBuffDebuffViewTest, NoStackShowsAfterTheSoldiersDeath)
{
    Show(Change(1, StatType::BS_DMG, true, 10, 4));
    // The stack still has its 4 s to run, so it is the death and not a time-out that hides it. The
    // check covers the whole hierarchy because a parent may be what was switched off.
    health->Kill();
    EXPECT_FALSE(Widget().Owner().IsActiveInHierarchy());
}

} // namespace
} // namespace Testing
