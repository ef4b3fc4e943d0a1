/*
 * Checks the bar of soldier orders in two forms: one that builds no entries and lets the player's
 * soldiers cast by themselves, and the fast-progression one, with a button for each soldier and a
 * mode for the whole team. Agents reach the bar by joining a team of the world registered for
 * layer 0, and its decisions are read back from the auto-cast tag on their archetype module.
 * Changes of battle state drive the rest, up to the outro, where the bar hands its counts to the
 * orders model. The environment manager is shared by the whole process, so the fixture empties it
 * after each test.
 */
#include "game/ui/battle/orders/SoldierOrdersView.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/assets/Resources.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/ui/battle/orders/SoldierOrderButtonView.h"
#include "support/game/FixedBattleState.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;
using Quillon::EnvironmentManager;

/// The bar of this game's population, which builds no entries, over a world of bare agents.
class SoldierOrdersViewTest : public GameTest
{
protected:
    SoldierOrdersViewTest()
    {
        // Both teams must exist before an agent joins, because joining looks the team up by name.
        world->AddTeam(New<Quillon::Team>("Blue"));
        world->AddTeam(New<Quillon::Team>("Red"));
    }

    ~SoldierOrdersViewTest() override { EnvironmentManager::Instance().Dispose(); }

    // Kept out of the constructor so that a test can choose whether the bar or the world comes
    // first.
    void CreateBar() { bar = &SceneObject::Create("SoldierOrders").AddComponent<SoldierOrdersView>(); }

    /// An agent whose assembly has not finished when it joins its team.
    Ref<Agent> Join(std::string_view team, std::string job = JobHelper::SOLDIER, bool isAssembling = false)
    {
        // Only with isAssembling does the body carry the assembly controller, which tells the bar
        // to wait; other agents count as complete when they join. The controller has to be on the
        // body before the agent enters the team.
        SceneObject& body = SceneObject::Create("Body");
        if (isAssembling) {
            body.AddComponent<SoldierPostAgentCreationController>();
        }
        const auto agent = New<Agent>();
        agent->jobName = std::move(job);
        agent->actor = New<Quillon::Actor>(body);
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        world->AddAgent(agent);
        // Joining the team is what the bar reacts to. It comes after the modules because the tag
        // goes onto the archetype module during this call, before any frame runs.
        world->GetTeamByName(team)->Add(*agent);
        return agent;
    }

    static bool CastsByItself(const Agent& agent)
    {
        return agent.GetModule<Quillon::ArchetypeModule>()->HasTag(AbilityHelper::AUTO_CAST_TAG);
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Handle<SoldierOrdersView> bar;
};

TEST_F(SoldierOrdersViewTest, OnlyThePlayersSoldiersCastByThemselvesOnceTheyAreAssembled)
{
    EnvironmentManager::Instance().AddEnvironment(0, world);
    CreateBar();

    const Ref<Agent> soldier = Join("Blue");
    EXPECT_TRUE(CastsByItself(*soldier));
    EXPECT_FALSE(CastsByItself(*Join("Red")));
    // The team alone is not enough: an agent on the player's side with another job is left as it
    // is.
    EXPECT_FALSE(CastsByItself(*Join("Blue", "Referee")));

    const Ref<Agent> assembling = Join("Blue", JobHelper::SOLDIER, true);
    EXPECT_FALSE(CastsByItself(*assembling)) << "its modules are not all there yet";
    auto& assembly = *assembling->actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    // Fired by hand, this stands for the end of the assembly and makes the bar treat the agent as
    // it would a complete one.
    assembly.initialized.Execute(*assembling);
    EXPECT_TRUE(CastsByItself(*assembling));

    // The tag is taken away and the same event fired again: if the bar still listened, the tag
    // would come back.
    assembling->GetModule<Quillon::ArchetypeModule>()->RemoveTag(AbilityHelper::AUTO_CAST_TAG);
    assembly.initialized.Execute(*assembling);
    EXPECT_FALSE(CastsByItself(*assembling)) << "a later change of room is no new soldier";
}

TEST_F(SoldierOrdersViewTest, ABarMadeBeforeTheBattlesWorldWaitsForIt)
{
    CreateBar();
    EnvironmentManager::Instance().AddEnvironment(0, world);
    EXPECT_TRUE(CastsByItself(*Join("Blue")));
}

TEST_F(SoldierOrdersViewTest, TheOutroHandsTheUntouchedCountsToTheTracking)
{
    EnvironmentManager::Instance().AddEnvironment(0, world);
    CreateBar();
    SoldierOrdersModel& model = Get<SoldierOrdersModel>();
    // The model starts with values an untouched bar would not hand over, so the checks below show
    // that the outro overwrote them.
    model.fullAuto = false;
    model.modeSwitches = 4;
    model.abilityTrigger[2] = 1;

    const auto outro = New<FixedBattleState>(BattleStateType::OUTRO);
    Get<BattleModel>().ChangeBattleState(*outro);
    EXPECT_TRUE(model.fullAuto);
    EXPECT_EQ(model.modeSwitches, 0);
    EXPECT_EQ(model.abilityTrigger, (std::array<uint32_t, 5>{}));
    EXPECT_EQ(model.autoSoldier, (std::array<uint32_t, 5>{}));
}

/// The bar of the fast-progression population, from the battle's own template, over soldiers of three roles.
class SoldierOrderBarTest : public SoldierOrdersViewTest
{
protected:
    SoldierOrderBarTest()
    {
        EnvironmentManager::Instance().AddEnvironment(0, world);
        SceneObject& object = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierOrderBar"));
        bar = object.GetComponent<SoldierOrdersView>();
        // The population is set before any soldier joins, since it decides whether a joining
        // soldier gets an entry or the auto-cast tag.
        bar->SetFastRPGPopulation(true);
        RunFrames(1);
    }

