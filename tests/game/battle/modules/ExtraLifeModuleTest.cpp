/*
 * Checks who may use up an extra life when a soldier falls, and which tags show the outcome. The
 * fixture sets up a context with the battle model and the two life controllers, then spawns two
 * soldiers of one team. Lives go in through the owner's module, and the tests read them back from
 * the model's list for that team. Damage then takes a soldier to zero hit points, and its tags
 * tell whether it was killed, revives itself or is to be revived for the team.
 */
#include "game/battle/modules/ExtraLifeModule.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/controllers/ExtraLifeControllers.h"
#include "game/battle/modules/SoldierDeathService.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/flow/events/BattleEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// The part of a battle's context that extra lives need: the battle model, and the controllers that offer and
/// withdraw lives.
class ExtraLifeContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(ExtraLifeContext, AbstractContext);

    void Bind() override
    {
        BindModel<BattleModel>();
        BindController<RegisterExtraLifeController>(ExtraLifeEvent::REGISTER_EXTRALIFE);
        BindController<RemoveExtraLifeController>(ExtraLifeEvent::REMOVE_EXTRALIFE);
    }
};

} // namespace

class ExtraLifeModuleTest : public Testing::BattleAgentTest
{
protected:
    ExtraLifeModuleTest()
    {
        // A soldier's death withdraws its lives through the game's service.
        Vantor::Game::Instance().services.CreateService<SoldierDeathService>();
        // The model is fetched from the context after its set-up, and the soldiers spawn last,
        // with the service, the controllers and the model already in place.
        context->Setup();
        context->ContextInitializationComplete();
        battle = GetTesselModel<BattleModel>(nullptr);
        first = SpawnSoldier({.name = "Okoro", .team = "Blue"});
        second = SpawnSoldier({.name = "Kowal", .team = "Blue"});
        KillAtZeroHealth(*first);
        KillAtZeroHealth(*second);
    }

    // The two flags decide who may use the life: self the owner, team its team mates. Each test
    // life sets just one of them, so that the two rules are checked apart.
    void Offer(Agent& owner, bool self, bool team)
    {
        const auto life = New<ExtraLife>();
        life->owner = &owner;
        life->self = self;
        life->team = team;
        owner.GetModule<ExtraLifeModule>()->RegisterExtraLife(life);
    }

    // Goes the way of damage, with far more than a soldier's hit points, so that a life can step
    // in at zero health. Calling Kill instead gives it no such chance.
    static void KillHealth(Agent& soldier)
    {
        soldier.GetModule<HealthModule>()->DeltaHealth(-10000, DamageType::TRUE_DAMAGE, 0, "Red", false, 0, {});
    }

    static bool HasTag(const Agent& soldier, std::string_view tag)
    {
        return soldier.GetModule<Quillon::ArchetypeModule>()->HasTag(tag);
    }

    static bool IsAlive(const Agent& soldier) { return soldier.GetModule<HealthModule>()->IsAlive(); }

    ~ExtraLifeModuleTest() override { context->Destroy(); }

    Ref<ExtraLifeContext> context = New<ExtraLifeContext>();
    Handle<BattleModel> battle;
    Ref<Agent> first;
    Ref<Agent> second;
};

TEST_F(ExtraLifeModuleTest, WithoutALifeASoldierDies)
{
    ASSERT_TRUE(battle);
    KillHealth(*first);
    EXPECT_FALSE(IsAlive(*first));
    EXPECT_TRUE(HasTag(*first, TagHelper::KILLED));
}

TEST_F(ExtraLifeModuleTest, AnOwnLifeServesOnlyItsOwnerAndOnlyOnce)
{
    Offer(*first, true, false);
    // The team mate falls while the life is still unused, so its death shows that the self flag
    // kept it out, not an empty list.
    KillHealth(*second);
    EXPECT_TRUE(HasTag(*second, TagHelper::KILLED)) << "not the team mate's";

    KillHealth(*first);
    EXPECT_FALSE(HasTag(*first, TagHelper::KILLED));
    EXPECT_TRUE(HasTag(*first, TagHelper::SELF_REVIVE));
    EXPECT_FALSE(HasTag(*first, TagHelper::REVIVE));
    // Using the life takes it off the team's list.
    EXPECT_TRUE(battle->extraLifesByTeamName.At("Blue").empty());
}

TEST_F(ExtraLifeModuleTest, ATeamLifeGoesToTheFirstTeamMateToFall)
{
    Offer(*first, false, true);
    KillHealth(*second);
    EXPECT_FALSE(HasTag(*second, TagHelper::KILLED));
    EXPECT_TRUE(HasTag(*second, TagHelper::REVIVE));
    EXPECT_TRUE(HasTag(*first, TagHelper::ALLY_KILLED));
    EXPECT_EQ(second, first->GetModule<Quillon::BlackboardModule>()->data->Get<Agent>(BlackboardHelper::ALLY_KILLED));

    // The revival brings it back with the hit points that it got meanwhile.
    second->GetModule<HealthModule>()->SetHealth(50);
    second->GetModule<HealthModule>()->CancelNeutralizeHealthModule();
    EXPECT_TRUE(IsAlive(*second));
}

TEST_F(ExtraLifeModuleTest, TheLivesOfADeadSoldierGoWithIt)
{
    Offer(*first, false, true);
    Offer(*first, true, false);
    first->GetModule<HealthModule>()->Kill();
    EXPECT_TRUE(battle->extraLifesByTeamName.At("Blue").empty());
    // The team life would have served this fall, had it outlasted its owner.
    KillHealth(*second);
    EXPECT_TRUE(HasTag(*second, TagHelper::KILLED));
}

} // namespace Halberd
