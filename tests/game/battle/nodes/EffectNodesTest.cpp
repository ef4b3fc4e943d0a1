/*
 * Plays effects through the art nodes and inspects the live effect components: whom they play on,
 * their lifetime and the parameter list each node hands over. Three soldiers carry ability and
 * order effect modules that share one service, and each effect type used here leads to the same
 * endless aura. Effects are found by searching the scenes, so a test sees them whichever module
 * holds them. Since the aura does not end by itself, a test stops it, by tree or by module, before
 * it expects to find a single new one. RunUndoable is used where stopping the tree has to stop the
 * effect as well.
 */
#include "game/battle/nodes/art/EffectNodes.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/battle/nodes/art/AreaEffectNodes.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "support/engine/TestContent.h"
#include "support/game/TestEffects.h"

namespace Halberd {

using Quillon::Agent;

/// Soldiers of the sample game whose effect modules play the never-ending "Fx/Aura", by path or by type.
class EffectNodesTest : public CombatNodeTest
{
protected:
    EffectNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        RegisterFxTypes(Global<TypeRegistry>());
        content.Mount({{"Fx/Aura.template.yaml", Testing::AURA_EFFECT}});
        for (const FxType type : {FxType::FLASH, FxType::DRONE_STRIKE, FxType::SENTRY_BULLET,
                                  FxType::ABILITY_LINE_FEEDBACK, FxType::ORDER_EMP_EXPLOSION}) {
            service->SetFxPath(type, "Fx/Aura");
        }
        mate = Soldier("Kowal", "Blue", {3, 0, 4});
        other = Soldier("Haddad", "Blue", {-5, 0, 3});
        for (const Ref<Agent>& soldier : {me, mate, other}) {
            soldier->AddModule(New<AbilityFxModule>(service));
            soldier->AddModule(New<OrderFxModule>(service));
        }
    }

    /// The effects that play now, on whom and with what.
    static std::vector<AbstractInGameFxBehaviour*> Playing()
    {
        // The pointers belong to the scenes, so ask again after an effect has been stopped instead
        // of keeping them.
        return Global<Engine::Scenes>().FindComponents<AbstractInGameFxBehaviour>();
    }

    // Throws when there is not exactly one effect, so a test ends with the count in its message
    // instead of reading the front of an empty list.
    static AbstractInGameFxBehaviour& PlayingOne()
    {
        const std::vector<AbstractInGameFxBehaviour*> effects = Playing();
        if (effects.size() != 1) {
            throw Error("Not one effect plays but " + std::to_string(effects.size()));
        }
        return *effects.front();
    }

    static AbilityFxModule& FxOf(const Agent& agent) { return *agent.GetModule<AbilityFxModule>(); }

    // Reads one entry of the effect's parameter list. A wrong type or an index out of range throws
    // and fails the test; a negative index turns into a huge one in the cast and throws too.
    template <class T>
    static T ParameterOf(const AbstractInGameFxBehaviour& effect, int index)
    {
        return std::get<T>(effect.parameters.at(static_cast<std::size_t>(index)));
    }

    // Initialised before the constructor's body, which sets its paths and hands it to all the
    // modules.
    const Ref<HB_FxService> service = New<HB_FxService>();
    Ref<Agent> mate;
    Ref<Agent> other;
};

TEST_F(EffectNodesTest, AnEffectPlaysOnEachSoldierWithABodyAndStopsWithTheTree)
{
    // The agent stays in the set through its reference but has lost its body, so three agents give
    // two effects.
    other->actor->sceneObject->Destroy();
    RunFrames(1);
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Fx/Play/Play Effect", {"Fx/Aura", SetOf({me, mate, other})}));
    ASSERT_EQ(2u, Playing().size());
    for (const AbstractInGameFxBehaviour* effect : Playing()) {
        EXPECT_EQ(me.Get(), effect->sourceAgent.Get());
        // Without a lifetime parameter the effect gets -1.
        EXPECT_EQ(-1, effect->lifetime);
    }
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(Playing().empty());

    // The third parameter is the lifetime and the fourth a place that overrides the soldier's own
    // position.
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Effect", {"Fx/Aura", mate, 2.0f, Vector3(7, 0, 7)}));
    EXPECT_EQ(2, PlayingOne().lifetime);
    RunFrames(1); // An effect takes its place when it starts.
    EXPECT_EQ(Vector3(7, 0, 7), PlayingOne().GetTransform().Position());
    EXPECT_EQ(FAILURE, Run("Art/Fx/Play/Play Effect", {"Fx/Aura", Missing(Quillon::SymbolType::AGENT)}));
    EXPECT_EQ(1, console.Take("PlayFxActionNode param missing was deemed invalid therefore the bt has failed."));
}