    Ref<Agent> JoinAs(uint32_t role)
    {
        const Ref<SoldierConfig> config = New<SoldierConfig>();
        config->roleId = role;
        const Ref<Agent> agent = New<Agent>();
        agent->jobName = JobHelper::SOLDIER;
        agent->actor = New<Quillon::Actor>(SceneObject::Create("Body"));
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        const auto blackboard = New<Quillon::BlackboardModule>();
        // The role travels in the soldier's configuration on the blackboard. The module must be on
        // the agent before it joins the team, when the bar reads the role for its entry.
        blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, config);
        agent->AddModule(blackboard);
        world->AddAgent(agent);
        world->GetTeamByName("Blue")->Add(*agent);
        return agent;
    }

    void Enter(BattleStateType state)
    {
        // The fixture holds on to the states it enters, so the one the battle model was given last
        // is still alive when the next change comes.
        states.push_back(New<FixedBattleState>(state));
        Get<BattleModel>().ChangeBattleState(*states.back());
    }

    /// The entries in the bar's order, by role.
    std::vector<uint32_t> Roles() const
    {
        // The bar's list of orders is in order of joining, while the children are in order of
        // display. Walking the children and matching portraits turns the first into the second; a
        // child without an order is skipped.
        std::vector<uint32_t> roles;
        for (const Ref<SceneObject>& entry : bar->Owner().Find("Bar")->Children()) {
            for (const SoldierOrdersView::SoldierOrder& order : bar->SoldierOrders()) {
                if (order.portrait == entry.Get()) {
                    roles.push_back(order.role);
                }
            }
        }
        return roles;
    }

    // The slot is a place on screen counted from 0, not the order of joining, and a slot beyond
    // the last entry throws.
    HB_SelectSoldierOrderButton& ButtonAt(int slot) const
    {
        SceneObject& entry = *bar->Owner().Find("Bar")->Children().at(static_cast<size_t>(slot));
        return *entry.GetComponentInChildren<SoldierOrderButtonView>(Inactive::INCLUDE)->soldierOrderButton();
    }

    std::string ModeLabel() const { return bar->ModeButton()->Find("Pivot/Mode")->RequireComponent<Text>().GetText(); }

    std::vector<Ref<FixedBattleState>> states;
};

