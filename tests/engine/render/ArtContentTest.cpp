/*
 * Mounts small YAML, SVG and shader sources written inside the tests and checks what the engine
 * makes of them: mesh volumes, drawn pixels, sprites and the places named in errors. Content has
 * to be mounted before Resources can find it under its file name without the extension. Meshes are
 * measured by VolumeOf or drawn on the fixture's stage, and the draw call checks read statistics
 * left by the frame drawn just before them. The last test loads a whole prepared scene instead.
 */
#include "StageTest.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

/// Comes out right only when the mesh is closed and every face looks outwards.
float VolumeOf(const Mesh& mesh)
{
    // Sums the signed tetrahedra between the origin and the triangles; a triangle wound the other
    // way counts as negative.
    float volume = 0;
    for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
        const auto corner = [&](size_t offset) {
            // A face whose plane passes through the origin spans no volume, so without this shift
            // its absence would go unnoticed. A closed mesh keeps its volume wherever it stands.
            return mesh.Vertices()[mesh.Indices()[first + offset]].position + 1.0f;
        };
        volume += Math::Dot(corner(0), Math::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

class ArtContentTest : public StageTest
{
protected:
    ScratchContent content;
};

TEST_F(ArtContentTest, EveryShapeIsClosedAndOfItsSize)
{
    // Volumes worked out by hand. The tapered box is a pyramid, 3 * 3 * 3 / 3 = 9, and leaning it
    // changes nothing; three unit boxes mirrored make 6; the L outline has area 3, times width 2.
    // That outline comes in both winding orders, and the last box has a negative scale, because
    // either could turn faces inwards and make the sum negative.
    const std::pair<std::string, float> cases[] = {
        {"Box: {size: [1, 2, 3], turn: [10, 20, 30]}", 6},
        {"Box: {size: 3, taper: 0, lean: [1, 0]}", 9},
        {"Box: {size: 2, bevel: 0.2}", 7.55f},
        {"Box: {at: [2, 0, 0], mirror: true, count: 3, step: [0, 2, 0], spin: [0, 30, 0]}", 6},
        {"Cylinder: {size: [2, 3, 2], sides: 64}", 3 * Math::PI},
        {"Sphere: {size: 2, sides: 64}", 4 * Math::PI / 3},
        {"Lathe: {points: [[1, 0], [0, 3]], sides: 64}", Math::PI},
        {"Extrusion: {points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], width: 2}", 6},
        {"Extrusion: {points: [[2, 0], [2, 1], [1, 1], [1, 2], [0, 2], [0, 0]], width: 2}", 6},
        {"/Flipped: {scale: [-2, 1, 1], Box: {}}", 2},
    };
    OrderedMap<std::string, std::string> files;
    for (const auto& [yaml, volume] : cases) {
        // The size is read before the entry goes in, so the files are called 0, 1, 2 and so on, in
        // the order that the second loop counts.
        files.Add(std::to_string(files.Size()) + ".model.yaml", yaml);
    }
    content.Mount(files);

    int index = 0;
    for (const auto& [yaml, volume] : cases) {
        EXPECT_NEAR(VolumeOf(*Resources::Require<Mesh>(std::to_string(index++))), volume, volume * 0.01f) << yaml;
    }
}

TEST_F(ArtContentTest, AJointedModelIsOneCallThatFollowsItsBones)
{
    // The crane stands at x = -1, so its red box is at (-1, 0) and the jib's green one at (-1 + 2,
    // 2) = (1, 2).
    content.Mount({{"Crane.model.yaml", R"(
SkinnedMeshRenderer:
Box: {color: "#F00", glow: 1}
/Jib:
  position: [0, 2, 0]
  Box: {at: [2, 0, 0], color: "#0F0", glow: 1}
)"},
                   {"Yard.template.yaml", "/Crane: {use: Crane, position: [-1, 0, 0]}"}});
    SceneObject& jib = *Instantiate(*Resources::Require<Template>("Yard")).Find("Crane/Jib");
    EXPECT_TRUE(LooksLike(PixelAt(-1, 0), Color::RED));
    EXPECT_TRUE(LooksLike(PixelAt(1, 2), Color::GREEN));
    EXPECT_EQ(Global<RenderSystem>().statistics.drawCalls, 1);

    // A quarter turn carries the jib's box from (2, 0) to (0, 2) about the joint at (-1, 2), hence
    // to (-1, 4). Half a unit of box above that gives the 4.5 of the bounds, which must follow the
    // bones too.
    jib.transform.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(LooksLike(PixelAt(-1, 4), Color::GREEN));
    EXPECT_NEAR(jib.GetComponentInParent<Renderer>()->WorldBounds().Max().y, 4.5f, 0.001f);
    jib.SetActive(false);
    EXPECT_TRUE(LooksLike(PixelAt(-1, 4), Color::BLACK));
}

TEST_F(ArtContentTest, ARigidModelMergesItsPiecesAndKeepsSocketsAndOtherRenderers)
{
    // Left (volume 3) and Right (volume 1) merge into the gate's own mesh of 4. Left then has
    // nothing to remain for, while Right stays to carry its socket. Bar has renderer settings of
    // its own, so it keeps its mesh of 5.
    content.Mount({{"Post.model.yaml", "params: {height: 1}\nBox: {size: [1, $height, 1]}"}, {"Gate.model.yaml", R"(
/Left: {use: Post, height: 3, position: [-2, 0, 0]}
/Right: {use: Post, position: [2, 0, 0], /Socket: {}}
/Bar: {use: Post, height: 5, MeshRenderer: {castsShadows: false}}
)"}});
    SceneObject& gate = Instantiate(*Resources::Require<Template>("Gate"));
    EXPECT_FALSE(gate.Find("Left"));
    EXPECT_TRUE(gate.Find("Right/Socket"));
    EXPECT_NEAR(VolumeOf(*gate.RequireComponent<MeshFilter>().sharedMesh), 4, 0.001f);
    EXPECT_NEAR(VolumeOf(*gate.Find("Bar")->RequireComponent<MeshFilter>().sharedMesh), 5, 0.001f);
}

TEST_F(ArtContentTest, ADrawingBecomesItsSpritesInOrder)
{
    content.Mount({{"theme.yaml", "ink: '#00FF00'"}, {"Flags.svg", R"(
<svg viewBox="0 0 10 20" data-sprites="upper 0 0 10 10; lower 0 10 10 10" data-border="1 2 3 4" data-pivot="0 1">
  <rect width="5" height="10" fill="$ink"/>
  <rect y="10" width="10" height="10" fill="#0000FF"/>
</svg>)"}});
    const std::vector<Ref<Sprite>> sprites = Resources::LoadAll<Sprite>("Flags");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(Resources::Load<Sprite>("Flags#lower"), sprites[1]);
    EXPECT_EQ(sprites[0]->Size(), Vector2(10, 10));
    EXPECT_EQ(sprites[0]->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(sprites[0]->pivot, Vector2(0, 1));

    // The green ends at 5 units, between pixels 9 and 12, so the texture holds about two pixels to
    // a unit. Past the edge the alpha is 0 but the colour is still green, which keeps filtering
    // from mixing a dark rim into the edge.
    const Bitmap upper = Resources::Require<Texture2D>("Flags")->Pixels().Crop(sprites[0]->Area());
    EXPECT_EQ(upper.At(9, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(upper.At(12, 10), (Pixel{0, 255, 0, 0}));
}

TEST_F(ArtContentTest, MistakesAreReportedWithTheirLine)
{
    // Path, text, and how the only error must begin. The misspelt names are the mistakes under
    // test. In E the nonsense exists only with the keyword ODD on, so the build has to compile
    // that variant as well, and the included file must not shift the line count.
    const std::string cases[][3] = {
        {"A.model.yaml", "Box: {}\nBox#lid: {sise: 1}", "A.model.yaml:2:"},
        {"B.model.yaml", "\nBox: {size: 1, bevel: 0.5}", "B.model.yaml:2:"},
        {"C.svg", "<svg viewBox=\"0 0 4 4\">\n<text>Hi</text></svg>", "C.svg:2:"},
        {"D.shader", "\n\n#include \"Nowhere.glsl\"", "D.shader:3:"},
        {"E.shader", "#include \"Engine.glsl\"\n#pragma keywords ODD\nvoid main() {\n#ifdef ODD\nnonsense;\n#endif\n}",
         "E.shader:5:"},
        {"F.material.yaml", "shader: Shaders/Lit\nvalues:\n  _Colour: 1", "F.material.yaml:3:"},
        {"G.material.yaml", "shader: Shaders/Lit\nkeywords: [SHINY]", "G.material.yaml:2:"},
        {"H.template.yaml", "\nCamera: {cullingMask: [Defualt]}", "H.template.yaml:2:"},
    };
    for (const auto& [path, text, place] : cases) {
        EXPECT_THAT(ScratchContent().Build({{path, text}}).errors, testing::ElementsAre(testing::StartsWith(place)));
        console.Take();
    }
}

TEST_F(ArtContentTest, TheCourtyardIsDrawnInFewCalls)
{
    // The scene has to be drawn through its own camera, not through the fixture's.
    camera.SetEnabled(false);
    Global<Screen>().SetNativeSize({640, 360});
    MountTestContent("courtyard");
    Global<Scenes>().SetActive(Global<Scenes>().LoadNow("Courtyard"));

    const Bitmap picture = DrawFrame();
    const auto isRed = [](Pixel pixel) { return pixel.r > 200 && pixel.b < 100 && pixel.g < 100; };
    const auto isBlue = [](Pixel pixel) { return pixel.b > 180 && pixel.r < 80 && pixel.g < 160; };
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isRed), 50);
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isBlue), 50);
    EXPECT_LE(Global<RenderSystem>().statistics.drawCalls, 20);
}

} // namespace
} // namespace Testing
