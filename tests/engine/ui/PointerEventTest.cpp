/*
 * Checks which object the pointer hits and which handlers hear of it, in what order. Small
 * components write a line with their object's name into one global list, and a test plays presses,
 * moves and releases and compares that list with the expected one. Taking the list empties it, so
 * each comparison covers just what happened since the last. The tests on hits ask the event system
 * directly for the object at a point and compare its name.
 */
#include "CanvasBuilding.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Masks.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Taps.h"

namespace Testing {
namespace {

using Lines = std::vector<std::string>;

// Shared by all listeners, so that the order of events across several objects can be seen.
struct Heard
{
    Lines lines;
};

class Listener : public Component
{
    DECLARE_TYPE(Listener, Component);

protected:
    void Note(const std::string& what) const { Global<Heard>().lines.push_back(Owner().Name() + " " + what); }
};

class Pressable : public Listener, public PressHandler, public HoverHandler
{
    DECLARE_TYPE(Pressable, Listener);

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class Draggable : public Listener, public DragHandler
{
    DECLARE_TYPE(Draggable, Listener);

    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class DropZone : public Listener, public DropHandler
{
    DECLARE_TYPE(DropZone, Listener);

    // Names the dragged object too, which proves that the event still carries it when the drop
    // arrives.
    void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->Name()); }
};

// The worst a handler can do: its object is gone before the exception leaves it. Nothing may touch
// a member after the first line.
class Fragile : public Component, public PressHandler
{
    DECLARE_TYPE(Fragile, Component);

    void OnPointerDown(const PointerEvent&) override
    {
        Owner().DestroyNow();
        throw InvalidOperationError("shattered");
    }
};

class LeftHalfOnly : public Component, public PointerFilter
{
    DECLARE_TYPE(LeftHalfOnly, Component);

    // The edge at 50 itself is refused.
    bool AllowsPointerAt(Vector2 point, const Camera*) override { return point.x < 50; }
};

class Ground : public Component, public PointerRaycaster
{
    DECLARE_TYPE(Ground, Component);

    // Reports a hit at every point, so it shows through wherever nothing ahead of it is hit.
    std::optional<PointerHit> Raycast(Vector2) override { return PointerHit{&Owner()}; }
};

class PointerEventTest : public EngineTest
{
protected:
    static Lines TakeHeard() { return std::exchange(Global<Heard>().lines, {}); }

    // Gives an empty string where nothing is hit.
    static std::string HitAt(Vector2 point)
    {
        const PointerHit hit = Global<EventSystem>().HitTest(point);
        return hit.object ? hit.object->Name() : "";
    }

