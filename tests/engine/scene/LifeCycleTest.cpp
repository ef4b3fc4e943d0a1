/*
 * Steps frames by hand and checks two things: the order of component hooks, read from the trace
 * that Probe objects leave, and the places and scales that transforms report as hierarchies
 * change. The trace is global and emptied by TakeTrace, so an expectation covers what happened
 * since the last take. The transform tests work out the expected place or scale from local values
 * and the parents', and compare it with what the transform reports. Several of them run a table of
 * changes in order, and each change acts on the state that the ones before it left.
 */
#include "Probe.h"
#include "base/tasks/Waits.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

class LifeCycle : public Testing::EngineTest
{
protected:
    // The object gets its parent before the Probe is added, so an inactive parent already holds
    // back the hooks when the component arrives.
    static Probe& AddProbe(std::string name, SceneObject* parent = nullptr)
    {
        return SceneObject::Create(std::move(name), parent).AddComponent<Probe>();
    }

    // Notes once after each wait: "routine" when the next frame resumes it, after the updates, and
    // "end" when that same frame closes, after the drawing.
    static Task<> NoteWaits(Probe& probe)
    {
        co_await NextFrame();
        probe.Note("routine");
        co_await EndOfFrame();
        probe.Note("end");
    }
};

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder)
{
    Probe& probe = AddProbe("a");
    probe.StartRoutine(NoteWaits(probe));
    // DRAW is added before ANIMATION, yet the trace has "animate" before "draw": the phase decides
    // the order, not the order of adding.
    Global<FrameLoop>().Add(FramePhase::DRAW, {&probe, [&] { probe.Note("draw"); }});
    Global<FrameLoop>().Add(FramePhase::ANIMATION, {&probe, [&] { probe.Note("animate"); }});
    // Destroy only asks for the end. The object still lives through a whole frame, and its disable
    // and destroy come after "a.end".
    probe.Owner().Destroy();
    // The second frame must add nothing: "a.update" stands in the trace once.
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(),
              "a.create a.enable a.start a.update a.routine a.animate a.late a.draw a.end a.disable a.destroy");
}

TEST_F(LifeCycle, CreationWaitsForActivityButNotForBeingEnabled)
{
    SceneObject& parent = SceneObject::Create("parent");
    // Activity and enabling are held back separately here. With the parent inactive not even
    // OnCreate runs; with the parent active and the probe disabled, OnCreate runs alone.
    parent.SetActive(false);
    Probe& probe = AddProbe("a", &parent);
    probe.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "");

    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a.create");

    probe.SetEnabled(true);
    RunFrames();
    // Off and on again between two frames gives one disable and one enable at once, but no second
    // start: OnStart runs once in a component's life.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a.enable a.start a.update a.late a.disable a.enable a.update a.late");
}

TEST_F(LifeCycle, RoutinesEndWithActivityAndSurviveDisabling)
{
    Probe& probe = AddProbe("a");
    // The handle turns empty when the routine ends, which is how the test sees that disabling
    // keeps it and deactivating the object ends it.
    const Handle<Routine> routine = probe.StartRoutine(NoteWaits(probe));
    probe.SetEnabled(false);
    EXPECT_TRUE(routine);
    probe.Owner().SetActive(false);
    EXPECT_FALSE(routine);
    // On an inactive object a routine is refused: the handle comes back empty and one message is
    // logged, with no exception.
    EXPECT_FALSE(probe.StartRoutine(NoteWaits(probe)));
    EXPECT_EQ(console.Take("inactive"), 1);
}

TEST_F(LifeCycle, AHookMayDestroyItselfAndItsNeighboursAndAddOthers)
{
    SceneObject& parent = SceneObject::Create("parent");
    Probe& first = AddProbe("a", &parent);
    // A handle and not a reference, because it is asked about after the object has died.
    const Handle<Probe> second = &AddProbe("b", &parent);
    RunFrames();
    // Drops the hooks of the first frame, so that the trace below starts with the update that
    // destroys.
    Probe::TakeTrace();

    // The parent dies inside the update of its first child. Both probes are disabled before either
    // is destroyed, and "b.update" is missing because b is gone before its turn.
    first.actionsByHook.Add("update", {&first, [&] { parent.DestroyNow(); }});
    // Destroying b while its parent is already being destroyed must still give a single
    // "b.destroy". The new c is created and enabled at once, and gets its start and late update in
    // this frame but no update.
    first.actionsByHook.Add("destroy", {&first, [&] {
                                            second->DestroyNow();
                                            AddProbe("c");
                                        }});
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a.update a.disable b.disable a.destroy b.destroy c.create c.enable c.start c.late");
    EXPECT_FALSE(second);
}

