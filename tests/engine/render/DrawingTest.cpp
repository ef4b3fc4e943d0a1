/*
 * Places coloured squares, lights and cameras on a small stage, draws frames and compares single
 * pixels or whole pictures with colours worked out by hand. The fixture's camera stands at z = -10
 * and shows 10 units on 100 pixels, so world (x, y) lies at pixel (50 + 10x, 50 + 10y), counted
 * from the bottom left. White ambient light makes a Lit square show its plain colour; tests about
 * lighting lower it first. Statistics belong to the latest frame, so they are read straight after
 * drawing one.
 */
#include "StageTest.h"
#include "engine/render/Blit.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/Scenes.h"

namespace Testing {
namespace {

class DrawingTest : public StageTest
{
protected:
    DrawingTest() { RenderSettings::Current().ambientLight = Color::WHITE; }
};

TEST_F(DrawingTest, NearerSolidsHideFartherOnesAndBackFacesAreNotDrawn)
{
    // World (3, 2) is pixel (80, 70). Pixel (20, 30) is its mirror image through the centre and
    // would be red if both axes were flipped.
    MeshRenderer& front = AddSquare("Lit", Color::RED, {3, 2, 0});
    AddSquare("Lit", Color::BLUE, {3, 2, 1});
    EXPECT_TRUE(LooksLike(DrawFrame().At(80, 70), Color::RED));
    EXPECT_TRUE(LooksLike(DrawFrame().At(20, 30), Color::BLACK));

    // A negative scale reverses the winding of the triangles, yet the front must still count as
    // the front. Only the half turn below shows the back, which is left out and uncovers the blue
    // square.
    front.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(LooksLike(PixelAt(3, 2), Color::RED));
    front.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(LooksLike(PixelAt(3, 2), Color::BLUE));
}

TEST_F(DrawingTest, TransparentThingsGoBySortingOrderThenQueueThenDistance)
{
    // Half red over blue gives (0.5, 0, 0.5) when the farther square goes first.
    MeshRenderer& front = AddSquare("Unlit", {1, 0, 0, 0.5f}, {0, 0, 0});
    MeshRenderer& back = AddSquare("Unlit", Color::BLUE, {0, 0, 1});
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.5f, 0, 0.5f}));

    // The later queue now puts blue last, so it covers red although it lies behind it. That works
    // only because the red square leaves no depth.
    back.sharedMaterial->SetQueue(3001);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::BLUE));

    // Sorting order outweighs the queue, so red is last again. What lies beneath is now kept
    // whole: 0.5 red added to full blue.
    front.sortingOrder = 1;
    front.sharedMaterial->SetFloat("_DstBlend", 1);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.5f, 0, 1}));
}

TEST_F(DrawingTest, OnlyEnabledRenderersInViewAndInTheMaskAreDrawn)
{
    // Of the four squares only the first counts, with its two triangles: the second lies outside
    // the 5 units seen to either side, the third is disabled, and the fourth is on a layer that
    // the mask lacks.
    AddSquare("Lit", Color::RED, {0, 0, 0});
    AddSquare("Lit", Color::RED, {20, 0, 0});
    AddSquare("Lit", Color::RED, {0, 0, 0}).SetEnabled(false);
    AddSquare("Lit", Color::RED, {0, 0, 0}).Owner().layer = Layer::Named("Cinematic").index;
    camera.cullingMask = LayerMask::Named({"Default", "Character"});

    DrawFrame();
    EXPECT_EQ(Global<RenderSystem>().statistics.drawCalls, 1);
    EXPECT_EQ(Global<RenderSystem>().statistics.triangles, 2);
}

TEST_F(DrawingTest, ABlockHoldsOverTheMaterialAndThatOverTheGlobals)
{
    // A black square shows nothing but its emission, so the pixel tells directly which of the
    // three sources won. Clearing the block must bring back the material's green, not the global
    // red.
    MeshRenderer& square = AddSquare("Lit", Color::BLACK, {});
    Shader::Globals().SetColor("_EmissionColor", Color::RED);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::RED));
    square.OwnMaterial().SetColor("_EmissionColor", Color::GREEN);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::GREEN));
    square.properties.SetColor("_EmissionColor", Color::BLUE);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::BLUE));
    square.properties.Clear();
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::GREEN));
}