TEST_F(SoldierOrderBarTest, EachSoldierGetsAnEntryThatCountsItsTapsByPlaceAndTheModeFollowsTheButtons)
{
    using View = SoldierOrdersView;
    // The roles join mixed, so that the grouping by role can be told apart from the order of
    // joining.
    const Ref<Agent> specialistA = JoinAs(View::SPECIALIST_ROLE);
    const Ref<Agent> attackerB = JoinAs(View::ATTACKER_ROLE);
    const Ref<Agent> heavyC = JoinAs(View::HEAVY_ROLE);
    const Ref<Agent> specialistD = JoinAs(View::SPECIALIST_ROLE);
    const Ref<Agent> attackerE = JoinAs(View::ATTACKER_ROLE);
    EXPECT_FALSE(CastsByItself(*specialistA)) << "the player decides";
    ASSERT_EQ(bar->SoldierOrders().size(), 5u);
    ASSERT_TRUE(bar->ModeButton());
    EXPECT_FALSE(bar->ModeButton()->IsActiveSelf()) << "until the battle runs";
    EXPECT_EQ(ModeLabel(), "MANUAL");

    Enter(BattleStateType::BATTLE_RUNNING);
    EXPECT_TRUE(bar->ModeButton()->IsActiveSelf());
    EXPECT_EQ(Roles(), (std::vector{View::SPECIALIST_ROLE, View::SPECIALIST_ROLE, View::ATTACKER_ROLE,
                                    View::ATTACKER_ROLE, View::HEAVY_ROLE}));
    // Order 3 is specialist D, the fourth to join. The bar therefore reads D, A, B, E, C:
    // specialists first, then attackers, then the heavy.
    EXPECT_EQ(bar->SoldierOrders()[3].portrait->SiblingIndex(), 0) << "the last specialist leads";

    // The third place holds attacker B: a tap puts it on auto, a second takes it off again uncounted.
    ButtonAt(2).OnPointerClick({});
    EXPECT_TRUE(CastsByItself(*attackerB));
    // The array is indexed by place in the bar, so B's tap counts at index 2 although B joined
    // second.
    EXPECT_EQ(bar->autoSoldier, (std::array<uint32_t, 5>{0, 0, 1, 0, 0}));
    EXPECT_FALSE(bar->fullAuto);
    ButtonAt(2).OnPointerClick({});
    EXPECT_FALSE(CastsByItself(*attackerB));
    EXPECT_EQ(bar->autoSoldier, (std::array<uint32_t, 5>{0, 0, 1, 0, 0}));

    // The mode button puts all five on auto and counts as one mode switch; it adds nothing to the
    // taps counted by place.
    bar->ModeButton()->GetComponent<HB_BaseButton>()->Click();
    EXPECT_EQ(bar->OrderMode(), View::SoldierOrderMode::AUTO);
    EXPECT_EQ(ModeLabel(), "AUTO");
    for (const Ref<Agent>& soldier : {specialistA, attackerB, heavyC, specialistD, attackerE}) {
        EXPECT_TRUE(CastsByItself(*soldier));
    }
    // Slot 4 is heavy C. Taking one soldier off auto is enough to turn the label back to manual.
    ButtonAt(4).OnPointerClick({});
    EXPECT_EQ(ModeLabel(), "MANUAL") << "one soldier waits for the player again";

    Enter(BattleStateType::OUTRO);
    SoldierOrdersModel& model = Get<SoldierOrdersModel>();
    EXPECT_FALSE(model.fullAuto);
    // The label changed twice, but only the press of the mode button counts as a switch. C's tap
    // took it off auto, so it left no count at place 4 either.
    EXPECT_EQ(model.modeSwitches, 1u);
    EXPECT_EQ(model.autoSoldier, (std::array<uint32_t, 5>{0, 0, 1, 0, 0}));
    // The outro also clears the entries, so they can't be used after the counts have been handed
    // over.
    EXPECT_TRUE(bar->SoldierOrders().empty());
}

TEST_F(SoldierOrderBarTest, TheSpotlightHoldsTheBattleForASecondAndGivesBackOnlyItsOwnPause)
{
    SceneObject::Create("Camera").AddComponent<Camera>().isMain = true;
    const Ref<Agent> soldier = JoinAs(SoldierOrdersView::SPECIALIST_ROLE);
    BattlePauseService& pause = Get<BattlePauseService>();
    bar->AbilityCastSpotlight(true, soldier.Get());
    RunFrames(1);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // Slightly more than the second the spotlight lasts, so the pause must have been given back by
    // then.
    RunSeconds(1.1);
    EXPECT_EQ(pause.PauseSourceCount(), 0) << "a second of real time";

    // Someone else's pause outlives the spotlight, and a bar that ends it again gives back nothing.
    pause.PauseBattle();
    bar->AbilityCastSpotlight(true, soldier.Get());
    RunFrames(1);
    EXPECT_EQ(pause.PauseSourceCount(), 2);
    Enter(BattleStateType::TRANSITIONNING);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    Enter(BattleStateType::CINEMATIC);
    EXPECT_EQ(pause.PauseSourceCount(), 1);
    // Gives back the test's own pause, the last one held.
    pause.ResumeBattle();
}

} // namespace
} // namespace Testing
