/*
 * Checks the components that give a graphic its own or a shared material and write sizes, halos,
 * glitches and blend settings into it. Each test adds an image to the fixture's canvas, attaches
 * an effect, fills its authored fields through JsonReader where needed and runs frames so that the
 * effect updates its material. The main question is which material object is written to: a private
 * copy, one shared by height, or the renderer's shared one. The tests therefore compare references
 * and names as well as values. One test also reads back drawn pixels.
 */
#include "base/types/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/effects/BeveledGraphicView.h"
#include "game/kit/effects/GlitchEffects.h"
#include "game/kit/effects/HaloGraphicViews.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/presentation/materials/MaterialModel.h"
#include "game/presentation/materials/ShaderModel.h"
#include "platform/graphics/GlDevice.h"
#include "support/engine/GraphicsTest.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// Graphics on a canvas of the game's context, drawn off screen.
class MaterialEffectsTest : public GameTest
{
protected:
    MaterialEffectsTest()
    {
        // The offscreen device is in place before the first frames run, so nothing in these tests
        // needs a window.
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        UseEmptyScenes();
        RunFrames(2);
    }

    /// An image of `size` whose pivot is on its left edge, at `position` of an overlay.
    Image& AddImage(Vector2 size, Vector2 position = {200, 100})
    {
        SceneObject& object = SceneObject::Create("Graphic", &canvas.Owner());
        RectTransform& rect = object.AddComponent<RectTransform>();
        // Both anchors sit at the canvas's zero corner, so the size delta is the full size and the
        // anchored position is measured from that corner.
        rect.SetAnchors({}, {});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        Image& image = object.AddComponent<Image>();
        // Each image gets a new material under the same name. Tests can then tell a copy by what
        // its name becomes, without images influencing each other.
        image.SetMaterial(Material::WithShader("UI/Default"));
        image.OwnMaterial()->name = "Frame";
        return image;
    }

    // Initialised after GameTest's constructor but before this fixture's constructor body, so the
    // canvas already exists when the device is replaced and the empty scenes are set up.
    Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
};

struct HaloCase
{
    Vector2Int screen;
    bool onCamera;
    float k;
};

TEST_F(MaterialEffectsTest, TheHaloFollowsTheScreenAndTheKindOfCanvas)
{
    // With a camera, k is the smaller of width / 1136 and height / 640. For 2400x1080 these are
    // 2.11 and 1.69, so the height decides; for 1024x768 they are 0.90 and 1.2, so the width does.
    // An overlay gives 1 at the same screen size.
    const HaloCase cases[] = {
        {{2400, 1080}, true, 1080.0f / 640},
        {{1024, 768}, true, 1024.0f / 1136},
        {{1024, 768}, false, 1},
    };
    Camera& camera = SceneObject::Create("UICamera").AddComponent<Camera>();
    for (const HaloCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.screen.x << "x" << test.screen.y << (test.onCamera ? " camera" : ""));
        Global<Screen>().SetNativeSize(test.screen);
        canvas.renderMode =
            test.onCamera ? CanvasRenderMode::SCREEN_SPACE_CAMERA : CanvasRenderMode::SCREEN_SPACE_OVERLAY;
        // The camera is set for the overlay case too, so the render mode alone has to decide
        // whether k applies.
        canvas.worldCamera = &camera;
        Image& image = AddImage({120, 40});
        auto& view = image.Owner().AddComponent<BevelAndHaloGraphicView>();
        JsonReader().Read(view, Json::Parse(R"({"haloSize": 10})"));
        RunFrames(2);

        const Material& material = image.GetMaterial();
        EXPECT_TRUE(material.name.starts_with("Frame_"));
        const Vector4 halo = material.GetVector(ShaderModel::HALO_SIZE);
        const float width = material.GetFloat(ShaderModel::spriteWidth);
        // Only the horizontal parts carry k. In the first case the halo is 16.875 wide and still
        // 10 high, and the sprite is 120 * 1.6875 = 202.5 wide.
        EXPECT_NEAR(halo.x, test.k * 10, 1e-4f);
        EXPECT_EQ(halo.y, 10);
        EXPECT_EQ(halo.z, test.screen.x);
        EXPECT_EQ(halo.w, test.screen.y);
        EXPECT_NEAR(width, 120 * test.k, 1e-3f);
        EXPECT_EQ(material.GetFloat(ShaderModel::spriteHeight), 40) << "the height is never scaled by k";

        const Vector3 pivot = image.GetTransform().Position();
        // An overlay's positions are already screen pixels, while a camera canvas has to be
        // projected first. The pivot is on the left edge, so the centre lies half the scaled width
        // to its right.
        const float x = test.onCamera ? camera.WorldToScreenPoint(pivot).x : pivot.x;
        EXPECT_NEAR(material.GetFloat(ShaderModel::spriteCenter), x + width * 0.5f, 1e-2f);
        // Removed before the next pass, which changes the screen and the canvas mode and adds an
        // image of its own.
        image.Owner().Destroy();
    }
}

