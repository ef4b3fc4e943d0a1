/*
 * Places soldiers with the deploy nodes and checks the spot on each blackboard and the tags on
 * each archetype. The fixture starts the battle context, then adds grid points, covers and open
 * points to the world, as an arena would. A test fills the selected slots, spawn indexes or cover
 * lists before it runs a node, since the node takes its choice from them. The last test covers the
 * nodes that search the grid and return a point without deploying anyone.
 */
#include "game/battle/nodes/DeployNodes.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleNodeTest.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::SmartObject;

/// Soldiers of both teams beside the grid points and covers that a battle's arena registers.
class DeployNodesTest : public Testing::BattleNodeTest
{
protected:
    DeployNodesTest()
    {
        ProtoBehaviourNodeLibrary().Load();
        StartBattleContext();
        // Taken after the context has started, because the model is looked up through it.
        deploy = GetTesselModel<TacticalDeployModel>(nullptr);
    }

    // Registers a smart object backed by a scene object. The scene object is moved into place
    // before the smart object is built on it.
    Ref<SmartObject> AddSpot(const std::string& name, const char* layer, Vector3 position)
    {
        Engine::SceneObject& spot = Engine::SceneObject::Create(name);
        spot.transform.SetPosition(position);
        const auto smartObject = New<SmartObject>(name, layer, 0.5f, &spot);
        world->AddSmartObject(smartObject);
        return smartObject;
    }

    Ref<SmartObject> AddOutOfCover(const std::string& name, Vector3 position, bool allowDeployment = true)
    {
        const Ref<SmartObject> point = AddSpot(name, SmartObjectHelper::OUT_OF_COVER_LAYER, position);
        point->AddComponent(New<OutOfCoverSmartObjectComponent>(*point, allowDeployment));
        return point;
    }

    /// Nine grid points of the team, in a row along x, of which the first are covers.
    std::vector<Ref<SmartObject>> AddGrid(const std::string& team, float z, int coverCount)
    {
        std::vector<Ref<SmartObject>> points;
        // The slot is both the index in the list and the x coordinate. With a cover count of 3,
        // slots 0 to 2 are covers and slots 3 to 8 lie in the open.
        for (int slot = 0; slot < 9; ++slot) {
            const char* layer =
                slot < coverCount ? SmartObjectHelper::COVER_LAYER : SmartObjectHelper::OUT_OF_COVER_LAYER;
            points.push_back(AddSpot(team + std::to_string(slot), layer, {float(slot), 0, z}));
        }
        // The node finds a grid by its team's name; a team that was never set here has none.
        deploy->deploymentGridData.Set(team, points);
        return points;
    }

    // The selected grid slots hold the soldier id of the progression, which is not the id of the
    // agent.
    static uint32_t SoldierIdOf(const Agent& soldier)
    {
        return soldier.GetModule<StatModule>()->GetSoldierProgression()->soldierId;
    }

    static bool HasTag(const Agent& soldier, std::string_view tag)
    {
        return soldier.GetModule<Quillon::ArchetypeModule>()->HasTag(tag);
    }

    static Ref<SmartObject> BlackboardSpot(const Agent& soldier, std::string_view key)
    {
        return soldier.GetModule<Quillon::BlackboardModule>()->data->Get<SmartObject>(key);
    }

    /// A battle whose arena uses a cover template with these lists, by spawn index, for the team.
    void UseCoverTemplate(const std::string& team, CoverTemplateConfig::CoverIndexTable spawnIndexToCovers)
    {
        // The template is found by name: the battle config's templateSceneName must match the key
        // under which the arena model stores it. The lists go to the side named by the team, and a
        // name other than "Blue" counts as red.
        auto& arenas = Vantor::Game::Instance().models.CreateModel<ArenaConfigModel>();
        CoverTemplateConfig coverTemplate;
        coverTemplate.templateName = "Quarry";
        (team == "Blue" ? coverTemplate.blueSpawnIndexToCoverIndexes : coverTemplate.redSpawnIndexToCoverIndexes) =
            std::move(spawnIndexToCovers);
        arenas.coverTemplatesByName.Set("Quarry", coverTemplate);
        const auto config = New<BattleConfig>();
        config->templateSceneName = "Quarry";
        battle->SetCurrentConfig(config);
    }

    Handle<TacticalDeployModel> deploy;
};

