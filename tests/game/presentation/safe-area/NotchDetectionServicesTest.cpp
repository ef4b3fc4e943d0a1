/*
 * Checks how the notch detection fills SafeAreaModel: from the height that a notch tool answers on
 * Android 8, from the screen's own safe area on Android 9, or from debug insets. Most tests build
 * a context with a single service and drive it by hand through Frames(), so that they know how
 * many frames have passed when they count the writes. The last two let the game create its context
 * and look at what its wiring has chosen.
 */
#include "game/presentation/safe-area/NotchDetectionServices.h"

#include "engine/device/DeviceInfo.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/tessel/AbstractContext.h"
#include "game/kit/toolkit/SafeAreaView.h"
#include "game/presentation/safe-area/NotchPlugin.h"
#include "game/presentation/safe-area/SafeAreaModel.h"
#include "game/wiring/extensions/NotchDetectionContextExtension.h"
#include "support/game/GameTest.h"

#include <stdexcept>

namespace Testing {
namespace {

using Engine::ScreenOrientation;
using Table = std::map<ScreenOrientation, Rect>;

/// Answers a height, or throws as a tool that cannot reach the display does.
class FakeNotchPlugin final : public NotchPlugin
{
public:
    explicit FakeNotchPlugin(int height) : _height(height) {}

    int GetHeight() override
    {
        // A negative height stands for the failure, so a test picks between an answer and an
        // exception by the number alone.
        if (_height < 0) {
            throw std::runtime_error("no activity");
        }
        return _height;
    }

private:
    int _height;
};

/// One service over its own safe-area model, on a device whose display is 2280 x 1080.
class NotchDetectionServicesTest : public GameTest
{
protected:
    // The game's context is held back, so that a test can set up the device and its tool before
    // any service looks at them.
    NotchDetectionServicesTest() : GameTest(ContextStart::LATER) { screen.SetNativeSize({2280, 1080}); }

    template <class Service>
    Service& Start()
    {
        // The model and the service are both bound before Setup() and the completion call, and
        // only then can a frame run them.
        context->BindModel<SafeAreaModel>();
        context->BindService<Service>();
        context->Setup();
        context->ContextInitializationComplete();
        // The services run from the end of the first frame.
        Frames(1);
        model = &Get<SafeAreaModel>();
        // Bound after the first frame, so the area that the service writes on starting is not in
        // `updates`; the counts in the tests begin with the next change.
        model->safeAreaUpdated.Bind(Signal<>::Listener::Unowned([this] { ++updates; }));
        return Get<Service>();
    }

    /// An Android 8 device whose notch tool answers `height`, or throws when it is negative.
    AndroidNotchDetectionService& StartAndroid8(int height)
    {
        // The table is filled by the time Start() returns, so the SDK level and the tool have to
        // be in place before it. Level 26 is Android 8.0.
        Global<Engine::DeviceInfo>().androidSdkLevel = 26;
        SetGlobal<NotchPlugin>(std::make_unique<FakeNotchPlugin>(height));
        return Start<AndroidNotchDetectionService>();
    }

    /// The context is no scene's, so the frame loop does not drive it.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // The time goes on from call to call and never starts again, so the context sees it
            // rise by a sixtieth of a second at each frame.
            now += 1.0f / 60;
            context->LateFrame(now);
        }
    }

    Engine::Screen& screen = Global<Engine::Screen>();
    float now = 0;
    Ref<Tessel::AbstractContext> context = New<Tessel::AbstractContext>();
    SafeAreaModel* model = nullptr;
    int updates = 0;
};