TEST_F(DrawingTest, KeywordsTexturesAndMeshesTakeEffectWhenTheyChange)
{
    MeshRenderer& square = AddSquare("Lit", Color::WHITE, {});
    const Ref<Texture2D> texture = New<Texture2D>(Bitmap({2, 2}, Color::RED), Sampling{FilterMode::POINT});
    square.sharedMaterial->SetTexture("_MainTex", texture);
    // Setting a texture alone changes nothing: the shader reads it only with the keyword on.
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.5f), Color::WHITE));

    square.sharedMaterial->EnableKeyword("TEXTURED");
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.5f), Color::RED));
    // Below high detail a lit surface keeps its mesh's colours, so that a slow device reads no texture for it.
    Global<QualitySettings>().maximumShaderDetail = QualitySettings::HIGH_SHADER_DETAIL - 1;
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.5f), Color::WHITE));
    Global<QualitySettings>().maximumShaderDetail = QualitySettings::HIGH_SHADER_DETAIL;
    // Pixel (1, 1) of the 2 by 2 texture is the upper right quarter of the square. Point filtering
    // keeps the quarters unmixed, so the lower right one stays pure red.
    texture->Paste(Bitmap({1, 1}, Color::GREEN), {1, 1});
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.5f), Color::GREEN));
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, -0.5f), Color::RED));

    for (Vertex& vertex : square.GetComponent<MeshFilter>()->OwnMesh().EditVertices()) {
        vertex.position.x += 3;
    }
    EXPECT_TRUE(LooksLike(PixelAt(3.5f, 0.5f), Color::GREEN));
}

TEST_F(DrawingTest, AShrunkenTextureShowsTheMeanOfItsPixelsAndFollowsAPaste)
{
    // Stripes one pixel wide, drawn so small that a smaller level shows: those are a mean of both colours.
    Bitmap stripes({64, 64});
    for (int y = 0; y < stripes.Height(); ++y) {
        for (int x = 0; x < stripes.Width(); ++x) {
            stripes.At(x, y) = Pixel::FromColor(x % 2 == 0 ? Color::RED : Color::BLUE);
        }
    }
    // Halving 64 down to 1 gives seven sizes, so a count of 16 asks for more levels than there can
    // be. The square is 20 pixels wide, which puts about three stripes on each pixel.
    const Ref<Texture2D> texture = New<Texture2D>(stripes, Sampling{.mipmapCount = 16});
    MeshRenderer& square = AddSquare("Lit", Color::WHITE, {});
    square.sharedMaterial->SetTexture("_MainTex", texture);
    square.sharedMaterial->EnableKeyword("TEXTURED");
    const Color mean(0.5f, 0.0f, 0.5f);
    EXPECT_TRUE(LooksLike(PixelAt(-0.5f, 0.0f), mean));
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.0f), mean));

    // Columns 35 to 63 turn green. The odd start splits a pair of columns that share a pixel one
    // level down. The checks read near columns 48 and 16, clear of that seam, and the second
    // proves that the stripes outside the paste kept their mean.
    texture->Paste(Bitmap({29, 64}, Color::GREEN), {35, 0});
    EXPECT_TRUE(LooksLike(PixelAt(0.5f, 0.0f), Color::GREEN));
    EXPECT_TRUE(LooksLike(PixelAt(-0.5f, 0.0f), mean));
}

TEST_F(DrawingTest, ABlankTextureWithPartsPastedInDrawsAsOneSentWhole)
{
    // Drawn at full size and at each of the smaller levels. The parts' edges fall inside those levels' pixels.
    std::vector<MeshRenderer*> squares;
    // The squares are 40, 20 and 10 pixels wide for a texture of 32, and are spaced so that none
    // covers another.
    for (const auto& [side, x] : {std::pair(4.0f, -2.5f), {2.0f, 1.5f}, {1.0f, 4.0f}}) {
        MeshRenderer& square = AddSquare("Lit", Color::WHITE, {x, 0, 0}, side);
        square.sharedMaterial->EnableKeyword("TEXTURED");
        squares.push_back(&square);
    }
    // Gives the texture to all the squares before it draws. The two calls inside one comparison
    // may therefore run in either order, which C++ leaves open.
    const auto drawn = [&](const Ref<Texture2D>& texture) {
        for (MeshRenderer* square : squares) {
            square->sharedMaterial->SetTexture("_MainTex", texture);
        }
        return DrawFrame();
    };
    const Bitmap red({13, 7}, Color::RED);
    const Bitmap green({5, 19}, Color::GREEN);
    const Sampling sampling{.mipmapCount = 2};
    Bitmap picture({32, 32});
    picture.Paste(red, {3, 9});

    const Ref<Texture2D> pasted = New<Texture2D>(Texture2D::Blank{{32, 32}}, sampling);
    pasted->Paste(red, {3, 9});
    EXPECT_TRUE(std::ranges::equal(drawn(pasted).Pixels(), drawn(New<Texture2D>(picture, sampling)).Pixels()));

    // Pasted once the texture is on the device.
    picture.Paste(green, {21, 10});
    pasted->Paste(green, {21, 10});
    EXPECT_TRUE(std::ranges::equal(drawn(pasted).Pixels(), drawn(New<Texture2D>(picture, sampling)).Pixels()));
}