TEST_F(DeployNodesTest, EachSoldierGoesToTheGridPointOfItsSlotOrToAFreeOneDrawnForIt)
{
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .position = {0, 0, 1}});
    const std::vector<Ref<SmartObject>> blue = AddGrid("Blue", 0, 3);
    // Maps a slot to a soldier. Slot 1 is below the cover count of 3 and slot 5 above it, so one
    // run meets both kinds of point.
    deploy->selectedSoldiersGridPositions.Set(1, SoldierIdOf(*me));
    deploy->selectedSoldiersGridPositions.Set(5, SoldierIdOf(*kowal));

    ASSERT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Grid Points", {SetOf({me, kowal}), "Blue"}));
    // Slot 1 is a cover: the soldier will hold it.
    EXPECT_EQ(blue[1], BlackboardSpot(*me, BlackboardHelper::DEPLOY_COVER));
    // Both soldiers get DEPLOY_COVER, but COVER is set only for the one whose point is a real
    // cover.
    EXPECT_EQ(blue[1], BlackboardSpot(*me, BlackboardHelper::COVER));
    EXPECT_TRUE(HasTag(*me, TagHelper::DEPLOY));
    EXPECT_FALSE(HasTag(*me, TagHelper::SLEEP));
    EXPECT_FALSE(HasTag(*me, TagHelper::OOCOVER));
    // Slot 5 is in the open.
    EXPECT_EQ(blue[5], BlackboardSpot(*kowal, BlackboardHelper::DEPLOY_COVER));
    EXPECT_FALSE(BlackboardSpot(*kowal, BlackboardHelper::COVER));
    EXPECT_TRUE(HasTag(*kowal, TagHelper::OOCOVER));
    EXPECT_TRUE(HasTag(*kowal, TagHelper::EXIT_SPRINT));

    // A soldier without a slot is logged and drawn one that is not given twice in the run.
    const Ref<Agent> haddad = SpawnSoldier({.name = "Haddad"});
    const Ref<Agent> okafor = SpawnSoldier({.name = "Adeyemi"});
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Grid Points", {SetOf({haddad, okafor}), "Blue"}));
    EXPECT_EQ(2, console.Take("Don't find any grid position for soldier id "));
    const Ref<SmartObject> drawn = BlackboardSpot(*haddad, BlackboardHelper::DEPLOY_COVER);
    // Without this, an empty spot for Haddad would still differ from the other soldier's and the
    // next check would pass.
    ASSERT_TRUE(drawn);
    EXPECT_NE(drawn, BlackboardSpot(*okafor, BlackboardHelper::DEPLOY_COVER));
}

TEST_F(DeployNodesTest, ThePlayersTeamIsDeployedOnTheFirstWaveOnlyAndAMissingGridLeavesTheSoldierAsleep)
{
    const Ref<Agent> red = SpawnSoldier({.name = "Kowal", .team = "Red"});
    // The grid is complete and me has slot 0, so the wave alone can keep this soldier from being
    // deployed.
    AddGrid("Blue", 0, 9);
    deploy->selectedSoldiersGridPositions.Set(0, SoldierIdOf(*me));
    // The outer list goes by wave: nothing for the first, and slot 4 for the red soldier in the
    // second.
    deploy->enemySoldiersGridPositions = {{}, {{4, SoldierIdOf(*red)}}};
    // Ends the first wave, so the runs below belong to the second.
    battle->EndWave(true);

    // Leaving the team where it is counts as success, so the tree goes on.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Grid Points", {SetOf({me}), "Blue"}));
    EXPECT_FALSE(HasTag(*me, TagHelper::DEPLOY));
    EXPECT_TRUE(HasTag(*me, TagHelper::SLEEP));

    // The enemy of the second wave is deployed, but its arena has no grid.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Grid Points", {SetOf({red}), "Red"}));
    // The missing grid is logged for the team and then for the agent that gets no spot, and the
    // node still succeeds.
    EXPECT_EQ(1, console.Take("Did not found deploy grid data for team Red. Loaded scenes :\n "));
    EXPECT_EQ(1, console.Take("cannot assign cover for agent "));
    EXPECT_TRUE(HasTag(*red, TagHelper::SLEEP));
    EXPECT_FALSE(HasTag(*red, TagHelper::DEPLOY));

    EXPECT_EQ(FAILURE, Run("Locomotion/Cover/Deploy To Grid Points", {Missing(Quillon::SymbolType::AGENT_SET), "Red"}));
    EXPECT_EQ(
        1, console.Take("One of DeployToGridPointsActionNode params was deemed invalid therefore the bt has failed."));
}

