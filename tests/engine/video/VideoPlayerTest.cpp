#include "engine/video/VideoPlayer.h"

#include "engine/assets/Resources.h"
#include "platform/video/VideoCodecs.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class VideoPlayerTest : public Testing::EngineTest
{
protected:
    VideoPlayerTest()
    {
        // A second of red above black, and then a second of blue above black.
        const std::string video = EncodeVideo(20, 10, [](int frame) {
            Bitmap picture({64, 32}, Color::BLACK);
            picture.Paste(Bitmap({64, 16}, frame < 10 ? Color::RED : Color::BLUE), {0, 16});
            return picture;
        });
        AddResources({{"Intro.mp4", video}, {"Cut.mp4", video.substr(0, video.size() / 2)}});
    }

    Pixel TopPixel() const { return Cast<Texture2D>(player.Picture())->Pixels().At(32, 28); }

    VideoPlayer& player = SceneObject::Create("Screen").AddComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ShowsEachPictureInItsTimeAndCanPlayAgain)
{
    std::string notices;
    player.prepareCompleted.Add({&player, [&] { notices += "prepared "; }});
    player.endReached.Add({&player, [&] { notices += "ended "; }});
    player.SetClip(Resources::Require<VideoClip>("Intro"));
    EXPECT_EQ(player.Clip()->Size(), Vector2Int(64, 32));
    EXPECT_NEAR(player.Clip()->Length(), 2, 0.01);

    for (int round = 0; round < 2; ++round) {
        player.Play();
        RunSeconds(0.9);
        EXPECT_GT(TopPixel().r, 240);
        RunSeconds(0.3);
        EXPECT_GT(TopPixel().b, 240);
        RunSeconds(1);
        EXPECT_FALSE(player.IsPlaying());
    }
    EXPECT_EQ(notices, "prepared ended ended ");
}

// A picture is converted only when it is drawn or read, so the stream must give it before it goes.
TEST_F(VideoPlayerTest, StoppingOrRewindingKeepsThePictureLastShown)
{
    player.SetClip(Resources::Require<VideoClip>("Intro"));
    player.Play();
    RunSeconds(1.2);
    player.SetClipTime(0.5);
    EXPECT_GT(TopPixel().b, 240);
    RunSeconds(0.1);
    player.Stop();
    EXPECT_GT(TopPixel().r, 240);
}

// Pictures are decoded only when one is read, from the last key picture before it (one each two seconds here).
TEST_F(VideoPlayerTest, APictureReadLongAfterTheLastIsTheOneDueThen)
{
    const std::string video = EncodeVideo(40, 10, [](int frame) {
        Bitmap picture({64, 32}, Color::BLACK);
        const Color top = frame < 10 ? Color::RED : frame < 25 ? Color::BLUE : Color::GREEN;
        picture.Paste(Bitmap({64, 16}, top), {0, 16});
        return picture;
    });
    AddResources({{"Long.mp4", video}});
    player.SetClip(Resources::Require<VideoClip>("Long"));
    player.Play();
    RunSeconds(0.5);
    EXPECT_GT(TopPixel().r, 240);
    RunSeconds(1.7);
    EXPECT_GT(TopPixel().b, 240);
    RunSeconds(0.8);
    EXPECT_GT(TopPixel().g, 240);
    EXPECT_LT(TopPixel().b, 16);
}

TEST_F(VideoPlayerTest, ADamagedClipGivesOneErrorThatNamesIt)
{
    EXPECT_FALSE(Resources::Load<VideoClip>("Cut"));
    EXPECT_EQ(console.Take("Cut.mp4"), 1);
}

} // namespace
} // namespace Engine
