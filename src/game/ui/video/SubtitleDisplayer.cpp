/*
 * Puts subtitle blocks on a text, chosen by the video's own clock. Prepare hands over the file,
 * Play starts the Display routine, which asks the parser once a frame, and Stop hides the text at
 * once or after a fade. FinalizeStop ends both routines together.
 */
#include "game/ui/video/SubtitleDisplayer.h"

#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/ui/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/helpers/parsing/SRTParser.h"

namespace Halberd {

void SubtitleDisplayer::Describe(TypeBuilder<SubtitleDisplayer>& type)
{
    type.Field("subtitle", &SubtitleDisplayer::_subtitle);
    type.Field("text", &SubtitleDisplayer::_text).Required();
}

void SubtitleDisplayer::OnCreate()
{
    _text->SetText("");
    _text->Owner().SetActive(false);
}

void SubtitleDisplayer::Play(VideoPlayer& videoPlayer)
{
    // Also ends the fade of a skipped video, whose alpha would otherwise stay at 0.
    FinalizeStop();
    _text->CrossFadeAlpha(1, 0);
    if (_subtitle) {
        StartRoutine(Display(&videoPlayer));
    }
}

void SubtitleDisplayer::Stop(float fadeOutDuration)
{
    if (fadeOutDuration > 0) {
        // Display goes on during the fade, so the lines keep changing until FinalizeStop ends it.
        StartRoutine(FadeOut(fadeOutDuration));
    } else {
        FinalizeStop();
    }
}

Task<> SubtitleDisplayer::Display(Handle<VideoPlayer> videoPlayer)
{
    SRTParser parser(_subtitle.Get());
    _text->Owner().SetActive(true);
    _text->CrossFadeAlpha(1, 0);
    while (const SubtitleBlock* block = parser.GetForTime(static_cast<float>(videoPlayer->ClipTime()))) {
        // The text is set just when the block changes, not on every frame that shows it.
        if (block->text != _text->GetText()) {
            _text->SetText(block->text);
        }
        co_await NextFrame();
    }
    _text->Owner().SetActive(false);
}

Task<> SubtitleDisplayer::FadeOut(float duration)
{
    _text->CrossFadeAlpha(0, duration);
    co_await WaitSeconds(duration);
    FinalizeStop();
}

void SubtitleDisplayer::FinalizeStop()
{
    _text->Owner().SetActive(false);
    StopAllRoutines();
}

} // namespace Halberd
