/*
 * Plays ground areas, order markers, a hold gauge and a cleanse through the effect service and
 * checks the generated meshes, placement, lifetimes and reuse. Fetch launches an effect from the
 * caster at the target and runs one frame, after which a test reads the effect's meshes, renderers
 * or thresholds. When an effect stops, its listener notes the id and gives the effect back, so a
 * later Fetch of the same path can return the same object. References taken before a stop are
 * therefore still read after it.
 */
#include "ai/runtime/agents/Agent.h"
#include "base/types/TypeRegistry.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/FxTypes.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/HoldCoverFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/StatusFxBehaviours.h"
#include "game/ui/settings/SettingsTypes.h"
#include "support/ai/WorldTest.h"
#include "support/engine/Near.h"
#include "support/engine/TestContent.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr float DEGREES = 57.29578f;

/// The areas on the ground and the order markers, played from a caster at the origin on a target 6 ahead.
class AreaFxTest : public Quillon::WorldTest
{
protected:
    // The member initialisers below have already made the two agents and the service when this
    // body runs. The registrations and the content mount need only come before the first Fetch.
    AreaFxTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        RegisterSettingsTypes(Global<TypeRegistry>());
        Testing::MountGameContent();
    }

    AbstractInGameFxBehaviour& Fetch(const std::string& path, const FxParameters& parameters, float lifetime = -1,
                                     std::optional<Vector3> position = std::nullopt)
    {
        AbstractInGameFxBehaviour& effect =
            *service->GetInGameFxBehaviour(path, caster.Get(), target.Get(), lifetime, position, parameters);
        effect.stopped.Bind(Signal<int>::Listener::Unowned([this, &effect](int uniqueId) {
            // The binding is dropped before Stop is called from within it; otherwise stopping
            // would enter this listener again and note the id twice. The release comes last, when
            // the effect has stopped and nobody listens to it.
            stops.push_back(uniqueId);
            effect.stopped.Dispose();
            effect.Stop();
            service->ReleaseFxBehaviour(effect);
        }));
        RunFrames(1);
        return effect;
    }

    static const Engine::Mesh& MeshOf(AbstractInGameFxBehaviour& effect, const char* holder)
    {
        return *effect.Owner().FindDescendant(holder)->GetComponent<Engine::MeshFilter>()->sharedMesh;
    }

    /// Which way the triangles of the first `indexCount` indices turn, seen from above: 1 if each turns one way, -1 if
    /// each turns the other, 0 if they disagree. A flat triangle counts for neither.
    static int FacingOf(const Engine::Mesh& mesh, size_t indexCount)
    {
        int up = 0;
        int down = 0;
        const auto& vertices = mesh.Vertices();
        const auto& indices = mesh.Indices();
        for (size_t i = 0; i + 2 < indexCount; i += 3) {
            const Vector3 a = vertices.at(indices[i]).position;
            const Vector3 b = vertices.at(indices[i + 1]).position;
            const Vector3 c = vertices.at(indices[i + 2]).position;
            // This is the y part of the cross product of ab and ac. With a at the origin, b at z =
            // 1 and c at x = 1 it is 1 * 1 - 0 = 1, which counts as up; swapping b and c gives -1.
            const float turn = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
            up += turn > 1e-6f;
            down += turn < -1e-6f;
        }
        // A mesh with nothing but flat triangles also gives 1, since down is tested first.
        return down == 0 ? 1 : up == 0 ? -1 : 0;
    }

    // A lower queue is drawn earlier and so ends up beneath. Works for effects with a descendant
    // named Ground that has a mesh renderer.
    static int QueueOf(AbstractInGameFxBehaviour& effect)
    {
        return effect.Owner().FindDescendant("Ground")->GetComponent<Engine::MeshRenderer>()->sharedMaterial->Queue();
    }

    const Ref<Quillon::Agent> caster = SpawnAgent("Caster", {0, 0, 0});
    const Ref<Quillon::Agent> target = SpawnAgent("Target", {0, 0, 6});
    const Ref<HB_FxService> service = New<HB_FxService>();
    std::vector<int> stops;
};