TEST_F(DrawingTest, TheSunLightsByAngleAndCastsShadowsFromOutOfView)
{
    // The sun shines along (0.87, 0, 0.5), so a wall facing the camera gets half its light: 0.2 +
    // 0.5 = 0.7. The caster stands 10 units up that ray from the origin, outside the view at x =
    // -8.66. Its shadow covers -1 to 1 both ways, which leaves 1.5 lit.
    RenderSettings::Current().ambientLight = {0.2f, 0.2f, 0.2f};
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({0, 60, 0});
    sun.castsShadows = true;
    AddSquare("Lit", Color::WHITE, {}, 10);
    MeshRenderer& caster = AddSquare("Lit", Color::WHITE, {-8.66f, 0, -5});

    const Color lit(0.7f, 0.7f, 0.7f);
    for (const ShadowProjection projection : EnumValues<ShadowProjection>()) {
        Global<QualitySettings>().shadowProjection = projection;
        EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.2f, 0.2f, 0.2f}));
        EXPECT_TRUE(LooksLike(PixelAt(0, 1.5f), lit));
        EXPECT_TRUE(LooksLike(PixelAt(1.5f, 0), lit));
    }

    caster.castsShadows = false;
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), lit));
    caster.castsShadows = true;
    // At this level no shadows are drawn, even though both the sun and the caster ask for them.
    Global<QualitySettings>().SetLevel(-1);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), lit));
}

TEST_F(DrawingTest, ShadowCastersShareOneDrawCallAndAMirroredOneStillCasts)
{
    // The mirrored caster shades the origin and the other one shades (0, 4). Reversed winding must
    // neither cost the first its shadow nor split the shadow pass into two calls.
    RenderSettings::Current().ambientLight = {0.2f, 0.2f, 0.2f};
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({0, 60, 0});
    AddSquare("Lit", Color::WHITE, {}, 10);
    AddSquare("Lit", Color::WHITE, {-8.66f, 0, -5}).GetTransform().SetLocalScale({-1, 1, 1});
    AddSquare("Lit", Color::WHITE, {-8.66f, 4, -5});

    DrawFrame();
    // Has to be copied before the next frame, which replaces the statistics.
    const int callsWithoutShadows = Global<RenderSystem>().statistics.drawCalls;
    sun.castsShadows = true;
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.2f, 0.2f, 0.2f}));
    EXPECT_TRUE(LooksLike(PixelAt(0, 4), {0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(Global<RenderSystem>().statistics.drawCalls, callsWithoutShadows + 1);
}

TEST_F(DrawingTest, AStillCasterKeepsItsShadowAndOneThatMovesOrIsEditedTakesItAlong)
{
    RenderSettings::Current().ambientLight = {0.2f, 0.2f, 0.2f};
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.GetTransform().SetEulerAngles({0, 60, 0});
    sun.castsShadows = true;
    AddSquare("Lit", Color::WHITE, {}, 10);
    MeshRenderer& caster = AddSquare("Lit", Color::WHITE, {-8.66f, 0, -5});
    AddSquare("Lit", Color::WHITE, {-8.66f, -3, -5}).GetTransform().SetLocalScale({-1, 1, 1});

    // The first frame places every caster afresh; the next draws them from the casters kept from it.
    const Bitmap placed = DrawFrame();
    const Bitmap kept = DrawFrame();
    ASSERT_EQ(kept.Size(), placed.Size());
    EXPECT_TRUE(std::ranges::equal(kept.Pixels(), placed.Pixels()));
    const Color shaded(0.2f, 0.2f, 0.2f);
    const Color lit(0.7f, 0.7f, 0.7f);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), shaded));
    EXPECT_TRUE(LooksLike(PixelAt(0, -3), shaded));

    // Moving the caster up by 3 must clear the old shadow as well as cast the new one. The second
    // look at (0, 3) comes from a frame in which nothing moved.
    caster.GetTransform().SetPosition({-8.66f, 3, -5});
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), lit));
    EXPECT_TRUE(LooksLike(PixelAt(0, 3), shaded));
    EXPECT_TRUE(LooksLike(PixelAt(0, 3), shaded)) << "still where it stopped";

    // The transform stays at y = 3 while the vertices go down by 3, so the shadow returns to the
    // origin. Only the mesh changed here, so watching transforms alone would miss it. The mirrored
    // caster at y = -3 must be unaffected.
    for (Vertex& vertex : caster.Owner().GetComponent<MeshFilter>()->OwnMesh().EditVertices()) {
        vertex.position.y -= 3;
    }
    EXPECT_TRUE(LooksLike(PixelAt(0, 3), lit));
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), shaded));
    EXPECT_TRUE(LooksLike(PixelAt(0, -3), shaded));
}