TEST_F(MaterialEffectsTest, CopiesAreNumberedPerClassAndShareNothing)
{
    std::vector<std::string> names;
    for (int index = 0; index < 3; ++index) {
        Image& image = AddImage({50, 50});
        image.Owner().AddComponent<BevelAndHaloGraphicView>();
        names.push_back(image.GetMaterial().name);
    }
    // Reads the number after the last underscore. Only the steps between numbers are checked, so
    // it does not matter where the class's count stood when the test began.
    const auto suffix = [](const std::string& name) { return std::stoi(name.substr(name.rfind('_') + 1)); };
    EXPECT_EQ(suffix(names[1]), suffix(names[0]) + 1);
    EXPECT_EQ(suffix(names[2]), suffix(names[0]) + 2);

    // This class leaves the image's material as it was and keeps its numbered copy in
    // PrivateMaterial, where the test has to look for it.
    Image& halo = AddImage({50, 50});
    const auto& beveled = halo.Owner().AddComponent<BeveledHaloGraphicView>();
    EXPECT_EQ(halo.GetMaterial().name, "Frame") << "the beveled halo keeps its copy to itself";
    EXPECT_TRUE(beveled.PrivateMaterial()->name.starts_with("BevelHaloMaterial2_"));
    EXPECT_EQ(beveled.MaterialNameCheck(), "(" + beveled.PrivateMaterial()->name + ")");
}

TEST_F(MaterialEffectsTest, TheBeveledHaloAdoptsTheStencilOfAVariantOfItsCopy)
{
    Image& image = AddImage({80, 30});
    auto& view = image.Owner().AddComponent<BeveledHaloGraphicView>();
    JsonReader().Read(view, Json::Parse(R"({"haloSize": 4, "widthOffset": 20, "heightOffset": 10})"));
    RunFrames(1);
    // The offsets add to the rectangle's size: 80 + 20 = 100 and 30 + 10 = 40.
    EXPECT_EQ(view.PrivateMaterial()->GetFloat(ShaderModel::spriteWidth), 100);
    EXPECT_EQ(view.PrivateMaterial()->GetFloat(ShaderModel::spriteHeight), 40);

    // A material whose name lacks the view's check string must be left on the image, even after a
    // frame.
    const Ref<Material> unrelated = image.OwnMaterial();
    RunFrames(1);
    EXPECT_EQ(image.OwnMaterial(), unrelated);

    const Ref<Material> variant = view.PrivateMaterial()->Copy();
    // The view recognises a variant by its own copy's name in parentheses, so the variant has to
    // carry that text. The numbers are set on the variant alone, so finding them on the private
    // copy proves that they were carried over.
    variant->name = "Masked " + view.MaterialNameCheck();
    variant->SetFloat("_Stencil", 3);
    variant->SetFloat("_StencilComp", 8);
    image.SetMaterial(variant);
    RunFrames(1);
    // After taking over the stencil values the view puts its own copy back on the image in place
    // of the variant.
    EXPECT_EQ(image.OwnMaterial(), view.PrivateMaterial());
    EXPECT_EQ(view.PrivateMaterial()->GetFloat("_Stencil"), 3);
    EXPECT_EQ(view.PrivateMaterial()->GetFloat("_StencilComp"), 8);
}

TEST_F(MaterialEffectsTest, ABeveledGraphicSharesTheMaterialOfItsHeight)
{
    Image& first = AddImage({60, 40});
    auto& firstView = first.Owner().AddComponent<BeveledGraphicView>();
    // The widths differ and the heights agree, so the shared reference below shows that height
    // alone picks the material.
    Image& second = AddImage({90, 40});
    second.Owner().AddComponent<BeveledGraphicView>();
    RunFrames(1);

    EXPECT_FALSE(firstView.IsDirty());
    EXPECT_EQ(first.GetMaterial().name, "BevelMaterial_40");
    EXPECT_EQ(first.OwnMaterial(), second.OwnMaterial());
    EXPECT_EQ(first.GetMaterial().GetFloat(ShaderModel::spriteHeight), 40);

    // The first image must move to another material. Rewriting the height in the shared one would
    // also change the second image, which is still 40 high.
    first.GetRectTransform().SetSizeDelta({60, 55});
    RunFrames(1);
    EXPECT_EQ(first.GetMaterial().name, "BevelMaterial_55");
    EXPECT_EQ(second.GetMaterial().name, "BevelMaterial_40");
}

