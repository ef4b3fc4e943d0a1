/*
 * Renders one camera and one post-processing volume offscreen, and checks how the views carry a
 * render configuration and the device's flags over to them. The volume tests set the device flags,
 * add the views, then set a configuration on RenderSettingsModel, and read the result from the
 * volume's profile, its weight or the centre pixel. The layer test needs only the camera, and the
 * last test loads the hub's scene and uses the volume found there.
 */
#include "game/ui/rendering/PostProcessViews.h"
#include "base/types/JsonReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "platform/graphics/GlDevice.h"
#include "support/engine/GraphicsTest.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

constexpr Color BACKGROUND{0.6f, 0.2f, 0.2f};
// BACKGROUND without its colour, by the Rec. 709 luminance weights: 0.2126 * 0.6 + 0.7152 * 0.2 +
// 0.0722 * 0.2 = 0.285.
constexpr Color GREYED{0.285f, 0.285f, 0.285f};

/// A camera that sees one post-processing volume, with the views of a real scene on both, in the game's context.
class PostProcessViewsTest : public GameTest
{
protected:
    PostProcessViewsTest()
    {
        // A GL device is needed because Centre reads back pixels that were really drawn.
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        Global<Screen>().SetNativeSize({16, 16});
        // The hub's scene is named here because the last test loads it and looks for objects
        // inside it.
        UseEmptyScenes({"HUBScreen_3D"});
        RunFrames(2);

        camera.clear = CameraClear::SOLID_COLOR;
        camera.backgroundColor = BACKGROUND;
        camera.depth = 100;
        // Gives the volume a profile of its own from the start, which a test can later recognise
        // as untouched.
        volume.sharedProfile = New<PostProcessProfile>();
    }

    static DeviceParamsProviderModel& Device() { return Get<DeviceParamsProviderModel>(); }

    /// A device that runs post-processing and grading, but no bloom.
    static void MakeDeviceReady()
    {
        Device().generalPostProcess = true;
        Device().colorGrading = true;
        // Set after the flags, because the views apply the device's settings once the model is
        // READY.
        Device().SetState(Tessel::ModelState::READY);
    }

    /// The views, as a scene creates them: authored before they are enabled.
    void AddVolumeViews(std::string_view volumeViewJson = "{}")
    {
        // The object stays inactive while the components are added and the JSON is read, so the
        // curves and unweightOnEnable are already in place when the views are enabled.
        volume.Owner().SetActive(false);
        auto& volumeView = volume.Owner().AddComponent<PostProcessVolumeView>();
        JsonReader().Read(volumeView, Json::Parse(volumeViewJson));
        volume.Owner().AddComponent<RenderSettingsView>();
        // Stays null until this runs, so Animate and the direct calls on it need AddVolumeViews
        // first.
        animation = &volume.Owner().AddComponent<PostProcessAnimationView>();
        volume.Owner().SetActive(true);
        RunFrames(1);
    }

    /// A configuration whose profile greys everything out and blooms.
    static Ref<RenderConfig> GreyConfig()
    {
        const auto profile = New<PostProcessProfile>();
        profile->name = "Grey";
        const auto grading = New<ColorGrading>();
        grading->saturation = -100;
        // The bloom is there to be taken out: MakeDeviceReady leaves it off.
        profile->effects.push_back(New<Bloom>());
        profile->effects.push_back(grading);
        const auto config = New<RenderConfig>();
        config->postProcessingProfile = profile;
        return config;
    }

    // Reads only the offsets that are named, so the others keep their values from earlier calls;
    // the frame then lets the view write them to the profile.
    void Animate(std::string_view offsetsJson)
    {
        JsonReader().Read(*animation, Json::Parse(offsetsJson));
        RunFrames(1);
    }

    Pixel Centre()
    {
        RunFrames(1);
        return Global<RenderSystem>().ReadScreen().At(8, 8);
    }

    // These are created in the order of declaration and before the constructor's body, so the
    // camera must stay above the layer, which is added to the same object.
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    PostProcessLayer& layer = camera.Owner().AddComponent<PostProcessLayer>();
    PostProcessVolume& volume = SceneObject::Create("Volume").AddComponent<PostProcessVolume>();
    PostProcessAnimationView* animation = nullptr;
};

