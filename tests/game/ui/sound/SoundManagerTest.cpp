/*
 * Plays clips through a sound manager that sits beside an audio source on one object, then asks it
 * what is playing: anything, a clip number or a given clip. The clips are built in memory, so no
 * sound asset is needed.
 */
#include "game/ui/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// Half a second of silence.
Ref<AudioClip> Clip()
{
    // 4000 samples at 8000 a second last 0.5 s, so the RunSeconds(1) below outlasts a clip.
    return New<AudioClip>(std::vector<int16_t>(4000), 8000);
}

class SoundManagerTest : public GameTest
{
protected:
    SoundManagerTest()
    {
        SceneObject& object = SceneObject::Create("Sounds");
        object.AddComponent<AudioSource>();
        manager = &object.AddComponent<SoundManager>();
        manager->sounds = {Clip(), Clip()};
        manager->soundBtnGood = Clip();
        manager->soundBtnWrong = Clip();
    }

    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, AClipIsKnownAsPlayingUntilItEnds)
{
    manager->PlaySound(1);
    RunFrames();
    EXPECT_TRUE(manager->isPlaying());
    EXPECT_TRUE(manager->isPlaying(1));
    EXPECT_FALSE(manager->isPlaying(0));
    EXPECT_TRUE(manager->isPlaying(manager->sounds[1]));

    // The fail sound takes over from clip 1, which must no longer count as playing.
    manager->PlayFailSound();
    RunFrames();
    EXPECT_FALSE(manager->isPlaying(1));
    EXPECT_TRUE(manager->isPlaying(manager->soundBtnWrong));
    EXPECT_FALSE(manager->isPlaying(manager->soundBtnGood));

    RunSeconds(1);
    EXPECT_FALSE(manager->isPlaying());
    EXPECT_FALSE(manager->isPlaying(manager->soundBtnWrong));
}

TEST_F(SoundManagerTest, AMissingClipNumberWarnsAndPlaysNothing)
{
    // With two clips the valid numbers are 0 and 1, so 2 is the first one past the end.
    manager->PlaySound(2);
    manager->PlaySound(-1);
    RunFrames();
    EXPECT_EQ(console.Take("No sound has number : 2"), 1);
    EXPECT_EQ(console.Take("No sound has number : -1"), 1);
    EXPECT_FALSE(manager->isPlaying());
}

} // namespace
} // namespace Testing