TEST_F(DeployNodesTest, CoversGoByAscendingSpawnIndexAndANegativeEntryEndsASoldiersList)
{
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal"});
    const Ref<Agent> haddad = SpawnSoldier({.name = "Haddad"});
    for (int cover = 0; cover < 3; ++cover) {
        // The covers share one position, so distance can't decide who gets which.
        battle->coverIndexToSmartObject.Set(cover, AddSpot("Cover" + std::to_string(cover), "Cover", {}));
    }
    // The spawn indexes contradict the order of the set: me comes first in the set, but Kowal's
    // index 2 is served before my 4.
    battle->agentIdToSpawnIndex.Set(me->id, 4);
    battle->agentIdToSpawnIndex.Set(kowal->id, 2);
    battle->agentIdToSpawnIndex.Set(haddad->id, 6);
    UseCoverTemplate("Blue", {{2, {1, 0}}, {4, {1, 2}}, {6, {1, 2, -1, 0}}});

    // Kowal (spawn 2) takes cover 1; Okoro (4) finds it taken and takes 2; Haddad (6) meets -1 after both.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Optimal Cover", {SetOf({me, kowal, haddad}), "Blue"}));
    EXPECT_EQ(battle->coverIndexToSmartObject.At(1), BlackboardSpot(*kowal, BlackboardHelper::DEPLOY_COVER));
    EXPECT_EQ(battle->coverIndexToSmartObject.At(2), BlackboardSpot(*me, BlackboardHelper::COVER));
    // Cover 0 is still free and stands in Haddad's list after the -1. Getting no spot shows that
    // the negative entry ends the list and isn't just skipped.
    EXPECT_FALSE(BlackboardSpot(*haddad, BlackboardHelper::DEPLOY_COVER));
    EXPECT_FALSE(HasTag(*haddad, TagHelper::DEPLOY));
    EXPECT_FALSE(HasTag(*haddad, TagHelper::SLEEP));
    EXPECT_TRUE(HasTag(*me, TagHelper::DEPLOY));
}

TEST_F(DeployNodesTest, OutOfCoverPointsServeOneSoldierEachFromTheLastOfTheSet)
{
    const Ref<Agent> kowal = SpawnSoldier({.name = "Kowal", .position = {4, 0, 0}});
    const Ref<Agent> haddad = SpawnSoldier({.name = "Haddad", .position = {9, 0, 9}});
    // Puts me 0.5 from Near, as far as Kowal is from it, and 3 from Far. The order in the set must
    // therefore settle who gets Near.
    me->actor->position = {4, 0, 1};
    // The tag marks Haddad as deployed, so the node must pass over this soldier and leave the
    // blackboard without a spot.
    haddad->GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::DEPLOY);
    const Ref<SmartObject> near = AddOutOfCover("Near", {4, 0, 0.5f});
    const Ref<SmartObject> far = AddOutOfCover("Far", {1, 0, 1});
    // At 0.4 from Kowal this point is closer than Near at 0.5, so Kowal would take it if its
    // permission were ignored.
    AddOutOfCover("Closed", {4, 0, 0.4f}, false);

    // Both are nearest to Near: Kowal, later in the set, takes it. Haddad was sent somewhere already.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Deploy To Optimal Out Of Cover", {SetOf({me, kowal, haddad}), "Red"}));
    EXPECT_EQ(near, BlackboardSpot(*kowal, BlackboardHelper::DEPLOY_COVER));
    EXPECT_EQ(far, BlackboardSpot(*me, BlackboardHelper::DEPLOY_COVER));
    for (const char* tag : {TagHelper::DEPLOY, TagHelper::OOCOVER, TagHelper::EXIT_SPRINT}) {
        EXPECT_TRUE(HasTag(*me, tag)) << tag;
    }
    EXPECT_FALSE(BlackboardSpot(*haddad, BlackboardHelper::DEPLOY_COVER));
    EXPECT_TRUE(HasTag(*haddad, TagHelper::SLEEP));
}

TEST_F(DeployNodesTest, TheGridPointsOfTheTeamAreSearchedByDistanceOrDrawnAmongTheFreeOnes)
{
    const std::vector<Ref<SmartObject>> blue = AddGrid("Blue", 0, 0);
    const std::vector<Ref<SmartObject>> red = AddGrid("Red", 10, 0);
    const Ref<Agent> enemy = SpawnSoldier({.name = "Kowal", .team = "Red"});

    // No agent is given, so the runner's team is used. The x of 6.2 is 0.2 from slot 6 and 0.8
    // from slot 7.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Find Closest Grid Position", {Vector3(6.2f, 0, 3)}));
    EXPECT_EQ(blue[6], Output<SmartObject>());
    // The blue row is 3 away and the red one 7, yet the red point is returned: the agent's team
    // picks the grid before distance counts.
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Find Closest Grid Position", {Vector3(2, 0, 3), enemy}));
    EXPECT_EQ(red[2], Output<SmartObject>());

    // Occupies slots 1 to 8, which leaves slot 0 as the one free point and makes the random draw
    // predictable.
    for (int slot = 1; slot < 9; ++slot) {
        red[slot]->Activate(*enemy, false);
    }
    EXPECT_EQ(SUCCESS, Run("Locomotion/Cover/Find Random Free Grid Position", {enemy}));
    EXPECT_EQ(red[0], Output<SmartObject>());
    // The second output is the point's position: slot 0 gives x 0, and the red row lies at z 10.
    EXPECT_EQ(Vector3(0, 0, 10), Output<Vector3>(1));

    // With the last point taken, nothing is left to draw and the node fails.
    red[0]->Activate(*enemy, false);
    EXPECT_EQ(FAILURE, Run("Locomotion/Cover/Find Random Free Grid Position", {enemy}));
}

} // namespace Halberd