TEST_F(AreaFxTest, ACircleIsADiscWithARimAndAnOuterBandBuiltToItsRadius)
{
    // The grenade's template: 32 steps, a rim of 0.12 and an outer band of 0.35.
    AbstractInGameFxBehaviour& area = Fetch("Fx/Areas/Grenade", {3.0f}, -1, Vector3(2, 0, 2));
    const Engine::Mesh& mesh = MeshOf(area, "Ground");
    EXPECT_EQ(mesh.name, "GeneratedCircleAreaMesh");
    // That is 166 = 1 + 5 * 33: one vertex at index 0, then five for each of 33 spokes. The last
    // spoke repeats the first to close the circle, which is why vertex 161 lies where vertex 1
    // does. Five triangles a step make the 15 * 32 indices.
    ASSERT_EQ(mesh.Vertices().size(), 5 * 32 + 6);
    EXPECT_EQ(mesh.Indices().size(), 15 * 32);
    const auto& vertices = mesh.Vertices();
    // The rim starts at 3 - 0.12 = 2.88 and the outer band ends at 3 + 0.35 = 3.35. Across the
    // disc, u is the distance from the centre over that outermost radius.
    EXPECT_TRUE(Testing::Near(vertices[1].position, {2.88f, 0.005f, 0}));
    EXPECT_NEAR(vertices[1].uv.x, 2.88f / 3.35f, 1e-6f);
    EXPECT_TRUE(Testing::Near(vertices[5].position, {3.35f, 0.005f, 0}));
    EXPECT_EQ(vertices[2].uv.y, 0.25f) << "the rim is told by v";
    EXPECT_TRUE(Testing::Near(vertices[161].position, vertices[1].position, 1e-5f));
    EXPECT_EQ(FacingOf(mesh, mesh.Indices().size()), 1) << "every band faces up";
    EXPECT_TRUE(Testing::Near(area.Owner().transform.Position(), {2, 0, 2})) << "at the launch's point";

    // Its lifetime comes from the growth of 3 s, less a second.
    EXPECT_EQ(area.lifetime, 2);
    RunSeconds(2.1f);
    EXPECT_EQ(stops, std::vector{area.uniqueId});

    // The area was given back when it stopped, so this launch gets the same object and the old
    // reference shows the new state. Its outer edge is now 1 + 0.35 = 1.35.
    Fetch("Fx/Areas/Grenade", {1.0f}, 5);
    EXPECT_EQ(area.lifetime, 5) << "a launch's own lifetime stays";
    EXPECT_TRUE(Testing::Near(MeshOf(area, "Ground").Vertices()[5].position, {1.35f, 0.005f, 0}))
        << "a reused area is rebuilt to its new radius";
}

TEST_F(AreaFxTest, AConeSpansItsAngleAboutTheAimAndStartsAtItsApex)
{
    // The cleared path's template: 16 steps, an angle of 90 and its two edges.
    AbstractInGameFxBehaviour& cone = Fetch("Fx/Areas/ClearThePath", {4.0f, 90.0f, Vector3(5, 0, 0), Vector3(1, 0, 0)});
    const Engine::Mesh& mesh = MeshOf(cone, "Ground");
    EXPECT_EQ(mesh.Vertices().size(), 5 * 16 + 14);
    EXPECT_EQ(mesh.Indices().size(), 15 * 16 + 18);
    const Vector3 first = mesh.Vertices()[3].position;
    const Vector3 last = mesh.Vertices()[5 * 16 + 3].position;
    // In the mesh's own space the aim is +z, which atan2 gives as 90 degrees. Half of the angle of
    // 90 to either side spans 45 to 135. Spokes are five vertices apart, so index 3 and index 83
    // are the same place on the first and last spoke.
    EXPECT_NEAR(std::atan2(first.z, first.x) * DEGREES, 45, 1e-3f);
    EXPECT_NEAR(std::atan2(last.z, last.x) * DEGREES, 135, 1e-3f);
    // The 18 indices after the bands belong to the two edges and are left out of this check.
    EXPECT_EQ(FacingOf(mesh, 15 * 16), 1) << "its bands face up as a circle's do";
    EXPECT_TRUE(Testing::Near(cone.Owner().transform.Position(), {1, 0, 0})) << "at the apex, whatever the target";
    EXPECT_TRUE(Testing::Near(cone.Owner().transform.Forward(), {1, 0, 0}, 1e-4f)) << "turned towards the aim";
}