    // Has to stand before the tile, which is built from it: members are initialised in the order
    // of their declaration.
    SceneObject& canvas = NewCanvas();
    SceneObject& tile = NewImage(canvas, "Tile", {0, 0, 100, 100}).Owner();
};

TEST_F(PointerEventTest, ATapBubblesToTheNearestHandlerAndEndsWithAnExit)
{
    canvas.AddComponent<Pressable>();
    tile.AddComponent<Pressable>();
    // The icon is what gets hit, but its handler is switched off, so the press goes up to the
    // tile.
    NewImage(tile, "Icon", {0, 0, 50, 50}).Owner().AddComponent<Pressable>().SetEnabled(false);

    TapAt({10, 10});

    EXPECT_EQ(TakeHeard(),
              (Lines{"Tile enter", "Canvas enter", "Tile down", "Tile up", "Tile click", "Tile exit", "Canvas exit"}));
}

TEST_F(PointerEventTest, AReleaseElsewhereIsNoClick)
{
    tile.AddComponent<Pressable>();

    PressAt({10, 10});
    MovePointerTo({300, 10});
    ReleasePointer();

    // The release still goes to the object that was pressed, though the pointer has left it.
    EXPECT_EQ(TakeHeard(), (Lines{"Tile enter", "Tile down", "Tile exit", "Tile up"}));
}

TEST_F(PointerEventTest, ADragBeginsPastTheThresholdAndDropsBeforeItEnds)
{
    tile.AddComponent<Pressable>();
    tile.AddComponent<Draggable>();
    SceneObject& slot = NewImage(canvas, "Slot", {200, 0, 100, 100}).Owner();
    slot.AddComponent<Pressable>();
    slot.AddComponent<DropZone>();

    PressAt({10, 10});
    // A move of 9 is still within the threshold, the one of 20 below is past it.
    MovePointerTo({19, 10});
    EXPECT_EQ(TakeHeard(), (Lines{"Tile enter", "Tile down"}));

    MovePointerTo({30, 10});
    // A pointer at rest sends no further drags: these frames add no line beyond the one drag.
    RunFrames(2);
    MovePointerTo({250, 10});
    ReleasePointer();
    // The slot takes the drop but hears no up or click, as the press belongs to the tile. The drop
    // comes ahead of the end.
    EXPECT_EQ(TakeHeard(), (Lines{"Tile begin", "Tile drag", "Tile exit", "Slot enter", "Tile drag", "Tile up",
                                  "Slot takes Tile", "Tile end", "Slot exit"}));
}

TEST_F(PointerEventTest, OnlyADragThatAnotherObjectTakesCancelsTheClick)
{
    const auto dragWithinTile = [] {
        PressAt({10, 10});
        MovePointerTo({60, 10});
        ReleasePointer();
        return TakeHeard();
    };
    tile.AddComponent<Pressable>();

    canvas.AddComponent<Draggable>();
    // The canvas takes the drag, so the tile is let go as soon as it begins: its up comes early
    // and no click follows.
    EXPECT_EQ(dragWithinTile(),
              (Lines{"Tile enter", "Tile down", "Canvas begin", "Tile up", "Canvas drag", "Canvas end", "Tile exit"}));

    tile.AddComponent<Draggable>();
    // The tile is now the nearest to take the drag, so the canvas hears nothing, and the press
    // lives on to a click.
    EXPECT_EQ(dragWithinTile(), (Lines{"Tile enter", "Tile down", "Tile begin", "Tile drag", "Tile up", "Tile click",
                                       "Tile end", "Tile exit"}));
}

TEST_F(PointerEventTest, AHandlerMayThrowAndDestroyItsObject)
{
    tile.AddComponent<Pressable>();
    NewImage(canvas, "Glass", {0, 0, 100, 100}).Owner().AddComponent<Fragile>();

    TapAt({10, 10});
    EXPECT_EQ(console.Take("shattered"), 1);
    // The glass used up the press even though it broke, so the tile beneath is entered and left
    // but never pressed.
    EXPECT_EQ(TakeHeard(), (Lines{"Tile enter", "Tile exit"}));

    TapAt({10, 10});
    // With the glass gone the tile hears a whole tap: enter, down, up, click and exit.
    EXPECT_EQ(TakeHeard().size(), 5);
}

TEST_F(PointerEventTest, WhatIsDrawnLastIsHitFirstEvenWhenItCannotBeSeen)
{
    Image& cover = NewImage(canvas, "Cover", {0, 0, 100, 100}, Color::CLEAR);
    EXPECT_EQ(HitAt({10, 10}), "Cover");
    tile.SetAsLastSibling();
    EXPECT_EQ(HitAt({10, 10}), "Tile");

    Canvas& popup = NewCanvas().RequireComponent<Canvas>();
    NewImage(popup.Owner(), "Popup", {0, 0, 100, 100});
    // At the same sorting order the canvas made later lies on top; an order of -1 puts it below
    // the first.
    EXPECT_EQ(HitAt({10, 10}), "Popup");
    popup.sortingOrder = -1;
    EXPECT_EQ(HitAt({10, 10}), "Tile");

    Canvas& nested = cover.Owner().AddComponent<Canvas>();
    nested.sortingOrder = 5;
    // The order of 5 has no effect on a nested canvas until it overrides the sorting.
    EXPECT_EQ(HitAt({10, 10}), "Tile");
    nested.SetOverridesSorting(true);
    EXPECT_EQ(HitAt({10, 10}), "Cover");

    nested.SetEnabled(false);
    tile.RequireComponent<Image>().raycastTarget = false;
    // The cover does not fall back to the outer canvas when its own is switched off, so the popup
    // is next.
    EXPECT_EQ(HitAt({10, 10}), "Popup");
    popup.SetEnabled(false);
    EXPECT_EQ(HitAt({10, 10}), "");
}

TEST_F(PointerEventTest, MasksGroupsAndFiltersLetThePointerThrough)
{
    SceneObject& wide = NewImage(tile, "Wide", {0, 0, 300, 100}).Owner();
    tile.AddComponent<RectMask>();
    EXPECT_EQ(HitAt({90, 10}), "Wide");
    // The mask is 100 wide, so the part of its child beyond that cannot be hit.
    EXPECT_EQ(HitAt({110, 10}), "");
    wide.AddComponent<Canvas>().SetOverridesSorting(true);
    // A canvas with its own sorting is not cut by a mask above it.
    EXPECT_EQ(HitAt({110, 10}), "Wide");

    canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({90, 10}), "");
    wide.AddComponent<CanvasGroup>().SetIgnoresParentGroups(true);
    EXPECT_EQ(HitAt({90, 10}), "Wide");

    canvas.AddComponent<LeftHalfOnly>();
    // The filter on the outer canvas still counts, though the child has its own sorting and
    // ignores the groups above it.
    EXPECT_EQ(HitAt({90, 10}), "");
    EXPECT_EQ(HitAt({40, 10}), "Wide");
}

TEST_F(PointerEventTest, OverlaysCoverWorldCanvasesWhichCoverRaycasters)
{
    Global<EventSystem>().AddRaycaster(&SceneObject::Create("Ground").AddComponent<Ground>());
    SceneObject::Create("Camera").AddComponent<Camera>().isMain = true;
    for (const auto& [name, distance] : {std::pair("Near", 5.0f), std::pair("Far", 10.0f)}) {
        SceneObject& sign = SceneObject::Create(name);
        sign.AddComponent<Image>();
        sign.AddComponent<Canvas>().renderMode = CanvasRenderMode::WORLD_SPACE;
        // Near is 1 wide at 5 and far is 4 wide at 10, so on the screen they take 0.2 to 0.4: far
        // looks twice as wide and shows around near.
        sign.RequireComponent<RectTransform>().SetSizeDelta(Vector2(distance * distance / 25));
        sign.transform.SetPosition({0, 0, distance});
    }
    NewImage(canvas, "Crosshair", {630, 350, 20, 20});

    EXPECT_EQ(HitAt({640, 360}), "Crosshair");
    // 50 from the middle lies on both signs, and the nearer one wins. 100 is past near but still
    // on far, and 260 is past both.
    EXPECT_EQ(HitAt({690, 360}), "Near");
    EXPECT_EQ(HitAt({740, 360}), "Far");
    EXPECT_EQ(HitAt({900, 360}), "Ground");
}

} // namespace
} // namespace Testing