TEST_F(NotchDetectionServicesTest, BeforeAndroid9TheNotchIsScaledToThePictureAndTurnsWithTheDevice)
{
    StartAndroid8(80);
    // Areas are x, y, width and height from the bottom left. Upright, the notch is at the top: the
    // height falls to 2280 - 80 = 2200 and y stays 0. Upside down it is at the bottom, so y
    // becomes 80. LandscapeLeft has it on the left, at x = 80, and LandscapeRight at the far end,
    // where only the width shrinks.
    EXPECT_EQ((Table{{ScreenOrientation::Portrait, {0, 0, 1080, 2200}},
                     {ScreenOrientation::PortraitUpsideDown, {0, 80, 1080, 2200}},
                     {ScreenOrientation::LandscapeLeft, {80, 0, 2200, 1080}},
                     {ScreenOrientation::LandscapeRight, {0, 0, 2200, 1080}}}),
              model->safeAreasByOrientation);

    // Half the native size. The tool's 80 pixels are of the display, so they become 80 x 1140 /
    // 2280 = 40 of the picture, and the long side keeps 1140 - 40 = 1100.
    screen.SetResolution({1140, 540});
    Frames(1);
    EXPECT_EQ((Table{{ScreenOrientation::Portrait, {0, 0, 540, 1100}},
                     {ScreenOrientation::PortraitUpsideDown, {0, 40, 540, 1100}},
                     {ScreenOrientation::LandscapeLeft, {40, 0, 1100, 540}},
                     {ScreenOrientation::LandscapeRight, {0, 0, 1100, 540}}}),
              model->safeAreasByOrientation);
    // The area matches the LandscapeLeft entry, the way that the screen is turned here.
    EXPECT_EQ(Rect(40, 0, 1100, 540), model->CurrentSafeArea());
    Frames(3);
    EXPECT_EQ(1, updates) << "an unchanged area is not written again";

    screen.SetOrientation(ScreenOrientation::PortraitUpsideDown);
    Frames(1);
    // Turning picks another entry of the same table, and the resolution has not changed, so this
    // is the halved upside-down area.
    EXPECT_EQ(Rect(0, 40, 540, 1100), model->CurrentSafeArea());
    EXPECT_EQ(2, updates);
}

TEST_F(NotchDetectionServicesTest, TheNotchIsRoundedHalvesToEven)
{
    // 25 x 1140 / 2280 is 12.5.
    StartAndroid8(25);
    screen.SetResolution({1140, 540});
    Frames(1);
    // 12.5 goes to the even 12, which leaves 1140 - 12 = 1128. Rounding the half up would give 13
    // and 1127.
    EXPECT_EQ(Rect(12, 0, 1128, 540), model->CurrentSafeArea());

    // The current area is to outlast its table: it is expected at its last value after the table
    // has been emptied.
    model->safeAreasByOrientation.clear();
    Get<AndroidNotchDetectionService>().RecordScreenSizeAsCurrent(1140, 540);
    Frames(1);
    EXPECT_EQ(Rect(12, 0, 1128, 540), model->CurrentSafeArea()) << "recording the sides does not make the table";
}

TEST_F(NotchDetectionServicesTest, NoNotchAFailingToolOrNoToolLeaveTheWholeScreen)
{
    // A height of 0 is a display without a notch, and -1 makes the tool throw.
    for (const int height : {0, -1}) {
        SCOPED_TRACE(height);
        StartAndroid8(height);
        for (const auto& [orientation, area] : model->safeAreasByOrientation) {
            EXPECT_EQ(orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown
                          ? Rect(0, 0, 1080, 2280)
                          : Rect(0, 0, 2280, 1080),
                      area);
        }
        // Without this count an empty table would pass, as the loop above would have nothing to
        // compare.
        EXPECT_EQ(4u, model->safeAreasByOrientation.size());
        context->Destroy();
        // Start() binds and sets up the member context, so each round needs a new one.
        context = New<Tessel::AbstractContext>();
    }
}

TEST_F(NotchDetectionServicesTest, FromAndroid9TheDeviceReportsItsOwnSafeArea)
{
    Global<Engine::DeviceInfo>().androidSdkLevel = 28;
    // This tool throws when asked, and the table stays empty: from level 28 the area comes from
    // the screen.
    SetGlobal<NotchPlugin>(std::make_unique<FakeNotchPlugin>(-1));
    Start<AndroidNotchDetectionService>();
    screen.SetSafeArea({0.1f, 0, 0.8f, 1});
    Frames(2);
    EXPECT_TRUE(model->safeAreasByOrientation.empty());
    // The screen's safe area is in fractions and the model's in pixels: 0.1 x 2280 = 228 and 0.8 x
    // 2280 = 1824.
    EXPECT_EQ(Rect(228, 0, 1824, 1080), model->CurrentSafeArea());
    EXPECT_EQ(1, updates);
}