TEST_F(AreaFxTest, ARectangleHasItsBandsAtTheirPlacesCentredOrNot)
{
    struct Case
    {
        bool centred;
        float near;
        float far;
    };
    // Width 2 and length 6 grow by the outer band of 0.3 at every side. Centred, the strip runs
    // from -(3 + 0.3) to 3.3; otherwise it starts at the origin and runs from -0.3 to 6 + 0.3.
    // Sideways it begins at -(1 + 0.3) in both cases.
    for (const Case& place : {Case{true, -3.3f, 3.3f}, Case{false, -0.3f, 6.3f}}) {
        // The sentry's template: a border of 0.1 and an outer band of 0.3.
        AbstractInGameFxBehaviour& strip =
            Fetch("Fx/Areas/Sentry", {2.0f, 6.0f, Vector3(0.0f), Vector2(1, 0), place.centred}, 3);
        const auto& vertices = MeshOf(strip, "Ground").Vertices();
        ASSERT_EQ(vertices.size(), 140);
        EXPECT_EQ(MeshOf(strip, "Ground").Indices().size(), 438);
        EXPECT_NEAR(vertices[0].position.x, -1.3f, 1e-5f);
        EXPECT_NEAR(vertices[0].position.z, place.near, 1e-5f);
        EXPECT_NEAR(vertices[12 * 10 + 11].position.z, place.far, 1e-5f);
        // The middle line begins as far from the near end as from the sides, half the width plus
        // the band: 1.3. For the centred strip that is z = -2.
        EXPECT_NEAR(vertices[12 * 5 + 5].position.z, place.near + 1.3f, 1e-5f) << "the middle line's near end";
        EXPECT_EQ(vertices[12 * 2 + 2].uv.y, 1) << "on the border";
        EXPECT_EQ(vertices[12 * 5 + 5].uv, Vector2(0, 0)) << "in the middle";
        EXPECT_TRUE(Testing::Near(strip.Owner().transform.Forward(), {1, 0, 0}, 1e-4f)) << "along its direction";
        const Bounds& bounds = MeshOf(strip, "Ground").LocalBounds();
        EXPECT_EQ(bounds.center, Vector3(0.0f));
        EXPECT_EQ(bounds.extents, Vector3(15.0f)) << "set, not worked out from the vertices";
        // Giving the strip back lets the second case rebuild the same mesh for the other
        // placement.
        strip.Stop();
    }
}

TEST_F(AreaFxTest, AHealStationIsDrawnBeneathTheOtherAreasWhileItLasts)
{
    AbstractInGameFxBehaviour& grenade = Fetch("Fx/Areas/Grenade", {2.0f});
    AbstractInGameFxBehaviour& station = Fetch("Fx/Areas/HealStation", {3.0f});
    EXPECT_LT(QueueOf(station), QueueOf(grenade));
    // The grenade is given back first, so the station is also compared with an area launched after
    // it.
    grenade.Stop();
    AbstractInGameFxBehaviour& next = Fetch("Fx/Areas/StickyBomb", {2.0f});
    EXPECT_LT(QueueOf(station), QueueOf(next));
}

TEST_F(AreaFxTest, RingsShowAsFarAsTheRadiusReaches)
{
    AbstractInGameFxBehaviour& rings = Fetch("Fx/Areas/Quenrix", {4.5f});
    const auto shown = [&rings](const char* ring) { return rings.Owner().FindDescendant(ring)->IsActiveSelf(); };
    EXPECT_TRUE(shown("Ring0"));
    EXPECT_TRUE(shown("Ring1"));
    EXPECT_TRUE(shown("Ring2"));
    EXPECT_FALSE(shown("Ring3"));
    EXPECT_FALSE(shown("Ring4"));
}