TEST_F(PostProcessViewsTest, AConfigurationIsShownAsACopyWithoutWhatTheDeviceMayNotRun)
{
    MakeDeviceReady();
    AddVolumeViews();
    const Ref<RenderConfig> config = GreyConfig();
    Get<RenderSettingsModel>().SetCurrentConfig(config);

    ASSERT_EQ(Get<RenderSettingsModel>().volume.Get(), &volume);
    // Keeps hold of the copy itself, so the later checks see what the animation view writes into
    // it.
    const Ref<PostProcessProfile> shown = volume.sharedProfile;
    ASSERT_NE(shown, config->postProcessingProfile);
    EXPECT_EQ(shown->name, "Grey_Copy");
    EXPECT_FALSE(shown->Find<Bloom>());
    EXPECT_TRUE(config->postProcessingProfile->Find<Bloom>()) << "the source is never changed";
    EXPECT_TRUE(LooksLike(Centre(), GREYED));

    animation->EnableBloom(true);
    EXPECT_FALSE(shown->Find<Bloom>()) << "there is no bloom to enable";

    // The offset is added to the profile's own value, -100 + 100 = 0, which brings the
    // background's colour back.
    Animate(R"({"saturationIntensity": 100})");
    EXPECT_EQ(shown->Find<ColorGrading>()->saturation, 0);
    EXPECT_TRUE(LooksLike(Centre(), BACKGROUND));
    EXPECT_EQ(config->postProcessingProfile->Find<ColorGrading>()->saturation, -100);
}

TEST_F(PostProcessViewsTest, WithoutPostProcessingTheVolumeKeepsItsProfile)
{
    // READY, but with generalPostProcess left unset, so the configuration set below must not reach
    // the volume.
    Device().SetState(Tessel::ModelState::READY);
    const Ref<PostProcessProfile> original = volume.sharedProfile;
    AddVolumeViews();
    Get<RenderSettingsModel>().SetCurrentConfig(GreyConfig());
    EXPECT_EQ(volume.sharedProfile, original);
}

TEST_F(PostProcessViewsTest, TheAnimationViewFollowsTheProfileInForce)
{
    MakeDeviceReady();
    AddVolumeViews();
    Get<RenderSettingsModel>().SetCurrentConfig(GreyConfig());
    // Holding a reference keeps the first copy alive after it is replaced, so it can be checked
    // for stray writes.
    const Ref<PostProcessProfile> greyCopy = volume.sharedProfile;

    const auto plain = New<RenderConfig>();
    plain->postProcessingProfile = New<PostProcessProfile>();
    plain->postProcessingProfile->effects.push_back(New<ChromaticAberration>());
    Get<RenderSettingsModel>().SetCurrentConfig(plain);
    // Neither offset has an effect to land on: this profile has no grading, and its aberration was
    // left out of the copy.
    Animate(R"({"saturationIntensity": 50, "chromaticAberrationIntensity": 0.25})");

    EXPECT_EQ(greyCopy->Find<ColorGrading>()->saturation, -100) << "the old copy is no longer written";
    EXPECT_EQ(volume.sharedProfile->Find<ChromaticAberration>(), nullptr) << "the device may not run aberration";

    Device().chromaticAberration = true;
    // The same configuration is set again to get a copy made under the new flag; its source still
    // has the aberration, since only copies are cut down.
    Get<RenderSettingsModel>().SetCurrentConfig(plain);
    // Names no offset, so the 0.25 read earlier is what reaches the new copy.
    Animate("{}");
    EXPECT_FLOAT_EQ(volume.sharedProfile->Find<ChromaticAberration>()->intensity, 0.25f);
    animation->EnableChromaticAberration(false);
    // Switching the effect off clears enabled only; active stays set.
    EXPECT_FALSE(volume.sharedProfile->Find<ChromaticAberration>()->enabled);
    EXPECT_TRUE(volume.sharedProfile->Find<ChromaticAberration>()->active);
}

