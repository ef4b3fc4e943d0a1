#pragma once

#include "base/tasks/Routine.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
class VideoPlayer;
} // namespace Engine

namespace Halberd {

/// Shows the subtitles of a SubRip file, in step with a video.
class SubtitleDisplayer final : public Component
{
    DECLARE_TYPE(SubtitleDisplayer, Component);

public:
    static void Describe(TypeBuilder<SubtitleDisplayer>& type);

    /// Nothing means a video without subtitles.
    void Prepare(Ref<TextAsset> subtitle) { _subtitle = std::move(subtitle); }
    void Play(VideoPlayer& videoPlayer);

    /// Seconds; 0 stops at once.
    void Stop(float fadeOutDuration);

private:
    void OnCreate() override;
    Task<> Display(Handle<VideoPlayer> videoPlayer);
    Task<> FadeOut(float duration);
    void FinalizeStop();

    Ref<TextAsset> _subtitle;
    Handle<Text> _text;
};

} // namespace Halberd