TEST_F(AreaFxTest, FireSupportJoinsTheOrderingSoldierToEachAssistantAndEmptiesTheListAtItsEnd)
{
    auto& support = dynamic_cast<FireSupportDurationFxBehaviour&>(Fetch("Fx/Orders/FireSupport", {}));
    const Ref<PositionList> assisting = New<PositionList>();
    assisting->items = {{0, 0, 4}, {4, 0, 6}, {-4, 0, 6}};
    // The positions are set before Reset, which builds the strips from them.
    support.SetMainPosition({0, 0, 0});
    support.SetAssistingPositions(assisting);
    support.Reset();
    const Engine::Mesh& strips = MeshOf(support, "Strips");
    ASSERT_EQ(strips.Vertices().size(), 12);
    EXPECT_EQ(strips.Indices().size(), 18);
    // A strip has four vertices and six indices. The first runs from 0.5 beyond the ordering
    // soldier to 0.5 short of the assistant at z = 4, thus from 0.5 to 3.5, and 0.25 to either
    // side.
    EXPECT_TRUE(Testing::Near(strips.Vertices()[0].position, {0.25f, 0, 0.5f}));
    EXPECT_TRUE(Testing::Near(strips.Vertices()[3].position, {-0.25f, 0, 3.5f}));
    EXPECT_NEAR(assisting->items[0].y, 0.1f, 1e-6f) << "the shared list is raised in place";

    support.SetFireSupportThreshold(1);
    EXPECT_TRUE(Testing::Near(strips.Vertices()[0].position, {0.5f, 0, 0.5f})) << "twice as wide at once";
    support.Stop();
    EXPECT_TRUE(assisting->items.empty());
}

TEST_F(AreaFxTest, AHoldGaugeFillsALevelAtMostEveryQuarterOfASecond)
{
    auto& gauge = dynamic_cast<HoldCoverDurationFxBehaviour&>(Fetch("Fx/Hold/Duration", {}));
    // The shown level is the threshold over the maximum: 1 / 4 = 0.25 and later 2 / 4 = 0.5. The
    // maximum is set first, as the share depends on it.
    gauge.SetMaximumTreshold(4);
    gauge.SetHoldThreshold(1);
    EXPECT_EQ(gauge.ShownThreshold(), 0.25f);
    gauge.SetHoldThreshold(2);
    EXPECT_EQ(gauge.ShownThreshold(), 0.25f) << "the next level waits for the step to end";
    RunSeconds(0.3f);
    EXPECT_EQ(gauge.ShownThreshold(), 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(gauge.ShownThreshold(), 0.5f);

    gauge.Stop();
    Fetch("Fx/Hold/Duration", {});
    EXPECT_EQ(gauge.ShownThreshold(), 0) << "a reused gauge is empty";
    EXPECT_EQ(gauge.HoldThreshold(), 0);
}

TEST_F(AreaFxTest, ACleanseShowsItsIconThenBurstsWhereTheSoldierStood)
{
    AbstractInGameFxBehaviour& cleanse = Fetch("Fx/Statuses/Cleanse", {});
    const auto* icon = cleanse.Owner().FindDescendant("Icon")->GetComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(icon->IsEnabled()) << "the icon shows through the first phase";
    // The icon's phase is over by 1.05 s, and the burst has to be playing by then.
    RunSeconds(1.05f);
    EXPECT_FALSE(icon->IsEnabled());
    EXPECT_TRUE(cleanse.Owner().FindDescendant("Burst")->GetComponent<Engine::ParticleSystem>()->IsPlaying());

    cleanse.Stop();
    // The icon pointer was taken from the first play, so it tells about the second only if the
    // pool returns the same object.
    ASSERT_EQ(&Fetch("Fx/Statuses/Cleanse", {}), &cleanse);
    EXPECT_TRUE(icon->IsEnabled()) << "a reused cleanse shows its icon again";
}

} // namespace
} // namespace Halberd
