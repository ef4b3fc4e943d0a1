/*
 * Checks where rectangles end up when they are read from JSON, resized, moved, reparented, scaled
 * with the screen or shown by a camera. The tests share a canvas and a parent that spans x 100 to
 * 500 and y 100 to 300, and hang their own rectangles beneath. Places count from the lower left
 * with y upwards, so another parent rectangle would change most of the expected numbers.
 */
#include "CanvasBuilding.h"
#include "base/types/JsonReader.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class RectTransformTest : public EngineTest
{
protected:
    SceneObject& canvas = NewCanvas();
    RectTransform& parent = NewRect(canvas, "Parent", {100, 100, 400, 200});
};

TEST_F(RectTransformTest, TheShortFormsPlaceARectangle)
{
    // Size 40 by 20 at position 5, 5 stands around the parent's centre 300, 200, so its corner is
    // 305 - 20 = 285 and 205 - 10 = 195. Four margins run left, top, right, bottom: 1, 2, 3, 4
    // leave 400 - 1 - 3 = 396 by 200 - 2 - 4 = 194.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [40, 20], "position": [5, 5]})", {285, 195, 40, 20}},
        {R"({"anchor": "FILL", "margin": 10})", {110, 110, 380, 180}},
        {R"({"anchor": "FILL", "margin": [1, 2, 3, 4]})", {101, 104, 396, 194}},
        {R"({"anchor": "TOP_RIGHT", "size": 30, "margin": [10, 20]})", {460, 250, 30, 30}},
        {R"({"height": 50, "anchor": "FILL_BOTTOM", "margin": [10, 0, 30, 5]})", {110, 105, 360, 50}},
        {R"({"anchor": "FILL_LEFT", "width": 60})", {100, 100, 60, 200}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "margin": 5})", {305, 105, 190, 90}},
    };
    for (const auto& [text, place] : cases) {
        RectTransform& rect = SceneObject::Create(text, &parent.Owner()).AddComponent<RectTransform>();
        JsonReader().Read(rect, Json::Parse(text));
        EXPECT_TRUE(IsAt(rect, place));
        EXPECT_TRUE(IsAt(Instantiate(rect, &parent.Owner()), place));
    }
}

TEST_F(RectTransformTest, AResizeReachesInactiveObjectsAndThoseThatOnlyGroup)
{
    SceneObject& group = SceneObject::Create("Group", &parent.Owner());
    RectTransform& corner = NewRect(group, "Corner", {0, 0, 10, 10});
    corner.SetAnchor(Anchor::TOP_RIGHT);
    // Without an offset its top right corner meets the parent's, which the resize takes to 700,
    // 400; less its size of 10 that is 690, 390.
    corner.SetAnchoredPosition({});
    group.SetActive(false);

    parent.SetOffsetMax({700, 400});

    EXPECT_TRUE(IsAt(corner, {690, 390, 10, 10}));
}

TEST_F(RectTransformTest, FollowsAMoveOfItsTransformAndKeepsIt)
{
    RectTransform& rect = NewRect(parent.Owner(), "Moved", {0, 0, 20, 20});

    rect.GetTransform().SetPosition({150, 170, 3});
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(50, 70, 3));

    // Grows around the centre, which stays at 150, 170: the corner goes to 150 - 20 and 170 - 20.
    rect.SetSizeDelta({40, 40});
    EXPECT_TRUE(IsAt(rect, {130, 150, 40, 40}));
    EXPECT_EQ(rect.WorldCorners()[1], Vector3(130, 190, 3));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredOne)
{
    RectTransform& other = NewRect(canvas, "Other", {600, 300, 100, 100});
    RectTransform& staying = NewRect(parent.Owner(), "Staying", {10, 10, 20, 20});
    RectTransform& moving = NewRect(parent.Owner(), "Moving", {10, 10, 20, 20});
    moving.Owner().SetActive(false);

    staying.Owner().SetParent(&other.Owner(), Keep::WORLD_PLACE);
    moving.Owner().SetParent(&other.Owner(), Keep::LOCAL_PLACE);

    EXPECT_TRUE(IsAt(staying, {110, 110, 20, 20}));
    // The centre stays at 120, 120 in the world, which is 120 - 600 and 120 - 300 from the new
    // parent's corner.
    EXPECT_EQ(staying.AnchoredPosition(), Vector2(-480, -180));
    EXPECT_TRUE(IsAt(moving, {610, 310, 20, 20}));
}

TEST_F(RectTransformTest, TheScalerFollowsTheScreen)
{
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    const RectTransform& root = canvas.RequireComponent<RectTransform>();

    // The width decides at first: 2272 / 1136 is a scale of 2, so the height is 640 / 2 = 320.
    Global<Screen>().SetNativeSize({2272, 640});
    EXPECT_EQ(root.Size(), Vector2(1136, 320));
    EXPECT_TRUE(IsAt(parent, {200, 200, 800, 400}));

    scaler.matchWidthOrHeight = 1;
    RunFrames();
    EXPECT_EQ(root.Size(), Vector2(2272, 640));

    scaler.screenMatchMode = ScreenMatchMode::EXPAND;
    // Expanding takes the smaller of 568 / 1136 and 640 / 640, so the height is 640 / 0.5 = 1280.
    Global<Screen>().SetNativeSize({568, 640});
    EXPECT_EQ(root.Size(), Vector2(1136, 1280));
}

TEST_F(RectTransformTest, ACameraCanvasCoversTheViewOfItsCamera)
{
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({3, 4, 5});
    camera.GetTransform().SetEulerAngles({20, 70, 0});
    Canvas& screen = canvas.RequireComponent<Canvas>();
    screen.renderMode = CanvasRenderMode::SCREEN_SPACE_CAMERA;
    screen.worldCamera = &camera;
    RunFrames();

    // However the camera stands, a canvas unit covers one pixel of its view.
    const Rect bounds = parent.ScreenBounds(screen.EventCamera());
    EXPECT_LT(Math::Distance(bounds.Min(), {100, 100}) + Math::Distance(bounds.Max(), {500, 300}), 0.1f);
    EXPECT_TRUE(parent.ContainsScreenPoint({499, 299}, &camera));
    EXPECT_FALSE(parent.ContainsScreenPoint({501, 299}, &camera));
}

} // namespace
} // namespace Testing