TEST_F(DrawingTest, APointLightFadesOutWithinItsRange)
{
    // The lamp is 2 units from the wall, half its range: (1 - 0.5²)² = 0.5625. The point (4, 0) is
    // √20, about 4.47, away and so beyond the range of 4.
    RenderSettings::Current().ambientLight = Color::BLACK;
    AddSquare("Lit", Color::WHITE, {}, 10);
    Light& lamp = SceneObject::Create("Lamp").AddComponent<Light>();
    lamp.kind = LightKind::POINT;
    lamp.color = Color::GREEN;
    lamp.range = 4;
    lamp.GetTransform().SetPosition({0, 0, -2});

    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0, 0.56f, 0}));
    EXPECT_TRUE(LooksLike(PixelAt(4, 0), Color::BLACK));
}

TEST_F(DrawingTest, FogAndSkyAreThoseOfTheActiveScene)
{
    AddSquare("Lit", Color::RED, {});
    Scene& plain = Global<Scenes>().Active();
    // Current() gives the settings of the active scene, so the switch must come before the
    // reference is taken. The white ambient light set by the fixture belongs to the first scene
    // and has to be given again.
    Global<Scenes>().SetActive(Global<Scenes>().CreateEmpty("Misty"));
    RenderSettings& settings = RenderSettings::Current();
    settings = {.ambientLight = Color::WHITE, .fog = true, .fogColor = Color::BLUE, .fogEndDistance = 40};
    // Comes after the assignment above, which replaces the settings as a whole and would drop the
    // sky.
    settings.skybox = Material::WithShader("Sky");
    for (const char* property : {"_HorizonColor", "_ZenithColor", "_GroundColor"}) {
        settings.skybox->SetColor(property, Color::GREEN);
    }
    // The square is 10 units from the camera, a quarter of the way to the fog's end at 40, so a
    // quarter of its colour is blue.
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.75f, 0, 0.25f}));
    EXPECT_TRUE(LooksLike(PixelAt(3, 3), Color::GREEN));

    settings.fogMode = FogMode::EXPONENTIAL;
    settings.fogDensity = 0.1f;
    // e^(-0.1 * 10) = 0.37 of the red is left.
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.37f, 0, 0.63f}));

    Global<Scenes>().SetActive(plain);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::RED));
    EXPECT_TRUE(LooksLike(PixelAt(3, 3), Color::BLACK));
}

TEST_F(DrawingTest, CamerasStackByDepthAndTargetsAreReadyForThem)
{
    // The preview has the highest depth, yet its target is shown by a camera of lower depth.
    // Cameras that draw into textures must therefore go before those of the screen, whatever their
    // depth.
    const Ref<RenderTexture> target = New<RenderTexture>(Vector2Int(8, 8));
    Camera& preview = AddCamera();
    preview.depth = 9;
    preview.cullingMask = {};
    preview.backgroundColor = Color::GREEN;
    preview.targetTexture = target;

    camera.depth = 1;
    // Keeps the blue that the backdrop, lower in depth, has already drawn; a full clear would wipe
    // it out at (3, 0).
    camera.clear = CameraClear::DEPTH_ONLY;
    AddSquare("Unlit", Color::WHITE, {}).sharedMaterial->SetTexture("_MainTex", target);
    Camera& backdrop = AddCamera();
    backdrop.cullingMask = {};
    backdrop.backgroundColor = Color::BLUE;

    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::GREEN));
    EXPECT_TRUE(LooksLike(PixelAt(3, 0), Color::BLUE));
}