TEST_F(EffectNodesTest, TheExplosionAndTheFlashHandTheirKindsLists)
{
    // A number is no agent, and the node succeeds without playing. That differs from a missing
    // agent in Play Effect, which fails the tree.
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Explosion Effect", {"Fx/Aura", 3}));
    EXPECT_TRUE(Playing().empty()) << "nobody to play on";
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Explosion Effect", {"Fx/Aura", mate}));
    // The fifth parameter was left out, so the list holds 0; the run below gives 3.5 and gets it
    // back.
    EXPECT_EQ(0, ParameterOf<float>(PlayingOne(), 0));
    // The aura would play on beside the next one, and PlayingOne accepts only one.
    FxOf(*mate).StopInGameFxBehaviour("Fx/Aura");
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Explosion Effect", {"Fx/Aura", mate, -1.0f, Vector3(), 3.5f}));
    EXPECT_EQ(3.5f, ParameterOf<float>(PlayingOne(), 0));
    FxOf(*mate).StopInGameFxBehaviour("Fx/Aura");

    // One unit in front of the soldier, who faces +z.
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Flash Effect", {mate, me}));
    const Vector3 inFront = me->actor->sceneObject->transform.Position() + Math::FORWARD;
    // The three flags tell which of the optional values were given, here none, so fallbacks stand
    // in the last three places.
    const FxParameters defaults{inFront, false, false, false, 0.0f, Color::MAGENTA, 0.0f};
    EXPECT_EQ(defaults, PlayingOne().parameters);
    // Stopped by type this time, as the flash was played by type and not by path.
    FxOf(*mate).StopInGameFxBehaviour(FxType::FLASH);
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Flash Effect",
                           {mate, Vector3(1, 2, 3), 0.5f, Missing(Quillon::SymbolType::COLOR), 4.0f}));
    // The 0.5 and the 4 were given, so the first and third flags are true. The colour was missing,
    // so its flag stays false and magenta stands in.
    const FxParameters given{Vector3(1, 2, 3), true, false, true, 0.5f, Color::MAGENTA, 4.0f};
    EXPECT_EQ(given, PlayingOne().parameters);
}

TEST_F(EffectNodesTest, TheEmpExplosionKeepsTheOrdersTargetsBeforeItPlays)
{
    const Ref<Quillon::AgentSet> targeted = SetOf({mate, other});
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Specific Fx Node/Play EMP Explosion Effect", {mate, targeted, 0.75f}));
    // The set lands on the runner's order module, although the effect itself plays on the first
    // parameter, the mate.
    EXPECT_EQ(targeted, me->GetModule<OrderFxModule>()->targetedAgents);
    const FxParameters expected{false, Vector3(0, 0, 0), 0.75f};
    EXPECT_EQ(expected, PlayingOne().parameters);
    EXPECT_EQ(mate.Get(), PlayingOne().targetedAgent.Get());
}

TEST_F(EffectNodesTest, TheRunnersOwnEffectsStopWithTheTreeAndNeedItsBody)
{
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Fx/Specific Fx Node/Play Drone Strike Effect", {Vector3(4, 0, 9), 6.0f}));
    const FxParameters strike{Vector3(4, 0, 9), 6.0f};
    EXPECT_EQ(strike, PlayingOne().parameters);
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(Playing().empty());

    // The first two numbers go into the parameter list, while the third, 1.5, becomes the
    // lifetime.
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Fx/Specific Fx Node/Play Sentry Bullet Effect", {2.0f, 10.0f, 1.5f}));
    const FxParameters spray{2.0f, 10.0f};
    EXPECT_EQ(spray, PlayingOne().parameters);
    EXPECT_EQ(1.5f, PlayingOne().lifetime);
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(Playing().empty());

    // The trail to an anchor is held, and stopped, by the runner's own module.
    Engine::SceneObject& spot = Engine::SceneObject::Create("Anchor");
    spot.transform.SetPosition({2, 0, 8});
    const auto anchor = New<Quillon::SmartObject>("Anchor", "Anchor", 0.5f, &spot);
    // The anchor gives only its position, as a parameter; the effect plays on the runner.
    EXPECT_EQ(SUCCESS, RunUndoable("Art/Fx/Play/Play Anchor Effect", {"Fx/Aura", anchor}));
    EXPECT_EQ(me.Get(), PlayingOne().targetedAgent.Get());
    EXPECT_EQ(FxParameters{Vector3(2, 0, 8)}, PlayingOne().parameters);
    tree->StopBehaviourTree(*me);
    EXPECT_TRUE(Playing().empty());

    // These nodes play on the runner itself, so once its body is gone there is nothing to play on
    // and the tree fails.
    me->actor->sceneObject->Destroy();
    RunFrames(1);
    EXPECT_EQ(FAILURE, Run("Art/Fx/Specific Fx Node/Play Drone Strike Effect", {Vector3(), 1.0f}));
    EXPECT_EQ(1, console.Take("PlayDroneStrikeFxActionNode current agent was deemed invalid therefore the bt has "
                              "failed."));
}

