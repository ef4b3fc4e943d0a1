/*
 * Checks the picture tools and the stopwatch. The capture and sprite sheet tests go through real
 * PNG files in a temporary folder, while the stopwatch test moves the test clock by hand. What the
 * tools report is taken off the console, so a test can count a message and later find the console
 * empty.
 */
#include "base/files/Files.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "game/helpers/logs/Benchmark.h"
#include "game/tools/debug/FrameCapture.h"
#include "game/tools/debug/SpriteSheet.h"
#include "support/TestPaths.h"
#include "support/engine/EngineTest.h"

namespace Testing {
namespace {

using namespace Halberd;

class CaptureToolsTest : public EngineTest
{
protected:
    void WriteSprites(int count, int side)
    {
        std::filesystem::create_directories(folder / "sprites");
        for (int index = 0; index < count; ++index) {
            // The red value tells the sprites apart on the sheet: index 3 gets 40 and index 4 gets
            // 50. A byte holds this up to 25 sprites.
            const Bitmap sprite({side, side}, Color::FromBytes(10 * (index + 1), 0, 0, 255));
            Files::Write(folder / fmt::format("sprites/{:02}.png", index), sprite.ToPng());
        }
    }

    TemporaryFolder folder;
};

TEST_F(CaptureToolsTest, BlackBecomesTransparentAndColourStaysOpaque)
{
    Bitmap picture({2, 1});
    picture.At(0, 0) = {0, 0, 0, 255};
    // Starts with alpha 0, so the check shows that colour is made opaque and not just left as it
    // was.
    picture.At(1, 0) = {255, 0, 0, 0};
    SimpleScreenShotGenerator::MakeBlackTransparent(picture);
    EXPECT_EQ(picture.At(0, 0).a, 0);
    EXPECT_EQ(picture.At(1, 0).a, 255);
}

TEST_F(CaptureToolsTest, ACaptureSavesItsFramesAtItsOwnRateAndThenGivesTheClockBack)
{
    SceneObject::Create("Camera").AddComponent<Camera>().isMain = true;
    auto& capture = SceneObject::Create("FrameCapture").AddComponent<SimpleScreenShotGenerator>();
    capture.folder = (folder / "frames").string();
    capture.framesToCapture = 3;
    capture.size = 16;
    RunFrames(2);
    // The capture is still running here, so a frame lasts a thirtieth of a second whatever real
    // time has passed.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 30);
    RunFrames(3);
    for (const char* name : {"00.png", "01.png", "02.png"}) {
        EXPECT_EQ(Bitmap::FromPng(Files::Read(folder / "frames" / name)).Size(), (Vector2Int{16, 16})) << name;
    }
    // Three frames are numbered 00 to 02, so a 03 would be one too many.
    EXPECT_FALSE(std::filesystem::exists(folder / "frames/03.png"));
    EXPECT_GE(console.Take("DONE"), 1);
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
}

TEST_F(CaptureToolsTest, SpritesFillTheSheetRowByRowFromTheOrigin)
{
    WriteSprites(5, 256);
    ASSERT_TRUE(SimpleSpritesheetGenerator::Generate((folder / "sprites").string(), (folder / "sheet").string(), 1024));
    EXPECT_EQ(console.Take("DONE!"), 1);
    const Bitmap sheet = Bitmap::FromPng(Files::Read(folder / "sheet.png"));
    EXPECT_EQ(sheet.Size(), (Vector2Int{1024, 1024}));
    // Four sprites of 256 fill a row of 1024, so x 768 is the fourth, with red 40. The fifth wraps
    // to y 256, and the place beside it stays transparent.
    EXPECT_EQ(sheet.At(768, 0).r, 40);
    EXPECT_EQ(sheet.At(0, 256).r, 50);
    EXPECT_EQ(sheet.At(256, 256).a, 0);
}

TEST_F(CaptureToolsTest, SpritesThatDoNotFitMakeNoSheet)
{
    // At 512 a sheet of 1024 holds two by two, so the fifth sprite is one too many.
    WriteSprites(5, 512);
    EXPECT_FALSE(
        SimpleSpritesheetGenerator::Generate((folder / "sprites").string(), (folder / "sheet").string(), 1024));
    EXPECT_EQ(console.Take("TOO MANY SPRITES!"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png"));
    EXPECT_FALSE(SimpleSpritesheetGenerator::Generate((folder / "none").string(), (folder / "sheet").string(), 1024));
}

TEST_F(CaptureToolsTest, AStopwatchCountsWholeMilliseconds)
{
    Benchmark::StartSample("load");
    TestClock().Advance(2.5);
    Benchmark::EndSample("load");
    EXPECT_EQ(console.Take("<color=white>[EndSample]</color> sample: load, millis: 2500"), 1);

    Benchmark::StartSample("short");
    TestClock().Advance(0.0004);
    // 0.0004 seconds is 0.4 milliseconds, which counts as 0.
    EXPECT_EQ(Benchmark::ElapsedMilliseconds("short"), 0);
    Benchmark::EndSample("never started");
    EXPECT_TRUE(console.Lines().empty());
}

} // namespace
} // namespace Testing