TEST_F(MaterialEffectsTest, AWaitingBeveledGraphicTakesOnlyTheMaterialOfItsHeight)
{
    Image& image = AddImage({60, 40});
    auto& view = image.Owner().AddComponent<BeveledGraphicView>();
    RunFrames(1);
    const Ref<Material> own = image.OwnMaterial();

    const Ref<Material> other = Material::WithShader("UI/Default");
    // One unit off the image's height of 40 is enough for the material to be refused. The plain
    // one below is offered with no height set on it at all.
    other->SetFloat(ShaderModel::spriteHeight, 41);
    view.OnMaterialCreated(*other);
    const Ref<Material> plain = Material::WithShader("UI/Default");
    view.OnMaterialCreated(*plain);
    EXPECT_EQ(image.OwnMaterial(), own);
}

TEST_F(MaterialEffectsTest, AnAnalogGlitchWritesOnlyToItsShaderAndLetsGoWhenDisabled)
{
    Global<Screen>().SetNativeSize({64, 64});
    // With the pivot halfway up the left edge, this position makes the image cover the 64 by 64
    // screen exactly.
    Image& image = AddImage({64, 64}, {0, 32});
    image.SetMaterial(Material::WithShader("Brindle/UI/AnalogGlitch"));
    image.OwnMaterial()->name = "Glitch";
    auto& glitch = image.Owner().AddComponent<AnalogGlitchComponent>();
    JsonReader().Read(glitch,
                      Json::Parse(R"({"glitchMapTiling": [2, 3], "glitchStrengthX": 0.4, "chromaStrength": 0.05})"));
    RunFrames(2);

    const Ref<Material> copy = image.OwnMaterial();
    // Unlike the halo's copies, this one keeps the name of its source without a number.
    EXPECT_EQ(copy->name, "Glitch");
    EXPECT_EQ(copy->GetTextureScale(AnalogGlitchComponent::GLITCH_TEX), Vector2(2, 3));
    EXPECT_FLOAT_EQ(copy->GetFloat(AnalogGlitchComponent::GLITCH_STRENGTH_X), 0.4f);
    EXPECT_FLOAT_EQ(copy->GetFloat(AnalogGlitchComponent::CHROMA_STRENGTH), 0.05f);

    // Disabling clears the image's material at once, without a frame. Enabling must bring back the
    // very same copy, so the component has to hold on to it in between.
    glitch.SetEnabled(false);
    EXPECT_FALSE(image.OwnMaterial());
    glitch.SetEnabled(true);
    EXPECT_EQ(image.OwnMaterial(), copy);

    // This image's shader is not the glitch shader. The component still replaces the material by a
    // copy, but must add none of its properties to it.
    Image& plain = AddImage({10, 10});
    const Ref<Material> untouched = plain.OwnMaterial();
    plain.Owner().AddComponent<AnalogGlitchComponent>();
    RunFrames(1);
    EXPECT_FALSE(plain.OwnMaterial()->HasProperty(AnalogGlitchComponent::GLITCH_STRENGTH_X));
    EXPECT_NE(plain.OwnMaterial(), untouched) << "a copy, but one left as it is";
}

TEST_F(MaterialEffectsTest, TheGlitchAnimatorWritesItsValuesIntoItsOwnInstance)
{
    Image& image = AddImage({10, 10});
    // Held from before the component exists, so that it can be compared with the instance and
    // checked for stray writes at the end.
    const Ref<Material> shared = image.OwnMaterial();
    auto& animator = image.Owner().AddComponent<GlitchMaterialAnimator>();
    RunFrames(1);
    // The fields are set after the first frame, so the animator has to write them again on a later
    // frame and not only once when it starts.
    animator.CromaticPower = 0.7f;
    animator.Tint = Color::RED;
    animator.Mask = {1, 0, 0.5f, 0.25f};
    RunFrames(1);

    const Ref<Material> instance = animator.MaterialInstance();
    ASSERT_NE(instance, shared);
    EXPECT_EQ(image.OwnMaterial(), instance);
    EXPECT_EQ(instance->name, "Frame");
    EXPECT_FLOAT_EQ(instance->GetFloat("_CromaticPower"), 0.7f);
    EXPECT_EQ(instance->GetColor(ShaderModel::color), Color::RED);
    // The property is looked up by this exact spelling, so it has to stay the same here and in the
    // animator.
    EXPECT_EQ(instance->GetVector("_MaskTopBottomnLeftRight"), Vector4(1, 0, 0.5f, 0.25f));
    EXPECT_FALSE(shared->HasProperty("_CromaticPower"));
}