TEST_F(NotchDetectionServicesTest, TheDebugInsetsTurnWithTheDevice)
{
    DebugNotchDetectionService& service = Start<DebugNotchDetectionService>();
    // Left 10, right 20, top 80, bottom 5.
    const std::pair<ScreenOrientation, Rect> cases[] = {
        {ScreenOrientation::Portrait, {10, 5, 1050, 2195}},
        {ScreenOrientation::LandscapeLeft, {80, 10, 2195, 1050}},
        {ScreenOrientation::LandscapeRight, {5, 20, 2195, 1050}},
        {ScreenOrientation::PortraitUpsideDown, {20, 80, 1050, 2195}},
    };
    // The insets are those of the upright device. Portrait starts at (10, 5) and keeps 1080 - 10 -
    // 20 = 1050 by 2280 - 80 - 5 = 2195. In LandscapeLeft the top inset moves to the left and the
    // left one to the bottom, hence (80, 10); LandscapeRight has the bottom inset on the left and
    // the right one below, hence (5, 20).
    for (const auto& [orientation, area] : cases) {
        service.UpdateValues(orientation, 10, 20, 80, 5);
        Frames(1);
        EXPECT_EQ(area, model->CurrentSafeArea()) << static_cast<int>(orientation);
    }
    Frames(3);
    // One write for each of the four cases, and none for the three frames in which nothing
    // changed.
    EXPECT_EQ(4, updates);
}

TEST_F(NotchDetectionServicesTest, OnAnAndroidDeviceTheGameMeasuresTheNotchItself)
{
    // Both the platform symbol and the SDK level are set before CreateContext(), since the choice
    // of service falls while the context is built.
    Global<SharedSymbols>().IS_ON_ANDROID_DEVICE = true;
    Global<Engine::DeviceInfo>().androidSdkLevel = 26;
    SetGlobal<NotchPlugin>(std::make_unique<FakeNotchPlugin>(80));
    CreateContext();
    // Four entries tell that the notch was measured: a device that reports its own area leaves
    // this table empty.
    EXPECT_EQ(4u, Get<SafeAreaModel>().safeAreasByOrientation.size());
}

TEST_F(NotchDetectionServicesTest, TheSimulatedNotchInsetsTheViewsWhateverTheServiceMeasures)
{
    NotchDetectionContextExtension::IS_NOTCH_SIMULATION_ENABLED = true;
    CreateContext();
    // The flag is static and would outlive this test, so it is put back as soon as the context has
    // been built with it.
    NotchDetectionContextExtension::IS_NOTCH_SIMULATION_ENABLED = false;
    SafeAreaModel& simulated = Get<SafeAreaModel>();
    ASSERT_NE(nullptr, Cast<SimulatedNotchSafeAreaModel>(&simulated));

    SceneObject& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Owner();
    SceneObject& panel = SceneObject::Create("Panel", &canvas);
    RectTransform::Of(panel).SetAnchor(Engine::Anchor::FILL);
    panel.AddComponent<SafeAreaView>();
    // The simulated area is 50 pixels in from each side, and anchors are fractions of the parent:
    // 50 / 2280 from the left, and 1 - 50 / 1080 at the top.
    EXPECT_NEAR(50.0f / 2280, RectTransform::Of(panel).AnchorMin().x, 1e-6f);
    EXPECT_NEAR(1 - 50.0f / 1080, RectTransform::Of(panel).AnchorMax().y, 1e-6f);

    // The screen's whole area never equals the simulated one, so the service writes it at every frame.
    simulated.safeAreaUpdated.Bind(Signal<>::Listener::Unowned([this] { ++updates; }));
    RunFrames(3);
    EXPECT_EQ(3, updates);
    EXPECT_NEAR(50.0f / 2280, RectTransform::Of(panel).AnchorMin().x, 1e-6f);
}

} // namespace
} // namespace Testing
