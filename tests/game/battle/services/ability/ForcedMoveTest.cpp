/*
 * Follows a forced move from the start of a drag to its end, against soldiers that have real
 * animators and colliders. The fixture builds the models, sets up a small context for the session
 * and the pause, and then creates the ability service and enlists the fighters. The test executes
 * the start, move and stop commands in that order. It checks the pause, the action state, the
 * frozen soldiers and the dragged soldier's tag and destination between them.
 */
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "engine/animation/animator/Animator.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/battle/services/ability/AbilityService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/FightTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;
using enum BattleActionState;

/// The session and the pause, beside the fight's own context.
class ForcedMoveContext final : public Tessel::AbstractContext
{
    DECLARE_TYPE(ForcedMoveContext, AbstractContext);

    void Bind() override
    {
        BindModel<PlayerSessionModel>();
        BindService<BattlePauseService>();
    }
};

} // namespace

/// Two soldiers of the player and one enemy as the battle makes them, followed by the battle's soldiers model, and the
/// game's ability service carrying out a drag of the first.
class ForcedMoveTest : public Testing::FightTest
{
protected:
    // The ability service is created once the context has bound the pause service and finished its
    // initialisation. The two ready signals follow the service's creation, and the soldiers join
    // last, so they enter a model that already exists.
    ForcedMoveTest()
    {
        Game& game = Game::Instance();
        game.models.CreateModels(TypesOf<TesselStateModel, GameInitModel, TutorialModel, BattleSoldiersModel>());
        context->Setup();
        context->ContextInitializationComplete();
        game.services.CreateService<AbilityService>();
        GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
        GameAccessor::GetModel<GameInitModel>()->SetInitialized(true);
        dragged = Join(Enlist({.name = "Okoro", .position = {0, 0, -4}}));
        mate = Join(Enlist({.name = "Duarte", .position = {2, 0, -4}, .row = 1}));
        enemy = Join(Enlist({.name = "Kowal", .team = "Red", .position = {0, 0, 4}, .heading = 180}));
    }

    // The context is destroyed in this body, before the base fixture's destructor takes down the
    // fight around it.
    ~ForcedMoveTest() override { context->Destroy(); }

    // Reads the soldier config back from the agent's blackboard instead of making a new one, so
    // the agent must already hold one under that key.
    Ref<SoldierAgent> Join(Agent& agent)
    {
        const Ref<SoldierConfig> config =
            agent.GetModule<Quillon::BlackboardModule>()->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER);
        return GameAccessor::GetModel<BattleSoldiersModel>()->AddAgent(agent, config, *world);
    }

    static bool IsAnimated(const SoldierAgent& soldier)
    {
        return soldier.GetModule<Quillon::AnimationModule>()->GetAnimator(0)->IsEnabled();
    }

    static bool IsCollidable(const SoldierAgent& soldier)
    {
        // Inactive objects are included in the search, so a collider on a deactivated child is
        // still found. The result depends on the collider's own enabled flag, not on whether its
        // object is active.
        return soldier.Actor()->GetComponentInChildren<Engine::CapsuleCollider>(Engine::Inactive::INCLUDE)->IsEnabled();
    }

    bool IsPaused() const { return GetTesselModel<BattleModel>(nullptr)->IsPaused(); }
    static BattleActionState State() { return GameAccessor::GetModel<AbilityModel>()->State(); }

    Ref<Tessel::AbstractContext> context = New<ForcedMoveContext>();
    Ref<SoldierAgent> dragged;
    Ref<SoldierAgent> mate;
    Ref<SoldierAgent> enemy;
};

TEST_F(ForcedMoveTest, ADragFreezesTheOthersUntilTheSoldierIsDroppedAndTheBattleWaitsForTheDragsEnd)
{
    GameAccessor::Execute(StartMoveProcessCommand(dragged));
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(State(), MOVE);
    // Both a teammate and an enemy are checked, since the freeze applies to everyone but the
    // dragged soldier, whatever the team.
    for (const SoldierAgent* other : {mate.Get(), enemy.Get()}) {
        EXPECT_FALSE(IsAnimated(*other)) << other->Name();
        EXPECT_FALSE(IsCollidable(*other)) << other->Name();
    }
    EXPECT_TRUE(IsCollidable(*dragged));

    const Vector3 spot(3, 0, -6);
    // Dropping the soldier wakes the others and gives it the tag and the destination, but the
    // battle is resumed by the stop command that follows.
    GameAccessor::Execute(MoveToPositionCommand(spot, dragged));
    EXPECT_TRUE(IsAnimated(*mate));
    EXPECT_TRUE(dragged->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::FORCED_MOVE));
    EXPECT_EQ(dragged->GetModule<Quillon::BlackboardModule>()->data->Get<Vector3>(BlackboardHelper::DESTINATION), spot);

    StopMoveProcessCommand stop;
    stop.soldierAgent = dragged;
    GameAccessor::Execute(stop);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), NONE);
    EXPECT_TRUE(IsCollidable(*enemy));
    // A resumed battle must also run at normal speed, so the time scale is checked apart from the
    // pause flag.
    EXPECT_FLOAT_EQ(world->TimeScale(), 1);

    // The soldier's own behaviour ends the move by taking the tag off; a second drag waits for that.
    GameAccessor::Execute(StartMoveProcessCommand(dragged));
    // The tag set by the first drop is still on the soldier, so this start is refused and leaves
    // the battle running. Once the tag is removed, the same command pauses it again.
    EXPECT_FALSE(IsPaused()) << "still on its forced move";
    dragged->RemoveTag(TagHelper::FORCED_MOVE);
    GameAccessor::Execute(StartMoveProcessCommand(dragged));
    EXPECT_TRUE(IsPaused());
}

} // namespace Halberd
