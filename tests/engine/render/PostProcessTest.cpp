/*
 * Draws simple scenes through a post-processing layer and a volume that sit on the fixture's
 * camera, and compares pixels with and without an effect. Tests put effects into the volume's
 * profile through AddEffect and then change them by reference, so a new setting shows in the next
 * frame drawn. The profile starts empty, so only the added effects act.
 */
#include "StageTest.h"
#include "engine/render/post/PostProcessLayer.h"
#include "engine/render/post/PostProcessVolume.h"

namespace Testing {
namespace {

class PostProcessTest : public StageTest
{
protected:
    // Member initialisers run before this body, so the volume is already bound here.
    PostProcessTest() { volume.sharedProfile = New<PostProcessProfile>(); }

    template <class Effect>
    Effect& AddEffect()
    {
        const Ref<Effect> effect = New<Effect>();
        volume.sharedProfile->effects.push_back(effect);
        // Stays valid for as long as the profile holds the effect.
        return *effect;
    }

    PostProcessLayer& layer = camera.Owner().AddComponent<PostProcessLayer>();
    PostProcessVolume& volume = camera.Owner().AddComponent<PostProcessVolume>();
};

TEST_F(PostProcessTest, GradingFollowsItsSettingsAndTheVolumesWeight)
{
    camera.backgroundColor = {0.6f, 0.2f, 0.2f};
    ColorGrading& grading = AddEffect<ColorGrading>();
    // Grading with untouched settings must leave the picture alone.
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), camera.backgroundColor));
    EXPECT_EQ(Global<RenderSystem>().statistics.drawCalls, 0);

    grading.saturation = -100;
    // Brightness weighted by channel: 0.2126 * 0.6 + 0.7152 * 0.2 + 0.0722 * 0.2 = 0.285. Half the
    // weight then lands midway, at (0.6 + 0.285) / 2 = 0.44 for red.
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.285f, 0.285f, 0.285f}));
    volume.weight = 0.5f;
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.44f, 0.24f, 0.24f}));

    volume.weight = 1;
    grading.saturation = 0;
    grading.postExposure = 2.2f;
    grading.mixerRedOutRedIn = 50;
    // This exposure doubles the channels, 0.2 to 0.4, and the mixer halves red: 0.6 * 2 * 0.5 =
    // 0.6. Clipping the 1.2 in between would give 0.5.
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), {0.6f, 0.4f, 0.4f}));
    layer.SetEnabled(false);
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), camera.backgroundColor));
}

TEST_F(PostProcessTest, OnlyBrightThingsBloom)
{
    AddSquare("Unlit", Color::WHITE, {-3, 0, 0});
    AddSquare("Unlit", Color::GRAY, {3, 0, 0});
    Bloom& bloom = AddEffect<Bloom>();
    bloom.intensity = 1;
    // The squares end at y = 1, so these points lie 3 pixels above them and any light there has
    // spilled over.
    EXPECT_GT(PixelAt(-3, 1.3f).r, 20);
    EXPECT_LT(PixelAt(3, 1.3f).r, 5);

    bloom.enabled = false;
    EXPECT_EQ(PixelAt(-3, 1.3f).r, 0);
}

TEST_F(PostProcessTest, AberrationFringesTheEdgesAndAVignetteDarkensThem)
{
    AddSquare("Unlit", Color::WHITE, {}, 9);
    AddEffect<ChromaticAberration>().intensity = 1;
    // The square ends at 4.5, so this pixel is just outside it, where red is spread farther than
    // blue.
    const Pixel fringe = PixelAt(4.55f, 4);
    EXPECT_GT(fringe.r, fringe.b + 100);

    AddEffect<Vignette>().intensity = 1;
    EXPECT_TRUE(LooksLike(PixelAt(0, 0), Color::WHITE));
    EXPECT_TRUE(LooksLike(PixelAt(3.5f, 3.5f), Color::GRAY));
}

TEST_F(PostProcessTest, AntialiasingSoftensASlantedEdge)
{
    AddSquare("Unlit", Color::WHITE, {}, 5).GetTransform().SetEulerAngles({0, 0, 15});
    const auto countGrays = [&] {
        const Bitmap picture = DrawFrame();
        // On a white square over black, values between the two limits occur only where an edge was
        // softened.
        return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(countGrays(), 0);
    layer.antialiasing = Antialiasing::FAST_APPROXIMATE;
    EXPECT_GT(countGrays(), 100);
}

TEST_F(PostProcessTest, ACopyOfAProfileSharesNothingWithIt)
{
    AddEffect<Bloom>().intensity = 2;
    AddEffect<Vignette>();
    const Ref<PostProcessProfile> copy = volume.sharedProfile->Copy();
    // Changes a value and the list of effects, since a copy could share either one.
    copy->Find<Bloom>()->intensity += 1;
    copy->Remove<Vignette>();

    EXPECT_EQ(copy->Find<Bloom>()->intensity, 3);
    EXPECT_FALSE(copy->Find<Vignette>());
    EXPECT_EQ(volume.sharedProfile->Find<Bloom>()->intensity, 2);
    EXPECT_TRUE(volume.sharedProfile->Find<Vignette>());
}

} // namespace
} // namespace Testing
