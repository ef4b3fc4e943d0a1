#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

class ChapterConfig;
class VideoManager;

/// Plays a video over the whole screen. VideoPlayerModel tells when it starts and ends; a missing clip does neither.
struct PlayVideoCommand : Command
{
    static PlayVideoCommand OutroOf(const ChapterConfig& chapter, float delayBeforeSkipVideo, float fadeOutTime);

    std::string videoClipAssetPath;

    /// The soundtrack's event, without "event:/".
    std::string audioPath;

    /// Without the culture's suffix. Empty for none.
    std::string subtitlePath;

    /// Seconds.
    float delayBeforeSkipVideo = 0;
    float fadeOutTime = 0;
};

struct RegisterVideoManagerCommand : Command
{
    Handle<VideoManager> videoManager;
};

struct SkipVideoCommand : Command
{
};

} // namespace Halberd
