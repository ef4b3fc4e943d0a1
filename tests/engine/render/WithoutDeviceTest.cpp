/*
 * Checks parts of the render code whose results are plain values: where a camera puts a point, how
 * the screen size follows the window, what a renderer's own material keeps, where sprites land on
 * shared pages, how broken assets are reported and when a mesh works out its bounds. Each test
 * makes its own objects. The sprite tests set mayJoinAtlas before they first ask for a Region,
 * which is where a sprite's place on a page is given.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Blit.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/SpriteSheet.h"
#include "engine/render/textures/Texture2D.h"
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <set>

namespace Testing {
namespace {

using WithoutDeviceTest = EngineTest;

TEST_F(WithoutDeviceTest, ACameraMapsBetweenWorldAndScreen)
{
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.GetTransform().SetPosition({0, 1, 0});
    camera.GetTransform().SetEulerAngles({0, 90, 0});

    const Vector3 point(10, 6, -5);
    const Vector3 onScreen = camera.WorldToScreenPoint(point);
    // The camera looks along +x from a height of 1, so the point is 10 ahead, 5 up and 5 to the
    // right. With 90 degrees the view reaches 10 up from its axis there, which is half of a 720
    // pixel high screen, or 36 pixels a unit: 640 + 180 = 820 and 360 + 180 = 540.
    EXPECT_LT(Math::Distance(onScreen, {820, 540, 10}), 0.01f);
    EXPECT_LT(Math::Distance(camera.ScreenToWorldPoint(onScreen), point), 0.001f);
    const Ray ray = camera.ScreenPointToRay(Vector2(onScreen));
    EXPECT_LT(Math::Angle(ray.direction, point - ray.origin), 0.1f);

    // A point behind the camera has a negative depth. The next one is the camera's own place,
    // where the depth is 0 and dividing by it must not give infinity.
    EXPECT_LT(camera.WorldToScreenPoint({-1, 0, 0}).z, 0);
    EXPECT_TRUE(Math::IsFinite(camera.WorldToScreenPoint({0, 1, 0})));
    EXPECT_TRUE(camera.ViewFrustum().Contains(point));
    EXPECT_FALSE(camera.ViewFrustum().Contains({10, 12, 0}));
}

TEST_F(WithoutDeviceTest, CamerasStillGiveNoticeAndCapturesStillComplete)
{
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.isMain = true;
    int notices = 0;
    Global<RenderSystem>().cameraRendered.Add({&camera, [&](Camera&) { ++notices; }});
    RunFrames(2);
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    RunFrames();
    // Two frames ran with the camera on; the one after it was switched off adds no notice.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Camera::Main(), nullptr);

    RenderTexture small({8, 4});
    Blit(Global<RenderSystem>().CaptureScreen(), small);
    EXPECT_EQ(small.ReadPixels().Size(), Vector2Int(8, 4));
    EXPECT_THROW(Global<RenderSystem>().SaveScreenshot("unwritten.png"), InvalidOperationError);
}

TEST_F(WithoutDeviceTest, ALoweredResolutionKeepsItsShareOfAResizedWindow)
{
    Screen& screen = Global<Screen>();
    screen.SetResolution({640, 360});
    screen.SetNativeSize({2000, 1000});
    screen.SetSafeArea({0.1f, 0, 0.8f, 1});
    // 640 by 360 is half of the 1280 by 720 the screen had before, and that half is what is kept:
    // 2000 by 1000 gives 1000 by 500. The safe area is set as shares too, so 0.1 of the lowered
    // width is 100 pixels, not 200.
    EXPECT_EQ(screen.Size(), Vector2Int(1000, 500));
    EXPECT_FLOAT_EQ(screen.SafeArea().x, 100);
}

TEST_F(WithoutDeviceTest, ARenderersOwnMaterialIsCopiedOnceAndKeepsItsValuesAcrossShaders)
{
    const Ref<Material> shared = New<Material>(New<Shader>("uniform vec2 _Size = vec2(2.0, 3.0); // Metres."));
    MeshRenderer& renderer = SceneObject::Create("Thing").AddComponent<MeshRenderer>();
    renderer.sharedMaterial = shared;
    Material& own = renderer.OwnMaterial();
    EXPECT_EQ(&renderer.OwnMaterial(), &own);
    EXPECT_EQ(own.GetVector("_Size").y, 3);

    own.SetFloat("_Size", 7);
    own.SetTextureOffset("_MainTex", {0.5f, 0});
    own.shader = New<Shader>("#pragma queue 3100");
    EXPECT_EQ(own.GetFloat("_Size"), 7);
    // Scale comes first and offset last, so an offset set alone lands in the third component,
    // beside a scale of 1. The new shader names neither property, yet both values remain.
    EXPECT_EQ(own.GetVector("_MainTex_ST"), Vector4(1, 1, 0.5f, 0));
    EXPECT_EQ(own.Queue(), 3100);
    EXPECT_EQ(shared->GetFloat("_Size"), 2);
}

TEST_F(WithoutDeviceTest, SpritesKeepTheirOwnPixelsOnSharedPages)
{
    std::vector<Ref<Sprite>> sprites;
    std::set<Texture*> pages;
    const auto colorOf = [](size_t index) { return Color::FromBytes(static_cast<uint8_t>(index), 0, 0); };
    for (size_t index = 0; index < 150; ++index) {
        // The remainder is taken before 20 is added, so sides stay within 20 to 319: index 10
        // gives 90 by 30.
        const Vector2Int size(20 + index * 37 % 300, 20 + index * 91 % 300);
        const Ref<Sprite>& sprite = sprites.emplace_back(New<Sprite>(New<Texture2D>(Bitmap(size, colorOf(index)))));
        sprite->mayJoinAtlas = true;
        pages.insert(sprite->Region().texture.Get());
    }
    EXPECT_LE(pages.size(), 3u);

    // Checked only when all the sprites are placed, so that a later one that wrote over an earlier
    // one's margin would show. The indices stay below 256, so no two sprites share a colour.
    for (size_t index = 0; index < sprites.size(); ++index) {
        const SpriteRegion& region = sprites[index]->Region();
        const Bitmap& page = Cast<Texture2D>(region.texture)->Pixels();
        // Just outside the corners, which filtering reaches too.
        for (const Vector2Int& at : {Vector2Int(region.uv.Min() * Vector2(page.Size())) - 1,
                                     Vector2Int(region.uv.Max() * Vector2(page.Size()))}) {
            EXPECT_EQ(page.At(at.x, at.y), Pixel::FromColor(colorOf(index)));
        }
    }
}

TEST_F(WithoutDeviceTest, ASpriteOnAPageIsRingedByItsOwnEdges)
{
    // Every pixel of its own, so that a margin taken from the wrong row or column shows.
    Bitmap picture({3, 2});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            picture.At(x, y) =
                Pixel::FromColor(Color::FromBytes(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(90 * y), 7));
        }
    }
    const Ref<Sprite> sprite = New<Sprite>(New<Texture2D>(picture));
    sprite->mayJoinAtlas = true;
    const SpriteRegion& region = sprite->Region();
    const Bitmap& page = Cast<Texture2D>(region.texture)->Pixels();
    const Vector2Int origin(region.uv.Min() * Vector2(page.Size()));

    // The filtering of the smallest mipmap reaches four pixels out.
    for (int y = -4; y < 6; ++y) {
        for (int x = -4; x < 7; ++x) {
            // A pixel outside the picture repeats the nearest one inside: x = -4, y = 5 has to
            // equal the picture's pixel (0, 1).
            EXPECT_EQ(page.At(origin.x + x, origin.y + y), picture.At(std::clamp(x, 0, 2), std::clamp(y, 0, 1)))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(WithoutDeviceTest, ASpriteFileLoadedAgainTakesThePlaceItHadOnItsPage)
{
    const auto makeSprite = [](std::string path, Color color) {
        const Ref<Sprite> sprite = New<Sprite>(New<Texture2D>(Bitmap({32, 32}, color)));
        sprite->path = std::move(path);
        sprite->name = "Star";
        sprite->mayJoinAtlas = true;
        return sprite;
    };
    // Keeps the page alive while the screen that showed the first star is gone.
    const Ref<Sprite> neighbour = makeSprite("UI/Neighbour.sprite", Color::BLUE);
    const SpriteRegion neighbourRegion = neighbour->Region();
    Ref<Sprite> first = makeSprite("UI/Icons.sprite", Color::RED);
    // Kept as a copy, since the sprite that gave it is let go next.
    const SpriteRegion firstRegion = first->Region();
    first.Reset();

    const SpriteRegion again = makeSprite("UI/Icons.sprite", Color::RED)->Region();
    EXPECT_EQ(again.texture, firstRegion.texture);
    EXPECT_EQ(again.uv, firstRegion.uv);

    // Another picture under the same name, as a new bundle may bring, and a sprite made in play, get places of their
    // own.
    const SpriteRegion changed = makeSprite("UI/Icons.sprite", Color::GREEN)->Region();
    EXPECT_NE(changed.uv, firstRegion.uv);
    const SpriteRegion made = makeSprite("", Color::RED)->Region();
    const SpriteRegion madeAgain = makeSprite("", Color::RED)->Region();
    EXPECT_NE(made.uv, madeAgain.uv);
    EXPECT_NE(neighbourRegion.uv, firstRegion.uv);
}

TEST_F(WithoutDeviceTest, ADamagedAssetGivesOneErrorThatNamesIt)
{
    Mesh mesh;
    mesh.AddQuad({}, {}, {}, {});
    const std::string meshBytes = mesh.Write();
    // The quad has the vertices 0 to 3, so an index of 4 points at none. meshBytes was written
    // before this change, so its file is wrong only in its missing byte.
    mesh.EditIndices().back() = 4;
    const Bitmap picture({8, 8}, Color::RED);
    const std::string spriteBytes = SpriteSheet{.sprites = {{.area = {0, 0, 8, 8}}}}.Write(picture);

    const OrderedMap<std::string, std::string> files = {
        {"Short.mesh", meshBytes.substr(0, meshBytes.size() - 1)},
        {"Stray.mesh", mesh.Write()},
        {"Cut.sprite", spriteBytes.substr(0, spriteBytes.size() - 24)},
        {"Outside.sprite", SpriteSheet{.sprites = {{.area = {4, 0, 8, 8}}}}.Write(picture)},
        {"Odd.shader", "#pragma cull SIDEWAYS"},
        {"Cut.shader", "uniform vec4 _Color;"},
    };
    AddResources(files);
    for (const std::string& path : files.Keys()) {
        EXPECT_FALSE(Resources::Load<Asset>(path));
        // The second load fails as well but adds no message, so the console holds one for both.
        EXPECT_FALSE(Resources::Load<Asset>(path));
        EXPECT_EQ(console.Take(path), 1) << path;
    }
}

TEST_F(WithoutDeviceTest, AMeshKeepsSetBoundsUntilItsVerticesChange)
{
    Mesh mesh;
    mesh.AddQuad({.position = {0, 0, 0}}, {.position = {0, 0, 2}}, {.position = {2, 0, 2}}, {.position = {2, 0, 0}});
    EXPECT_EQ(mesh.LocalBounds().center, Vector3(1, 0, 1));

    mesh.SetLocalBounds(Bounds(Vector3(0.0f), Vector3(30.0f)));
    EXPECT_EQ(mesh.LocalBounds().extents, Vector3(15.0f));
    EXPECT_EQ(mesh.Copy()->LocalBounds().extents, Vector3(15.0f)) << "a copy keeps them";

    // Opening the vertices for editing ends the hold of the set bounds: x now runs from -2 to 2
    // and z from 0 to 2, which puts the centre at (0, 0, 1).
    mesh.EditVertices().front().position = {-2, 0, 0};
    EXPECT_EQ(mesh.LocalBounds().center, Vector3(0, 0, 1)) << "worked out again from the vertices";
}

} // namespace
} // namespace Testing