TEST_F(DrawingTest, ACameraWithAViewportDrawsIntoItsPartAloneInAWindowAndWithout)
{
    // With an empty mask this camera draws only its background, so any red in the picture comes
    // from the inset.
    camera.cullingMask = {};
    camera.backgroundColor = Color::BLUE;
    AddSquare("Unlit", Color::RED, {});
    Camera& inset = AddCamera();
    inset.depth = 1;
    inset.clear = CameraClear::SOLID_COLOR;
    inset.backgroundColor = Color::GREEN;
    // A picture twice as wide as high, at the bottom right.
    inset.viewportRect = {0.5f, 0, 0.5f, 0.25f};
    EXPECT_EQ(inset.ViewportPixels(), (PixelRect{50, 0, 50, 25}));

    for (const bool isWindowed : {false, true}) {
        SCOPED_TRACE(isWindowed ? "windowed" : "headless");
        Global<RenderSystem>().presentsEveryFrame = isWindowed;
        // The previous round ended with DEPTH_ONLY.
        inset.clear = CameraClear::SOLID_COLOR;
        // The inset covers x 50 to 100 and y 0 to 25, so the origin appears at its middle, (75,
        // 12.5), 10 units deep.
        const Vector3 center = inset.WorldToScreenPoint({});
        EXPECT_LT(Math::Distance(center, {75, 12.5f, 10}), 0.01f);
        EXPECT_LT(Math::Distance(inset.ScreenToWorldPoint(center), {}), 0.001f);
        EXPECT_LT(Math::Distance(inset.ScreenPointToRay({75, 12.5f}).origin, {0, 0, -10 + inset.nearClipPlane}), 0.01f);

        // At 2.5 pixels to a unit the square spans x 72.5 to 77.5. The other points check the
        // inset's corner, the picture above its 25 rows, and the picture to its left.
        Bitmap picture = DrawFrame();
        EXPECT_TRUE(LooksLike(picture.At(75, 12), Color::RED));
        // The square is 2 of the 10 units that the picture's height shows, and as wide as high.
        EXPECT_TRUE(LooksLike(picture.At(75 + 4, 12), Color::GREEN));
        EXPECT_TRUE(LooksLike(picture.At(51, 1), Color::GREEN));
        EXPECT_TRUE(LooksLike(picture.At(75, 30), Color::BLUE));
        EXPECT_TRUE(LooksLike(picture.At(25, 12), Color::BLUE));

        inset.clear = CameraClear::DEPTH_ONLY;
        picture = DrawFrame();
        EXPECT_TRUE(LooksLike(picture.At(75, 12), Color::RED));
        EXPECT_TRUE(LooksLike(picture.At(51, 1), Color::BLUE));
    }

    // A viewport without width must draw nothing, rather than fall back to the whole picture.
    inset.viewportRect = {0.5f, 0, 0, 1};
    EXPECT_TRUE(inset.ViewportPixels().IsEmpty());
    EXPECT_TRUE(LooksLike(DrawFrame().At(75, 12), Color::BLUE));
}

