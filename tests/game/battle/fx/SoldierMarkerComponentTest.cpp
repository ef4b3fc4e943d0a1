/*
 * Checks the mesh that a marker without one of its own builds for itself. Nothing is made until
 * the first Show; that mesh is then kept through Hide and later shows. The vertex and index checks
 * fix the layout of the band.
 */
#include "game/battle/fx/SoldierMarkerComponent.h"

#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

using SoldierMarkerComponentTest = Testing::EngineTest;

TEST_F(SoldierMarkerComponentTest, TheDefaultMarkerIsASquareBandMadeOnceAtTheFirstShow)
{
    Engine::SceneObject& ring = Engine::SceneObject::Create("Ring");
    auto& marker = ring.AddComponent<SoldierMarkerComponent>();
    const auto& filter = *ring.GetComponent<Engine::MeshFilter>();
    EXPECT_FALSE(filter.sharedMesh);
    EXPECT_FALSE(marker.IsShown());

    marker.Show();
    ASSERT_TRUE(filter.sharedMesh);
    const Engine::Mesh& mesh = *filter.sharedMesh;
    EXPECT_EQ("Marker", mesh.name);
    // Four corners with an outer and an inner vertex make 8; four sides of two triangles make 4 *
    // 2 * 3 = 24 indices.
    ASSERT_EQ(8, mesh.Vertices().size());
    EXPECT_EQ(24, mesh.Indices().size());
    const Vector3 outer = mesh.Vertices()[0].position;
    const Vector3 inner = mesh.Vertices()[1].position;
    EXPECT_FLOAT_EQ(1.0f, outer.x);
    EXPECT_FLOAT_EQ(0.85f, inner.x);
    EXPECT_FLOAT_EQ(SoldierMarkerComponent::OFFSET_Y, outer.y);
    // Outer and inner vertices alternate, so index 2 is the outer vertex of the second corner.
    EXPECT_NEAR(1.0f, mesh.Vertices()[2].position.z, 1e-3f) << "a quarter turn on";
    // The last side joins the fourth corner, 6 and 7, to the first, 0 and 1. Without the wrap to 0
    // the band would stay open.
    const std::vector<uint32_t> closing(mesh.Indices().end() - 6, mesh.Indices().end());
    EXPECT_THAT(closing, ElementsAre(6, 7, 0, 7, 1, 0));
    EXPECT_TRUE(marker.IsShown());

    marker.Hide();
    EXPECT_FALSE(marker.IsShown());
    marker.Show();
    EXPECT_EQ(&mesh, filter.sharedMesh.Get()) << "kept from the first show";
}

} // namespace
} // namespace Halberd
