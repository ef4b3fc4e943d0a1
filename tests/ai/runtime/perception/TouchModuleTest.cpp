/*
 * Drives a touch module with camera positions and posted mouse input, and checks which events come
 * out and in what order. The fixture binds the module's callbacks to one shared string, so a test
 * reads a sequence as words. Each helper runs frames, then takes the string and leaves it empty
 * for the next step.
 */
#include "ai/runtime/perception/TouchModule.h"

#include "engine/input/Input.h"
#include "engine/render/scene/Camera.h"
#include "support/ai/SensorTest.h"

namespace Quillon {
namespace {

class TouchModuleTest : public SensorTest
{
protected:
    static constexpr Vector2 ON_BOX{640, 360};
    static constexpr Vector2 OFF_BOX{20, 20};

    TouchModuleTest()
    {
        camera.AddComponent<Camera>().isMain = true;
        touch->touchDown.Bind({touch.Get(), [this](Agent&) { events += "down "; }});
        touch->touchUp.Bind({touch.Get(), [this](Agent&) { events += "up "; }});
        touch->touchClick.Bind({touch.Get(), [this](Agent&) { events += "click "; }});
        touch->enterClickZone.Bind({touch.Get(), [this](TouchModule&) { events += "enter "; }});
        touch->exitClickZone.Bind({touch.Get(), [this](TouchModule&) { events += "exit "; }});
        SpawnBody({})->AddModule(touch);
    }

    std::string ViewFrom(float z)
    {
        camera.transform.SetPosition({0, 0, z});
        RunFrames();
        return std::exchange(events, {});
    }

    std::string Drag(Vector2 from, Vector2 to)
    {
        Input& input = Global<Input>();
        input.PostMouseMove(from);
        input.PostPress(MouseButton::LEFT);
        input.PostMouseMove(to);
        input.PostRelease(MouseButton::LEFT);
        RunFrames(4);
        return std::exchange(events, {});
    }

    SceneObject& camera = SceneObject::Create("Camera");
    Ref<TouchModule> touch = New<TouchModule>(New<Contact>());
    std::string events;
};

TEST_F(TouchModuleTest, WorksOnlyNearTheCameraAndInItsView)
{
    EXPECT_EQ(ViewFrom(-10), "");
    EXPECT_EQ(Drag(ON_BOX, ON_BOX), "");
    // The skip swallows the run in which the camera first comes near enough, so the enter event
    // appears one run later although the camera stays at -9.
    touch->SkipNextFrame();
    EXPECT_EQ(ViewFrom(-9), "");
    EXPECT_EQ(ViewFrom(-9), "enter ");
    EXPECT_EQ(ViewFrom(-8), "");
    touch->ForceClickAreaComputation();
    EXPECT_EQ(ViewFrom(-8), "enter ");
    EXPECT_EQ(ViewFrom(3), "exit ");
}

TEST_F(TouchModuleTest, TellsAClickFromADrag)
{
    ViewFrom(-5);
    // A move of 2 still counts as a click, while a move of 3 gives the down and up events without
    // one.
    EXPECT_EQ(Drag(ON_BOX, ON_BOX + Vector2(2, 0)), "down up click ");
    EXPECT_EQ(Drag(ON_BOX, ON_BOX + Vector2(3, 0)), "down up ");
    EXPECT_EQ(Drag(ON_BOX, OFF_BOX), "down ");
    EXPECT_EQ(Drag(OFF_BOX, ON_BOX), "up ");
}

TEST_F(TouchModuleTest, PausesOnlyOnceItHasLeftTheClickZone)
{
    ViewFrom(-5);
    touch->Pause();
    // Pausing inside the zone is deferred: this drag still clicks and leaving at -20 still reports
    // exit. After that, coming back stays silent until Resume.
    EXPECT_EQ(Drag(ON_BOX, ON_BOX), "down up click ");
    EXPECT_EQ(ViewFrom(-20), "exit ");
    EXPECT_EQ(ViewFrom(-5), "");
    touch->Resume();
    EXPECT_EQ(ViewFrom(-5), "enter ");
}

} // namespace
} // namespace Quillon