TEST_F(DrawingTest, TheOverlayIsDrawnInPixelsThroughScissorAndStencil)
{
    // Stands behind the camera, so it is not seen itself and only lends its mesh and material.
    // With a side of 1, the scale given to callOver is the size in pixels.
    MeshRenderer& square = AddSquare("Unlit", Color::RED, {0, 0, -50}, 1);
    const auto callOver = [&](Vector2 center, float side) {
        return DrawCall{.mesh = square.GetComponent<MeshFilter>()->sharedMesh.Get(),
                        .material = square.sharedMaterial.Get(),
                        .objectToWorld = Math::Compose({center, 0}, Math::IDENTITY, Vector3(side))};
    };
    // The mask marks pixels 10 to 49 both ways without colouring them. The content would fill the
    // picture, but the stencil confines it to the mark and the scissor to rows 0 to 29. So (50,
    // 29) fails by the stencil alone and (49, 30) by the scissor alone.
    DrawCall mask = callOver({30, 30}, 40);
    mask.writesColor = false;
    mask.stencil = {Comparison::ALWAYS, 1, StencilOperation::REPLACE};
    DrawCall content = callOver({50, 50}, 100);
    content.stencil = {Comparison::EQUAL, 1};
    content.scissor = PixelRect{0, 0, 100, 30};
    Global<RenderSystem>().collectingDrawCalls.Add({&square, [&](DrawList& list) {
                                                        // Lists are collected for cameras too; the one
                                                        // without a camera is the overlay. The mask must
                                                        // come first in it, since the content tests what the
                                                        // mask has written.
                                                        if (!list.camera) {
                                                            list.calls = {mask, content};
                                                        }
                                                    }});

    const Bitmap picture = DrawFrame();
    EXPECT_TRUE(LooksLike(picture.At(10, 10), Color::RED));
    EXPECT_TRUE(LooksLike(picture.At(49, 29), Color::RED));
    EXPECT_TRUE(LooksLike(picture.At(50, 29), Color::BLACK));
    EXPECT_TRUE(LooksLike(picture.At(49, 30), Color::BLACK));
}

TEST_F(DrawingTest, TheScreenCanBeBlittedReadBackAndSaved)
{
    // Covers the upper half of the view. Shrunk to 4 by 4, rows 0 and 1 are black and rows 2 and 3
    // red; the column read holds rows 1 and 2, either side of the border.
    AddSquare("Lit", Color::RED, {0, 5, 0}, 10);
    RunFrames();
    const Ref<RenderTexture> small = RenderTexture::Temporary({4, 4});
    Blit(Global<RenderSystem>().CaptureScreen(), *small);
    const Bitmap column = small->ReadPixels({1, 1, 1, 2});
    EXPECT_TRUE(LooksLike(column.At(0, 0), Color::BLACK));
    EXPECT_TRUE(LooksLike(column.At(0, 1), Color::RED));
    // The first temporary texture is still held, so it must not be handed out again.
    EXPECT_NE(RenderTexture::Temporary({4, 4}), small);

    const Bitmap picture = DrawFrame();
    for (const PngEffort effort : {PngEffort::SMALLEST, PngEffort::FASTEST}) {
        EXPECT_TRUE(std::ranges::equal(Bitmap::FromPng(picture.ToPng(effort)).Pixels(), picture.Pixels()));
    }
}

TEST_F(DrawingTest, ADevicePreparedToDrawBetweenFramesDrawsTheSamePicture)
{
    // One shader, so that the first draw of a frame uses the program that the last one left in use.
    AddSquare("Unlit", Color::RED, {0, 0, 1}, 6);
    AddSquare("Unlit", {0, 0, 1, 0.5f}, {1, 1, 0});
    const Bitmap before = DrawFrame();

    // Done twice, so that the second preparation follows a frame that was itself drawn after one.
    Global<GraphicsDevice>().PrepareToDraw();
    EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));
    Global<GraphicsDevice>().PrepareToDraw();
    EXPECT_TRUE(std::ranges::equal(DrawFrame().Pixels(), before.Pixels()));
}

TEST_F(DrawingTest, AFaultyShaderOrMeshIsNamedAndTheRestIsDrawn)
{
    AddResources({{"Shaders/Broken.shader", "void main() { nonsense; }"}});
    // Both faulty squares are nearer than the blue one, so either would hide it if it were drawn.
    // Index 99 points far past the square's vertices.
    AddSquare("Broken", Color::RED, {0, 0, -2});
    Mesh& torn = AddSquare("Lit", Color::RED, {0, 0, -1}).GetComponent<MeshFilter>()->OwnMesh();
    torn.name = "Torn";
    torn.EditIndices().back() = 99;
    AddSquare("Lit", Color::BLUE, {});

    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::BLUE));
    EXPECT_EQ(console.Take("'Torn'"), 1);
    torn.Clear();
    DrawFrame();
    // The shader has been used in more than one frame by now, but must be reported only once.
    EXPECT_EQ(console.Take("'Broken' does not compile"), 1);
}

} // namespace
} // namespace Testing
