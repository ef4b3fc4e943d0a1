/*
 * Posts mouse, key and text events and checks what the following frames report. Posted events wait
 * until a frame runs, and a frame leaves some for the next where taking them at once would hide a
 * phase. The left button also appears as the first touch.
 */
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

class InputTest : public EngineTest
{
protected:
    Input& input = Global<Input>();
};

TEST_F(InputTest, AQuickDragShowsEveryPhaseAtItsOwnPlace)
{
    input.PostMouseMove({10, 20});
    input.PostPress(MouseButton::LEFT);
    input.PostMouseMove({15, 20});
    input.PostMouseMove({40, 25});
    EXPECT_FALSE(input.FirstTouch());

    // This frame takes the first move and the press but stops short of the later moves. The next
    // takes both of those together: (40, 25) - (10, 20) = (30, 5).
    RunFrames();
    EXPECT_TRUE(input.WasPressed(MouseButton::LEFT));
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::BEGAN);
    EXPECT_EQ(input.MousePosition(), Vector2(10, 20));

    RunFrames();
    EXPECT_FALSE(input.WasPressed(MouseButton::LEFT));
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::MOVED);
    EXPECT_EQ(input.FirstTouch()->deltaPosition, Vector2(30, 5));

    RunFrames();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::STATIONARY);

    input.PostRelease(MouseButton::LEFT);
    RunFrames();
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::ENDED);
    RunFrames();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame)
{
    input.PostPress(Key::ESCAPE);
    input.PostRelease(Key::ESCAPE);

    RunFrames();
    EXPECT_TRUE(input.WasPressed(Key::ESCAPE));
    // The release is held back for the next frame; otherwise code that polls once a frame could
    // miss the tap.
    EXPECT_TRUE(input.HasPendingEvents());
    RunFrames();
    EXPECT_TRUE(input.WasReleased(Key::ESCAPE));
    EXPECT_FALSE(input.IsHeld(Key::ESCAPE));
}

TEST_F(InputTest, APressIsNewForOneFrameThoughNoEventFollows)
{
    input.PostPress(Key::ESCAPE);
    input.PostPress(MouseButton::LEFT);
    RunFrames();
    EXPECT_TRUE(input.WasPressed(Key::ESCAPE));
    EXPECT_TRUE(input.WasPressed(MouseButton::LEFT));

    RunFrames();
    EXPECT_FALSE(input.WasPressed(Key::ESCAPE));
    EXPECT_FALSE(input.WasPressed(MouseButton::LEFT));
    EXPECT_TRUE(input.IsHeld(Key::ESCAPE));
    EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::STATIONARY);
}

TEST_F(InputTest, TypingKeepsItsOrderRepeatsAndModifiers)
{
    input.PostText("é");
    input.PostPress(Key::LEFT_CONTROL);
    input.PostPress(Key::BACKSPACE);
    RunFrames();
    ASSERT_EQ(input.KeyStrokes().size(), 3u);
    EXPECT_EQ(input.KeyStrokes()[0].text, "é");
    EXPECT_TRUE(input.KeyStrokes()[2].withControl);

    // Backspace was not released, so this press is a repeat: it gives another stroke but no new
    // WasPressed.
    input.PostPress(Key::BACKSPACE);
    RunFrames();
    ASSERT_EQ(input.KeyStrokes().size(), 1u);
    EXPECT_EQ(input.KeyStrokes()[0].key, Key::BACKSPACE);
    EXPECT_FALSE(input.WasPressed(Key::BACKSPACE));
}

} // namespace
} // namespace Testing