TEST_F(LifeCycle, AThrowingHookOrSystemIsLoggedAndTheFrameGoesOn)
{
    Probe& probe = AddProbe("a");
    // Note writes its text before it runs the action, so "a.update" is in the trace although the
    // action throws, and "b.update" follows it.
    probe.actionsByHook.Add("update", [] { throw ArgumentError("jammed"); });
    AddProbe("b");
    // Two systems in one phase, the first of which throws: the second must still run, so "a.draw"
    // closes the trace.
    Global<FrameLoop>().Add(FramePhase::DRAW, {&probe, [] { throw InvalidOperationError("smudged"); }});
    Global<FrameLoop>().Add(FramePhase::DRAW, {&probe, [&] { probe.Note("draw"); }});
    RunFrames();
    EXPECT_TRUE(Probe::TakeTrace().ends_with("a.update b.update a.late b.late a.draw"));
    // The message for a hook names the component's class and its object; the one for a system is
    // looked for by the error alone.
    EXPECT_EQ(console.Take("ArgumentError: jammed (in Probe of 'a')"), 1);
    EXPECT_EQ(console.Take("InvalidOperationError: smudged"), 1);
}

TEST_F(LifeCycle, TheTimeScaleSpeedsUpGameTimeAndFixedStepsButNotRealTime)
{
    int fixedSteps = 0;
    Global<FrameLoop>().Add(FramePhase::PHYSICS, Action::Unowned([&] { ++fixedSteps; }));
    // One real second at scale 2 is two seconds of game time. The 100 fixed steps expected in them
    // make a step of 0.02 seconds, and the tolerance of one allows for a step that falls on either
    // side of the end.
    Time::SetScale(2);
    RunSeconds(1);
    EXPECT_NEAR(Time::Now(), 2, 1e-4);
    EXPECT_NEAR(Time::UnscaledNow(), 1, 1e-4);
    EXPECT_NEAR(fixedSteps, 100, 1);
}

