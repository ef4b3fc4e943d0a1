/*
 * Builds the play command for a chapter's outro. The configuration supplies the three paths, while
 * the skip delay and the fade remain the caller's choice.
 */
#include "game/ui/video/VideoCommands.h"

#include "game/data/campaigns/ChapterConfig.h"

namespace Halberd {

PlayVideoCommand PlayVideoCommand::OutroOf(const ChapterConfig& chapter, float delayBeforeSkipVideo, float fadeOutTime)
{
    return {
        .videoClipAssetPath = chapter.outroVideoPath,
        .audioPath = chapter.outroAudioPath,
        .subtitlePath = chapter.outroSubtitlePath,
        .delayBeforeSkipVideo = delayBeforeSkipVideo,
        .fadeOutTime = fadeOutTime,
    };
}

} // namespace Halberd