TEST_F(EffectNodesTest, TheLineLinksTheCasterToAllItsTargetsAtOnce)
{
    // An empty set is no failure: the node succeeds and plays nothing.
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Line Effect", {SetOf({})}));
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Line Effect", {SetOf({mate, other})}));
    AbstractInGameFxBehaviour& line = PlayingOne();
    EXPECT_EQ(me.Get(), line.targetedAgent.Get());
    // One effect on the caster carries both targets as a list, in the order of the set, instead of
    // one effect for each target.
    EXPECT_EQ((FxAgents{mate, other}), ParameterOf<FxAgents>(line, 0));
    EXPECT_FALSE(ParameterOf<Ref<const AbilityConfig>>(line, 1)) << "nothing is being cast";
}

TEST_F(EffectNodesTest, AreasTakeTheirGeometryFromTheSoldiersPositions)
{
    // At the origin the runner differs from the start point (0, 0, 2), so the checks show which of
    // the two a node measures from.
    me->actor->sceneObject->transform.SetPosition({0, 0, 0});
    const struct
    {
        const char* path;
        // From (0, 0, 2) to (3, 0, 6) is 3 along x and 4 along z, a length of 5. The rectangular
        // area gets this scaled to length one, (0.6, 0.8), and the air support area gets it as it
        // is, (3, 4).
        Vector2 direction;
    } rectangles[] = {
        {"Art/Fx/Play/Play Rectangular Area Effect", {0.6f, 0.8f}},
        {"Art/Fx/Specific Fx Node/Play Air Support Area Effect", {3, 4}},
    };
    for (const auto& [path, direction] : rectangles) {
        EXPECT_EQ(SUCCESS, RunUndoable(path, {"Fx/Aura", me, Vector3(0, 0, 2), 1.0f, 8.0f, Vector3(3, 0, 6)}));
        const FxParameters expected{1.0f, 8.0f, Vector3(0, 0, 2), direction, false};
        EXPECT_EQ(expected, PlayingOne().parameters) << path;
        tree->StopBehaviourTree(*me);
        EXPECT_TRUE(Playing().empty()) << path;
    }

    EXPECT_EQ(SUCCESS, Run("Art/Fx/Specific Fx Node/Play Air Support Effect",
                           {"Fx/Aura", me, Vector3(0, 0, 2), Vector3(3, 5, 6), 1.0f}));
    // The end point lies 5 up, yet the direction stays level: (3, 4) divided by 5 gives 0.6 and
    // 0.8, with 0 for y.
    const FxParameters pass{5.0f, Vector3(0, 0, 2), Vector3(0.6f, 0, 0.8f)};
    EXPECT_EQ(pass, PlayingOne().parameters);
    FxOf(*me).StopInGameFxBehaviour("Fx/Aura");

    // A cone from the runner, then one from each soldier of a set.
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Cone Area Effect", {"Fx/Aura", Vector3(0, 0, 9), 5.0f, 30.0f}));
    // Entry 3 is the cone's apex, here the runner's position because no agents were given.
    EXPECT_EQ(Vector3(0, 0, 0), ParameterOf<Vector3>(PlayingOne(), 3));
    FxOf(*me).StopInGameFxBehaviour("Fx/Aura");
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Cone Area Effect",
                           {"Fx/Aura", Vector3(0, 0, 9), 5.0f, 30.0f, -1.0f, SetOf({mate, other})}));
    ASSERT_EQ(2u, Playing().size());
    // Each cone starts at its own soldier, while entry 2, the point given to the node, is the same
    // for both.
    for (const AbstractInGameFxBehaviour* cone : Playing()) {
        const Agent& apex = *cone->targetedAgent;
        EXPECT_EQ(apex.actor->sceneObject->transform.Position(), ParameterOf<Vector3>(*cone, 3));
        EXPECT_EQ(Vector3(0, 0, 9), ParameterOf<Vector3>(*cone, 2));
    }
}

TEST_F(EffectNodesTest, ADiscFollowsItsSoldierUnlessAFifthParameterPlacesIt)
{
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Circle Area Effect", {"Fx/Aura", mate, 2.0f, -1.0f}));
    RunFrames(1); // An effect takes its place when it starts.
    EXPECT_EQ(mate->actor->sceneObject->transform.Position(), PlayingOne().GetTransform().Position());
    // Stops the first disc, since the second would otherwise play beside it on the same soldier.
    FxOf(*mate).StopInGameFxBehaviour("Fx/Aura");
    EXPECT_EQ(SUCCESS, Run("Art/Fx/Play/Play Circle Area Effect", {"Fx/Aura", mate, 2.0f, -1.0f, Vector3(1, 0, 1)}));
    RunFrames(1);
    EXPECT_EQ(Vector3(1, 0, 1), PlayingOne().GetTransform().Position());
    // The place is not part of the list, which holds only the 2.0 given to the node.
    EXPECT_EQ(FxParameters{2.0f}, PlayingOne().parameters);
}

} // namespace Halberd