TEST_F(MaterialEffectsTest, TheJitterJumpsTwelveTimesASecondOnTheSharedMaterial)
{
    ScratchContent content;
    content.Mount({{"Jitter.template.yaml", R"(
MeshRenderer: {material: Materials/UI/BevelHaloMaterial2}
RandomUVWarpingBehaviour: {renderer: ".:MeshRenderer"}
)"}});
    const auto& renderer = Instantiate(*Resources::Require<Template>("Jitter")).RequireComponent<MeshRenderer>();

    int jumps = 0;
    Vector2 last = renderer.sharedMaterial->GetTextureOffset(ShaderModel::mainTex);
    // A jump is counted only when the offset differs from the previous frame's. Two equal offsets
    // in a row would go unnoticed, and the range of 8 to 12 leaves room for such misses. The
    // vertical offset has to stay within 0.01 of a half.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        const Vector2 offset = renderer.sharedMaterial->GetTextureOffset(ShaderModel::mainTex);
        if (offset != last) {
            ++jumps;
            EXPECT_GE(offset.y, 0.49f);
            EXPECT_LE(offset.y, 0.51f);
        }
        last = offset;
    }
    EXPECT_GE(jumps, 8);
    EXPECT_LE(jumps, 12);
}

TEST_F(MaterialEffectsTest, AHaloFadesTheFrameTowardsItsSides)
{
    Global<Screen>().SetNativeSize({64, 64});
    // The image covers x 2 to 62 and the full height of the screen, so only its left and right
    // sides fade within the picture.
    Image& image = AddImage({60, 64}, {2, 32});
    image.SetMaterial(Resources::Require<Material>(BeveledHaloGraphicView::BEVEL_HALO_MATERIAL));
    auto& view = image.Owner().AddComponent<BevelAndHaloGraphicView>();
    JsonReader().Read(view, Json::Parse(R"({"haloSize": 20})"));
    RunFrames(1);

    const Bitmap picture = Global<RenderSystem>().ReadScreen();
    // The halo is 20 wide. The centre, 30 from either side, stays white, while x 4 is only 2
    // inside the left edge. Between them brightness must rise from x 6 to x 16.
    EXPECT_TRUE(LooksLike(picture.At(32, 20), Color::WHITE));
    EXPECT_LT(picture.At(4, 20).r, 60) << "within the halo's width of the side";
    EXPECT_GT(picture.At(16, 20).r, picture.At(6, 20).r);
}

TEST_F(MaterialEffectsTest, AChromaticBurstPlaysItsCurveAndStopsWhenDisabled)
{
    ScratchContent content;
    content.Mount({{"Burst.template.yaml", R"(
RectTransform: {size: [10, 10]}
Image: {}
UIChromaticBehaviour: {graphic: ".:Image", frequency: 0.5, aberrationIntensityCurve: [[0, 0, 2, 2], [1, 2, 2, 2]]}
)"}});
    std::vector<std::string> names;
    UIChromaticBehaviour* burst = nullptr;
    // Each pass leaves its object alive and moves burst on, so the checks after the loop concern
    // the third one.
    for (int index = 0; index < 3; ++index) {
        SceneObject& object = Instantiate(*Resources::Require<Template>("Burst"), &canvas.Owner());
        burst = &object.RequireComponent<UIChromaticBehaviour>();
        RunFrames(1);
        names.push_back(object.RequireComponent<Image>().GetMaterial().name);
    }
    const auto suffix = [](const std::string& name) { return std::stoi(name.substr(name.rfind('_') + 1)); };
    EXPECT_EQ(suffix(names[1]), suffix(names[0]) + 1);
    EXPECT_EQ(suffix(names[2]), suffix(names[0]) + 2);

    const Material& material = burst->GetComponent<Image>()->GetMaterial();
    // One frame has passed since the last burst was created, and the effect must not have switched
    // itself on yet.
    EXPECT_FALSE(material.IsKeywordEnabled(ShaderModel::CHROMATIC_ABERRATION_FX_KEYWORD));
    RunSeconds(0.8);
    EXPECT_TRUE(material.IsKeywordEnabled(ShaderModel::CHROMATIC_ABERRATION_FX_KEYWORD));
    EXPECT_EQ(material.GetFloat(ShaderModel::SRC_BLEND), 1);
    EXPECT_GT(material.GetFloat(ShaderModel::chromaticAberrationIntensity), 0.2f);

    // Disabling in the middle of a burst must put the material back at once: the keyword goes off
    // and the source blend returns from 1 to 5, with no frame run in between.
    burst->SetEnabled(false);
    EXPECT_FALSE(material.IsKeywordEnabled(ShaderModel::CHROMATIC_ABERRATION_FX_KEYWORD));
    EXPECT_EQ(material.GetFloat(ShaderModel::SRC_BLEND), 5);
}

} // namespace
} // namespace Testing