TEST_F(LifeCycle, ANewParentKeepsTheWorldPlaceOrTheLocalOne)
{
    SceneObject& turret = SceneObject::Create("turret");
    turret.transform.SetPosition({10, 0, 0});
    turret.transform.SetEulerAngles({0, 90, 0});
    turret.transform.SetLocalScale(Vector3(2));
    SceneObject& shell = SceneObject::Create("shell");
    shell.transform.SetPosition({12, 0, 0});

    // By default the world place is kept. The shell is 2 units along x from a turret turned by 90
    // degrees and scaled by 2, which is 1 unit along the turret's own z. Its local scale becomes a
    // half, so its world scale stays one.
    shell.SetParent(&turret);
    EXPECT_TRUE(Math::Approximately(shell.transform.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(Math::Approximately(shell.transform.LossyScale(), Math::ONE));
    // With the turret turned back, the local (0, 0, 1) doubled by the scale lies at 10 + 0 along x
    // and 2 along z.
    turret.transform.SetEulerAngles(Math::ZERO);
    EXPECT_TRUE(Math::Approximately(shell.transform.Position(), {10, 0, 2}));

    // A parent may not go beneath its own child, as that would close a ring; the call throws, and
    // the checks after it go on from the old hierarchy.
    EXPECT_THROW(turret.SetParent(&shell), InvalidOperationError);
    // The local (0, 0, 1) is kept as it is and, without a parent, becomes the world position.
    shell.SetParent(nullptr, Keep::LOCAL_PLACE);
    EXPECT_TRUE(Math::Approximately(shell.transform.Position(), {0, 0, 1}));
    // An index below zero is taken as the first place, which pushes the turret from 0 to 1.
    shell.SetSiblingIndex(-5);
    EXPECT_EQ(turret.SiblingIndex(), 1);
}

TEST_F(LifeCycle, ALocalPlaceKeptUnderAnotherParentIsPlacedFromIt)
{
    // Each parent's place has been worked out once, so the two count as many changes.
    SceneObject& left = SceneObject::Create("left");
    left.transform.SetPosition({-10, 0, 0});
    SceneObject& right = SceneObject::Create("right");
    right.transform.SetPosition({10, 0, 0});
    // This is the condition the test needs: a cached place that was checked by the parent's
    // version alone would look up to date under the other parent.
    EXPECT_EQ(left.transform.Version(), right.transform.Version());
    SceneObject& shell = SceneObject::Create("shell");
    shell.SetParent(&left, Keep::LOCAL_PLACE);
    // Reading the position here makes the shell work out its place under the left parent, so that
    // there is an old place to be wrong about after the move.
    EXPECT_TRUE(Math::Approximately(shell.transform.Position(), {-10, 0, 0}));

    shell.SetParent(&right, Keep::LOCAL_PLACE);
    EXPECT_TRUE(Math::Approximately(shell.transform.Position(), {10, 0, 0}));
}

TEST_F(LifeCycle, EachLocalChangeAndEachMoveAboveReachTheWorldPlace)
{
    SceneObject& arm = SceneObject::Create("arm");
    arm.transform.SetPosition({1, 2, 3});
    SceneObject& hand = SceneObject::Create("hand");
    hand.SetParent(&arm, Keep::LOCAL_PLACE);
    // Composes the world matrix from the current local values and the parent's matrix. The
    // comparison is exact, so a place left over from before a change shows up even if it is close.
    const auto expectPlaced = [&](const char* after) {
        const Transform& own = hand.transform;
        const Matrix4 local = Math::Compose(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
        EXPECT_EQ(own.LocalToWorld(), arm.transform.LocalToWorld() * local) << after;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a local position", [&] { hand.transform.SetLocalPosition({0, 0, 2}); }},
        {"a local rotation", [&] { hand.transform.SetLocalEulerAngles({0, 90, 0}); }},
        {"a local scale", [&] { hand.transform.SetLocalScale({1, 3, 1}); }},
        {"a move above", [&] { arm.transform.SetEulerAngles({30, 0, 0}); }},
        {"a local position set as it was", [&] { hand.transform.SetLocalPosition({0, 0, 2}); }},
    };
    // Reads the place once before the table starts, so the first change meets a place already
    // worked out.
    expectPlaced("the start");
    for (const auto& [after, change] : changes) {
        change();
        expectPlaced(after);
    }
    EXPECT_TRUE(Math::Approximately(hand.transform.Position(), arm.transform.TransformPoint({0, 0, 2})));
}

/// A move marks only the children whose places were read since the last: those read, not read, read and moved
/// themselves, or read under another parent all follow each move after.
TEST_F(LifeCycle, EveryChildFollowsEachMoveOfItsParentWhateverWasReadBetween)
{
    SceneObject& list = SceneObject::Create("list");
    SceneObject& other = SceneObject::Create("other");
    other.transform.SetPosition({0, 50, 0});
    std::vector<SceneObject*> rows;
    for (int index = 0; index < 6; ++index) {
        rows.push_back(&SceneObject::Create("row", &list));
        rows.back()->transform.SetLocalPosition({0, index * -30.0f, 0});
        SceneObject::Create("label", rows.back()).transform.SetLocalPosition({8, 0, 0});
    }
    // Takes the parent from the row at the time of the check, since row 4 goes to the other parent
    // and back. The label checks that a move also reaches the second level.
    const auto expectPlaced = [&](const char* after) {
        for (const SceneObject* row : rows) {
            const Transform& own = row->transform;
            const Matrix4 local = Math::Compose(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
            EXPECT_EQ(own.LocalToWorld(), row->Parent()->transform.LocalToWorld() * local) << after;
            EXPECT_EQ(row->Child(0).transform.Position(), own.TransformPoint({8, 0, 0})) << after;
        }
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none read", [&] { list.transform.SetLocalPosition({0, 30, 0}); }},
        {"one read",
         [&] {
             rows[2]->transform.Position();
             list.transform.SetLocalPosition({0, 60, 0});
         }},
        {"a label read, its row not",
         [&] {
             rows[3]->Child(0).transform.Position();
             list.transform.SetLocalPosition({0, 90, 0});
         }},
        {"one read, moved and read again",
         [&] {
             rows[1]->transform.Position();
             rows[1]->transform.SetLocalPosition({5, -30, 0});
             rows[1]->transform.Position();
             list.transform.SetLocalPosition({0, 120, 0});
         }},
        {"one read, then read under another parent",
         [&] {
             rows[4]->transform.Position();
             rows[4]->SetParent(&other, Keep::LOCAL_PLACE);
             rows[4]->transform.Position();
             // Row 4 has the local y of -120, so it goes from -70 to -40 as the other parent rises
             // from 50 to 80, while the rest stay with the list.
             other.transform.SetLocalPosition({0, 80, 0});
         }},
        {"one back from another parent",
         [&] {
             rows[4]->SetParent(&list, Keep::LOCAL_PLACE);
             rows[4]->transform.Position();
             // The parent that row 4 has just left moves too, and that move must no longer reach
             // the row.
             other.transform.SetLocalPosition({0, 20, 0});
             list.transform.SetLocalEulerAngles({0, 0, 15});
         }},
        {"a list above moved",
         [&] {
             list.SetParent(&other, Keep::LOCAL_PLACE);
             // Checked in the middle of the change as well, so that the move of the outer parent
             // meets places already read beneath the list.
             expectPlaced("the list under another");
             other.transform.SetLocalPosition({40, 0, 0});
         }},
    };
    for (const auto& [after, change] : changes) {
        change();
        expectPlaced(after);
    }
}

TEST_F(LifeCycle, TheScaleFollowsEachScaleAboveAndNoMove)
{
    SceneObject& arm = SceneObject::Create("arm");
    SceneObject& other = SceneObject::Create("other");
    other.transform.SetLocalScale({5, 5, 5});
    SceneObject& hand = SceneObject::Create("hand", &arm);
    SceneObject& finger = SceneObject::Create("finger", &hand);
    finger.transform.SetLocalScale({1, 0.5f, 1});
    // Read alone, without the place, and then after it: both ways give what the world place's scale would.
    const auto expectScaled = [&](const char* after) {
        // The expected scale is the plain product of the local scales up to the root; rotations
        // and positions have no part in it. After the scale between, x is 1 * 0.25 * 2 = 0.5 and y
        // is 0.5 * 1 * 3 = 1.5.
        Vector3 product = finger.transform.LocalScale();
        for (const SceneObject* level = finger.Parent(); level; level = level->Parent()) {
            product *= level->transform.LocalScale();
        }
        EXPECT_EQ(finger.transform.LossyScale(), product) << after;
        finger.transform.Position();
        EXPECT_EQ(finger.transform.LossyScale(), product) << after;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the start", [] {}},
        {"a move above", [&] { arm.transform.SetLocalPosition({4, 0, 0}); }},
        {"a scale above", [&] { arm.transform.SetLocalScale({2, 3, 1}); }},
        {"a scale between", [&] { hand.transform.SetLocalScale({0.25f, 1, 1}); }},
        {"a rotation and a move above",
         [&] {
             arm.transform.SetLocalEulerAngles({0, 0, 30});
             hand.transform.SetLocalPosition({1, 1, 0});
         }},
        {"another parent", [&] { hand.SetParent(&other, Keep::LOCAL_PLACE); }},
        {"a scale above after a move",
         [&] {
             // The move comes first and leaves the scale as it was; the scale set right after it
             // must still get through to the finger.
             other.transform.SetLocalPosition({0, 7, 0});
             other.transform.SetLocalScale({1, 1, 3});
         }},
    };
    for (const auto& [after, change] : changes) {
        change();
        expectScaled(after);
    }
}

} // namespace
} // namespace Engine
