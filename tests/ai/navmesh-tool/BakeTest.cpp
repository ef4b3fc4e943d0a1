/*
 * Bakes a navigation mesh from a scene written as text and loads the result to find a path on it.
 * The fixture registers the types and the compiler and then mounts a floor model, the scene and
 * the navmesh description. One test walks the path past the walls, and the other puts faults into
 * the scene and checks the message and the output left on disk.
 */
#include "ai/AiTypes.h"
#include "ai/runtime/navigation/assets/NavmeshParser.h"
#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "base/files/Files.h"
#include "base/math/Rect.h"
#include "base/text/Strings.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/ai/navmesh/NavmeshCompiler.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Quillon {
namespace {

/// Two rooms, with a door at x = 15 from z = 10 to 14, and a pillar from (20, 7) to (24, 11) behind it.
constexpr const char* ROOMS = R"(
/Floor:
  use: Floor
  StaticNavigationController:
/Walls:
  HoleNavigationController:
    holes:
      - {position: [15, 1, 5], size: [1, 3, 10]}
      - {position: [15, 1, 15], size: [1, 3, 2]}
      - {position: [22, 1, 9], size: [4, 3, 4]}
/Generator:
  position: [0, -1, 0]
  NavigationMeshGeneratorController:
    settings: {width: 30, depth: 16, height: 4, cellSize: 0.25, cellheight: 0.2, maxDot: 0.7, solidSpanDelta: 0.1,
               deltaHeight: 1.8, stepHeight: 0.5, regionMinSize: 20, numBorderTrim: 3, maxEdgeDistance: 0.25}
)";

class Bake : public Testing::EngineTest
{
protected:
    Bake()
    {
        // The scene names controllers and the navmesh file needs its compiler, so both are
        // registered before the content is mounted.
        RegisterAiTypes(Global<TypeRegistry>());
        Testing::TestCompilers().Add<ContentTool::NavmeshCompiler>(".navmesh.yaml", pictures.Path());
        content.Mount({
            {"Floor.model.yaml", "Box: {size: [30, 1, 16], at: [15, -0.5, 8]}"},
            {"Rooms.scene.yaml", ROOMS},
            {"Rooms.navmesh.yaml", "scene: Rooms"},
        });
    }

    // Members are destroyed in reverse order, so the folder the compiler writes its pictures to
    // outlives the content.
    Testing::TemporaryFolder pictures;
    Testing::ScratchContent content;
};

TEST_F(Bake, ThePathOnTheLoadedMeshPassesTheDoorAndAvoidsThePillar)
{
    const JSON header = JSON::CreateFromText(Resources::Require<TextAsset>("Rooms_header")->Text());
    const auto mesh = NavmeshParser::Parse(header, Resources::Require<TextAsset>("Rooms_data")->Bytes());
    mesh->CacheInformation();

    // These are the holes of the scene seen from above, as x, z, width and depth. The first is
    // centred at (15, 5) with size 1 by 10, so it starts at 14.5 and 0.
    const Rect blocked[] = {{14.5f, 0, 1, 10}, {14.5f, 14, 1, 2}, {20, 7, 4, 4}};
    Vector3 from(3, 0, 3);
    for (const Vector3& to : mesh->ComputePath(from, {27, 0, 7}, 0)) {
        // Testing a hundred or so points along each leg catches a leg that crosses a wall between
        // two free corners.
        for (float share = 0; share <= 1; share += 0.01f) {
            const Vector3 point = Math::Lerp(from, to, share);
            EXPECT_TRUE(
                std::ranges::none_of(blocked, [&](const Rect& rect) { return rect.Contains({point.x, point.z}); }));
        }
        from = to;
    }
    // `from` now holds the last point of the path. An empty path would leave it at the start and
    // fail here.
    EXPECT_EQ(from, Vector3(27, 0, 7));
    EXPECT_TRUE(std::filesystem::exists(pictures / "Rooms/14 CONVEX_SUB_REGIONS.png"));
}

TEST_F(Bake, AFailureIsReportedAndLeavesTheOldMeshInPlace)
{
    // Read before the faulty builds, so that each of them can be compared with the good output.
    const std::string baked = Files::Read(content.OutputFolder() / "Rooms_data.bytes");
    // Each case gives the text to replace, its replacement and a part of the expected message. The
    // third removes the controller that makes the floor walkable, and the fourth adds a second
    // generator.
    const std::array<const char*, 3> cases[] = {
        {"cellSize: 0.25", "cellSize: 0", "Step 1 (Compute solid heightfield.) failed: cellSize"},
        {"width: 30,", "width: 9000,", "Step 1 (Compute solid heightfield.) failed: cellSize is too small"},
        {"  StaticNavigationController:\n", "", "Nothing within the volume is walkable"},
        {"/Generator:\n", "/Generator:\n  NavigationMeshGeneratorController#2: {settings: {}}\n", "exactly one"},
    };
    for (const auto& [from, to, message] : cases) {
        // Each case starts again from ROOMS, so faults do not add up. ElementsAre with one matcher
        // also requires that there is exactly one error.
        const auto result = content.Build({{"Rooms.scene.yaml", Strings::Replace(ROOMS, from, to)}});
        EXPECT_THAT(result.errors, testing::ElementsAre(testing::HasSubstr(message)));
        EXPECT_EQ(Files::Read(content.OutputFolder() / "Rooms_data.bytes"), baked);
    }
}

} // namespace
} // namespace Quillon
