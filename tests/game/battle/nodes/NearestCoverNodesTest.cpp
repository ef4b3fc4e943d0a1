/*
 * Tests the nodes that look for a cover or an out-of-cover point, check a cover, and free one
 * again. The scenes are laid out on a flat grid so that distances and angles can be worked out by
 * hand. A search both reserves its find for the soldier and puts it in the output, so a test has
 * to release that object with Cease before the next search can find it free. Parameters that refer
 * to agents or objects are filled in with SetParameter after the node is built, and count from the
 * following Restart or Update.
 */
#include "game/battle/nodes/NearestCoverNodes.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/trees/AbstractBehaviourNode.h"
#include "game/battle/modules/HealthModule.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "support/game/CoverBattleTest.h"

namespace Halberd {
namespace {

using Quillon::Agent;
using Quillon::BehaviourState;
using Quillon::SmartObject;

class NearestCoverNodesTest : public Testing::CoverBattleTest
{
protected:
    // Objects are held per layer: a soldier can hold a "Cover" and an "OutOfCover" point at the
    // same time, so the layer has to be named.
    Ref<SmartObject> Held(const Agent& soldier, const char* layer) const
    {
        return soldier.GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject(layer);
    }
};

TEST_F(NearestCoverNodesTest, TheNearestFreeCoverThatFacesEveryOpponentIsTaken)
{
    const Ref<Agent> haddad = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<Agent> kowal = SpawnCoverSoldier("Kowal", "Red", {10, 0, 16});
    const Ref<Agent> okoro = SpawnCoverSoldier("Okoro", "Blue", {2, 0, 2});
    const Ref<SmartObject> used = AddCover("Used", {10, 0, 3}, Math::FORWARD);
    const Ref<SmartObject> turned = AddCover("Turned", {10, 0, 4}, Math::RIGHT);
    const Ref<SmartObject> far = AddCover("Far", {10, 0, 9}, Math::FORWARD);
    const Ref<SmartObject> near = AddCover("Near", {13, 0, 2}, Math::FORWARD);
    // From Haddad, Used is 1 away, Turned 2, Near 3 and Far 7. Okoro now occupies Used and Turned
    // faces the wrong way, which leaves Near as the closest.
    okoro->GetModule<Quillon::SmartObjectModule>()->Use(used);

    // A cone of 90 degrees: Near sees Kowal at 12 degrees off its front, Turned at 90.
    EXPECT_EQ(Start(New<SearchNearestCoverActionNode>(), *haddad, {90}), BehaviourState::SUCCESS);
    EXPECT_EQ(Held(*haddad, "Cover"), near);
    EXPECT_EQ(Output(), near);

    // An opponent level with Near's front edge at 180 degrees rules it out, and Wide, farther off, is taken.
    haddad->GetModule<Quillon::SmartObjectModule>()->Cease(near);
    const Ref<SmartObject> wide = AddCover("Wide", {14, 0, -1}, Math::FORWARD);
    // Seen from Near, Adeyemi is exactly 90 degrees off the front, and the edge of the cone does
    // not count as inside. From Wide he is about 53 degrees off. Wide is 5 from Haddad and Far is
    // 7, so Wide wins.
    const Ref<Agent> adeyemi = SpawnCoverSoldier("Adeyemi", "Red", {18, 0, 2});
    EXPECT_EQ(Start(New<SearchNearestCoverActionNode>(), *haddad, {180}), BehaviourState::SUCCESS);
    EXPECT_EQ(Held(*haddad, "Cover"), wide);

    // Opponents without health are not asked; with none left in sight no cover qualifies.
    haddad->GetModule<Quillon::SmartObjectModule>()->Cease(wide);
    adeyemi->RemoveModule<HealthModule>();
    // This opponent is outside the half cone of 45 degrees of every free cover. Even for Wide, at
    // (14, 0, -1), he is about 76 degrees off the front.
    const Ref<Agent> behind = SpawnCoverSoldier("Kowal", "Red", {10, 0, 0});
    EXPECT_EQ(Start(New<SearchNearestCoverActionNode>(), *haddad, {90}), BehaviourState::FAILURE);
    EXPECT_FALSE(Output());
}

TEST_F(NearestCoverNodesTest, TheOutOfCoverPointNearestTheSourceIsTakenAndWaitedForWhileAllAreTaken)
{
    const Ref<Agent> haddad = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<Agent> okoro = SpawnCoverSoldier("Okoro", "Blue", {2, 0, 2});
    const Ref<SmartObject> byTheSoldier = AddOutOfCover("BySoldier", {10, 0, 4});
    const Ref<SmartObject> byTheSource = AddOutOfCover("BySource", {3, 0, 3});

    // From the soldier itself every point scores three times its squared distance: BySoldier, 12 against 150.
    const auto search = New<SearchNearestOutOfCoverActionNode>();
    EXPECT_EQ(Start(search, *haddad, {}), BehaviourState::SUCCESS);
    EXPECT_EQ(Held(*haddad, "OutOfCover"), byTheSoldier);
    // Taking a point also records the soldier in the point's own data, which is checked apart from
    // what the soldier holds.
    EXPECT_EQ(byTheSoldier->data->Get<Agent>(SmartObjectHelper::DATA_KEY_HIDDEN_AGENT), haddad);

    // From Okoro: 2 x 2 + 50 = 54 for BySource, 2 x 68 + 4 = 140 for BySoldier, which is taken anyway.
    haddad->GetModule<Quillon::SmartObjectModule>()->Cease(byTheSoldier);
    // The source replaces the soldier in the doubled part of the score, while the soldier's own
    // squared distance still counts once.
    SetParameter(0, Quillon::SymbolType::AGENT, [&](Quillon::DataContainer& data) { data.Set<Agent>("q0", okoro); });
    EXPECT_EQ(Restart(*haddad), BehaviourState::SUCCESS);
    EXPECT_EQ(Held(*haddad, "OutOfCover"), byTheSource);
    // Ends the old run before another node is built. Haddad goes on holding BySource, which the
    // next step relies on.
    tree->StopBehaviourTree(*haddad);

    // Every point taken: it waits, and takes the first one to be freed.
    okoro->GetModule<Quillon::SmartObjectModule>()->Use(byTheSoldier);
    Build(New<SearchNearestOutOfCoverActionNode>(), {});
    SetParameter(0, Quillon::SymbolType::VECTOR3,
                 [](Quillon::DataContainer& data) { data.Set<Vector3>("q0", {3, 0, 3}); });
    // With no point free the search neither fails nor picks one. Okoro's own hold on BySoldier
    // also counts as taken, so he does not get that point again.
    EXPECT_EQ(Restart(*okoro), BehaviourState::IN_PROGRESS);
    EXPECT_EQ(Update(*okoro), BehaviourState::IN_PROGRESS);
    // Frees a point while the node is waiting; the very next update has to notice it, without a
    // restart.
    haddad->GetModule<Quillon::SmartObjectModule>()->Cease(byTheSource);
    EXPECT_EQ(Update(*okoro), BehaviourState::SUCCESS);
    EXPECT_EQ(Held(*okoro, "OutOfCover"), byTheSource);
    EXPECT_EQ(byTheSource->data->Get<Agent>(SmartObjectHelper::DATA_KEY_HIDDEN_AGENT), okoro);
}

TEST_F(NearestCoverNodesTest, ACoverIsValidAsLongAsItFacesAndReachesTheTarget)
{
    const Ref<Agent> haddad = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<Agent> okoro = SpawnCoverSoldier("Okoro", "Blue", {2, 0, 2});
    struct Case
    {
        const char* what;
        Vector3 target;
        Vector3 cover;
        Vector3 coverForward;
        bool isValid;
    };
    // Cover angle 45, target angle 60, no test closer than 1 m, at least 3 m between target and cover, 15 m of range.
    const Case cases[] = {
        {"in front and in reach", {10, 0, 16}, {10, 0, 6}, Math::FORWARD, true},
        {"faces away", {10, 0, 16}, {10, 0, 6}, Math::BACK, false},
        {"target off the line from the soldier", {12, 0, 6}, {10, 0, 6}, Math::RIGHT, false},
        {"too near the target", {10, 0, 8}, {10, 0, 6}, Math::FORWARD, false},
        {"out of reach", {10, 0, 22}, {10, 0, 6}, Math::FORWARD, false},
        {"under foot, so no more tests", {10, 0, 3}, {10, 0, 2.5f}, Math::FORWARD, true},
    };
    // The distance from cover to target is 10 in the first case, 2 in "too near" and 16 in "out of
    // reach", against limits of 3 and 15. In the last case the soldier is 0.5 from the cover,
    // under the limit of 1, so the 0.5 between target and cover is not held against it.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<Agent> target = SpawnCoverSoldier("Kowal", "Red", test.target);
        const Ref<SmartObject> cover = AddCover("Cover", test.cover, test.coverForward);
        // This start builds the node with zeros in the places of target and cover, so its result
        // is ignored. The Restart after both parameters are set is the one that is checked.
        Start(New<IsCoverValidActionNode>(), *haddad, {0, 45, 60, 1, 3, 0});
        SetParameter(0, Quillon::SymbolType::AGENT,
                     [&](Quillon::DataContainer& data) { data.Set<Agent>("q0", target); });
        SetParameter(5, Quillon::SymbolType::SMART_OBJECT,
                     [&](Quillon::DataContainer& data) { data.Set<SmartObject>("q5", cover); });
        EXPECT_EQ(Restart(*haddad), test.isValid ? BehaviourState::SUCCESS : BehaviourState::FAILURE);

        // Repeats the case with the cover in use by Okoro. The valid cases have to fail now as
        // well, including the one where the soldier stands at the cover.
        okoro->GetModule<Quillon::SmartObjectModule>()->Use(cover);
        EXPECT_EQ(Restart(*haddad), BehaviourState::FAILURE) << "taken by another";
        okoro->GetModule<Quillon::SmartObjectModule>()->Cease(cover);
    }
}

TEST_F(NearestCoverNodesTest, FreeingLeavesTheSpotAndTheDecoratorHoldsANodeBackOnlyAtACover)
{
    const Ref<Agent> haddad = SpawnCoverSoldier("Haddad", "Blue", {10, 0, 2});
    const Ref<SmartObject> cover = AddCover("Cover", {10, 0, 2}, Math::FORWARD);
    const Ref<SmartObject> point = AddOutOfCover("Point", {12, 0, 2});
    // Builds the same node and decorator anew at each call, so the two calls differ just in what
    // Haddad holds.
    const auto freePointUnlessAtCover = [&] {
        const auto release = New<FreeOutOfCoverActionNode>();
        Build(release, {0});
        release->AddDecorator(New<AtCoverBehaviourDecorator>());
        SetParameter(0, Quillon::SymbolType::SMART_OBJECT,
                     [&](Quillon::DataContainer& data) { data.Set<SmartObject>("q0", point); });
        return Restart(*haddad);
    };

    haddad->GetModule<Quillon::SmartObjectModule>()->Use(point);
    EXPECT_EQ(freePointUnlessAtCover(), BehaviourState::SUCCESS);
    EXPECT_FALSE(Held(*haddad, "OutOfCover")) << "a point is no cover";

    haddad->GetModule<Quillon::SmartObjectModule>()->Use(point);
    // Haddad now holds a point and a cover together. The cover is what makes the decorator block,
    // so the point stays his.
    haddad->GetModule<Quillon::SmartObjectModule>()->Use(cover);
    EXPECT_EQ(Pose(*haddad), "Crouch");
    freePointUnlessAtCover();
    EXPECT_EQ(Held(*haddad, "OutOfCover"), point) << "held back";

    // With no parameter the node succeeds without releasing anything, and Haddad keeps the cover
    // he holds.
    EXPECT_EQ(Start(New<FreeCoverActionNode>(), *haddad, {}), BehaviourState::SUCCESS) << "nothing given";
    EXPECT_EQ(Held(*haddad, "Cover"), cover);
    // Started with a 0 in the first place to create the parameter; the cover is set next, and the
    // Restart frees it.
    Start(New<FreeCoverActionNode>(), *haddad, {0});
    SetParameter(0, Quillon::SymbolType::SMART_OBJECT,
                 [&](Quillon::DataContainer& data) { data.Set<SmartObject>("q0", cover); });
    EXPECT_EQ(Restart(*haddad), BehaviourState::SUCCESS);
    EXPECT_FALSE(Held(*haddad, "Cover"));
    // Giving up the cover also brings the soldier back from crouching to standing.
    EXPECT_EQ(Pose(*haddad), "Stand");
}

} // namespace
} // namespace Halberd
