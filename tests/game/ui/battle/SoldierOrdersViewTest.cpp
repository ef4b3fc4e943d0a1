#include "game/ui/battle/orders/SoldierOrdersView.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/helpers/battle/JobHelper.h"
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
        world->AddTeam(New<Quillon::Team>("Blue"));
        world->AddTeam(New<Quillon::Team>("Red"));
    }

    ~SoldierOrdersViewTest() override { EnvironmentManager::Instance().Dispose(); }

    void CreateBar() { bar = &SceneObject::Create("SoldierOrders").AddComponent<SoldierOrdersView>(); }

    /// An agent whose assembly has not finished when it joins its team.
    Ref<Agent> Join(std::string_view team, std::string job = JobHelper::SOLDIER, bool isAssembling = false)
    {
        SceneObject& body = SceneObject::Create("Body");
        if (isAssembling) {
            body.AddComponent<SoldierPostAgentCreationController>();
        }
        const auto agent = New<Agent>();
        agent->jobName = std::move(job);
        agent->actor = New<Quillon::Actor>(body);
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        world->AddAgent(agent);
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
    EXPECT_FALSE(CastsByItself(*Join("Blue", "Referee")));

    const Ref<Agent> assembling = Join("Blue", JobHelper::SOLDIER, true);
    EXPECT_FALSE(CastsByItself(*assembling)) << "its modules are not all there yet";
    auto& assembly = *assembling->actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    assembly.initialized.Execute(*assembling);
    EXPECT_TRUE(CastsByItself(*assembling));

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

} // namespace
} // namespace Testing
