/*
 * Plays clips on the video screen and checks skipping, fading, subtitles, soundtrack messages and
 * the place of the skip label. The constructor adds two grey clips and one subtitle file, then
 * loads the scene; Play dispatches the command and returns about half a second into the clip.
 * Later waits count from there: the skip opens after 1 second, so tests run another second before
 * they expect it. The scene is loaded once per test, so leftovers of one video can show up in the
 * next.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/bundles/Bundles.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/video/VideoCommands.h"
#include "platform/video/VideoCodecs.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"
#include "support/game/SystemScreenTest.h"

namespace Testing {
namespace {

/// The game's own video screen, with two short clips and the intro.
class Video : public SystemScreenTest
{
protected:
    Video()
    {
        const auto drawGrey = [](int) { return Bitmap({32, 16}, Color(0.5f, 0.5f, 0.5f)); };
        // The subtitle file carries the culture in its name, while Play passes just "Video/Long";
        // the rest of the name is added on the way.
        AddResources({
            {"Video/Long.mp4", EncodeVideo(40, 10, drawGrey)},
            {"Video/Short.mp4", EncodeVideo(10, 10, drawGrey)},
            {"Video/Long_en-US.txt", "1\n00:00:00,000 --> 00:00:03,500\nThe harbour at dawn\n"},
        });
        Bundles::Instance().ForceInit();
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"VideoPlayer"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("VideoPlayer") != nullptr; }));
        RunFrames(2);
    }

    void Play(std::string clip, std::string audioPath, std::string subtitlePath)
    {
        // An empty subtitle path stays empty, without the prefix, and asks for no subtitles. The
        // audio path is passed as it is, so callers write its "Video/" themselves.
        GameAccessor::Dispatch(PlayVideoCommand{
            .videoClipAssetPath = "Video/" + clip,
            .audioPath = std::move(audioPath),
            .subtitlePath = subtitlePath.empty() ? "" : "Video/" + subtitlePath,
            .delayBeforeSkipVideo = 1,
            .fadeOutTime = 2,
        });
        EXPECT_TRUE(RunUntil([] { return Get<VideoPlayerModel>().IsPlaying(); }));
        RunSeconds(0.5);
    }

    static SceneObject& Object(std::string_view path)
    {
        return *Global<Scenes>().FindObject("/VideoPlayer")->Find(path);
    }

    static Text& Subtitle() { return Object("Root").Find("Subtitle")->RequireComponent<Text>(); }
    static RawImage& Picture() { return Object("Root").Find("Picture")->RequireComponent<RawImage>(); }
    static SceneObject& SkipLabel() { return *Object("Root").Find("Picture/TapToSkip"); }
    static bool IsSkipShown() { return SkipLabel().IsActiveSelf(); }
};

TEST_F(Video, AFadedSkipLeavesTheNextVideoVisibleWithNothingOfTheLast)
{
    Play("Long", "Video/Intro", "Long");
    // Takes the first video's message out, so that the wider "event:/" at the end of the test
    // counts just what came later.
    EXPECT_EQ(console.Take("event:/Video/Intro"), 1) << "the sample has no such soundtrack";
    EXPECT_EQ(Subtitle().GetText(), "The harbour at dawn");
    RunSeconds(1);
    ASSERT_TRUE(IsSkipShown());

    Tap(*Object("Root").Find("Background"));
    // One second is halfway through the 2 second fade, so the alpha must already be below 1; the
    // wait after it covers the rest.
    RunSeconds(1);
    EXPECT_LT(Picture().RendererAlpha(), 1);
    EXPECT_TRUE(RunUntil([] { return !Get<VideoPlayerModel>().IsPlaying(); }));

    Play("Short", "", "");
    EXPECT_EQ(Picture().RendererAlpha(), 1);
    EXPECT_EQ(Subtitle().RendererAlpha(), 1);
    EXPECT_FALSE(Subtitle().Owner().IsActiveSelf()) << "no subtitles of the last video";
    EXPECT_EQ(console.Take("event:/"), 0) << "no soundtrack of the last video";
}

TEST_F(Video, APlayedOutVideoHidesItsScreenAndTheNextWaitsForItsOwnDelay)
{
    Play("Short", "", "");
    EXPECT_TRUE(Object("Root").IsActiveSelf());
    EXPECT_TRUE(RunUntil([] { return !Get<VideoPlayerModel>().IsPlaying(); }));
    EXPECT_FALSE(Object("Root").IsActiveSelf());
    // The label's own flag is read, so hiding its parent Root would not be enough to pass.
    EXPECT_FALSE(IsSkipShown());

    Play("Long", "", "");
    Tap(*Object("Root").Find("Background"));
    RunFrames(2);
    EXPECT_TRUE(Get<VideoPlayerModel>().IsPlaying()) << "a tap before the delay does nothing";
    EXPECT_FALSE(IsSkipShown());
    RunSeconds(1);
    EXPECT_TRUE(IsSkipShown());
}

/// The clip is wider than every screen here, and narrower than a long phone's: the picture leaves bars above and below
/// it, or at its sides, and the label stands in the picture's corner all the same.
TEST_F(Video, TheSkipLabelStandsInsideThePictureOnEveryShapeOfScreen)
{
    Play("Long", "", "");
    RunSeconds(1);
    ASSERT_TRUE(IsSkipShown());
    // The 32x16 clip is 2:1. At 2532x1170 it fits 2340 wide, with 96 left at each side; at
    // 2048x1536 it is 1024 high, with 256 above and below; at 1920x1080 it is 960 high, with 60.
    for (const Vector2Int& size : {Vector2Int{2532, 1170}, Vector2Int{2048, 1536}, Vector2Int{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetResolution(size);
        RunFrames(2);
        const Rect picture = RectTransform::Of(Picture().Owner()).ScreenBounds(nullptr);
        const Rect label = RectTransform::Of(SkipLabel()).ScreenBounds(nullptr);
        EXPECT_GE(label.x, picture.x);
        EXPECT_GE(label.y, picture.y);
        EXPECT_LE(label.XMax(), picture.XMax());
        EXPECT_LE(label.YMax(), picture.YMax());
    }
}

TEST_F(Video, TheIntroPlaysWithTheSubtitlesOfTheCulture)
{
    // The constructor does not add this clip, so it and its subtitles must come with the game's
    // own resources.
    Play("Vantor_IntroSequence", "Video/Vantor_IntroSequence", "Subtitles/SRT_Intro/Vantor_IntroSequence");
    EXPECT_EQ(console.Take("event:/Video/Vantor_IntroSequence"), 1);
    RunSeconds(1);
    EXPECT_EQ(Subtitle().GetText(), "The harbour woke under a grey dawn.");
    Shoot("intro-harbour");
    RunSeconds(3);
    Shoot("intro-squad");
    // The waits alone add up to about 8.5 seconds: 0.5 in Play, then 1, 3 and 4. The line expected
    // next must be on screen at that moment, so a changed wait has to fit the subtitle times.
    RunSeconds(4);
    EXPECT_EQ(Subtitle().GetText(), "They carried one name: Halberd.");
    Shoot("intro-emblem");
}

} // namespace
} // namespace Testing