TEST_F(PostProcessViewsTest, AFadeLastsASecondAndAnotherReplacesIt)
{
    MakeDeviceReady();
    // Both curves are straight lines over one second, up from 0 to 1 and down from 1 to 0.
    AddVolumeViews(R"({"fadeInCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "fadeOutCurve": [[0, 1, -1, -1], [1, 0, -1, -1]],
        "unweightOnEnable": true})");
    auto& view = *volume.Owner().GetComponent<PostProcessVolumeView>();
    EXPECT_EQ(volume.weight, 0) << "unweighted when enabled";

    view.FadeIn();
    RunSeconds(0.5);
    // Half a second in, the line stands at 0.5; the wide bounds leave room for how the frames
    // fall.
    EXPECT_GT(volume.weight, 0.3f);
    EXPECT_LT(volume.weight, 0.8f);

    view.FadeOut();
    RunFrames(1);
    EXPECT_GT(volume.weight, 0.9f) << "the fade-out starts from its curve's start";
    // Longer than a fade, so an ending at 0 also shows that the earlier fade-in no longer writes
    // the weight.
    RunSeconds(1.5);
    EXPECT_EQ(volume.weight, 0);

    volume.Owner().SetActive(false);
    // Asked for while inactive, the fade is dropped and not kept for later: had it started on
    // activation, the weight would be 1 after 1.5 seconds.
    view.FadeIn();
    volume.Owner().SetActive(true);
    RunSeconds(1.5);
    EXPECT_EQ(volume.weight, 0) << "an inactive view does not fade";
}

TEST_F(PostProcessViewsTest, TheLayerFollowsTheDeviceOnceItIsReady)
{
    camera.Owner().AddComponent<PostProcessLayerView>();
    EXPECT_TRUE(layer.IsEnabled()) << "nothing is applied before READY";

    Device().antialiasing = true;
    Device().hdr = true;
    Device().SetState(Tessel::ModelState::READY);
    // generalPostProcess is still off, which disables the layer, yet antialiasing and HDR are
    // applied all the same.
    EXPECT_FALSE(layer.IsEnabled());
    EXPECT_EQ(layer.antialiasing, Antialiasing::FAST_APPROXIMATE);
    EXPECT_TRUE(camera.allowHighDynamicRange);

    Device().generalPostProcess = true;
    Device().antialiasing = false;
    Device().hdr = false;
    Camera& later = SceneObject::Create("Later").AddComponent<Camera>();
    // HDR and the layer's enabled state start opposite to what is expected, so the checks cannot
    // pass unless the view acts.
    later.allowHighDynamicRange = true;
    PostProcessLayer& laterLayer = later.Owner().AddComponent<PostProcessLayer>();
    laterLayer.SetEnabled(false);
    later.Owner().AddComponent<PostProcessLayerView>();
    EXPECT_TRUE(laterLayer.IsEnabled()) << "a model that is READY already applies at once";
    EXPECT_EQ(laterLayer.antialiasing, Antialiasing::NONE);
    EXPECT_FALSE(later.allowHighDynamicRange);
}

TEST_F(PostProcessViewsTest, TheHubsRoomShowsTheLookOfTheHub)
{
    MakeDeviceReady();
    Scene& room = Global<Scenes>().LoadNow("HUBScreen_3D");
    RunFrames(2);
    const auto master = Resources::Load<RenderConfigsMaster>("ScriptableObject/Config/RenderConfigsMaster");
    // Searches by the state of each configuration; the iterator must be checked against the end
    // before it is dereferenced.
    const auto hub = std::ranges::find(master->settings, "HUB", [](const auto& config) { return config->state; });
    ASSERT_NE(hub, master->settings.end());
    Get<RenderSettingsModel>().SetCurrentConfig(*hub);

    auto* lookVolume = room.Find("Look")->GetComponent<PostProcessVolume>();
    // AddVolumeViews is not called in this test, so the fixture's volume does not compete with the
    // room's own.
    ASSERT_EQ(Get<RenderSettingsModel>().volume.Get(), lookVolume);
    EXPECT_EQ(lookVolume->sharedProfile->name, (*hub)->postProcessingProfile->name + "_Copy");
    EXPECT_TRUE(lookVolume->sharedProfile->Find<ColorGrading>());
    EXPECT_FALSE(lookVolume->sharedProfile->Find<Bloom>());
    EXPECT_TRUE(room.Find("HubCamera")->GetComponent<PostProcessLayer>()->IsEnabled());
}

} // namespace
} // namespace Testing
