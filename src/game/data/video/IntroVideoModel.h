#pragma once

#include "framework/data/StateModel.h"
#include "game/data/application/ApplicationModel.h"

namespace Halberd {

class VideoManager;

/// Announces the videos that open the game and close its chapters.
class IntroVideoModel final : public StateModel
{
    DECLARE_TYPE(IntroVideoModel, StateModel);

public:
    static bool NeedToPlayIntroVideo() { return ApplicationModel::IsFirstSession(); }

    void Reset() override {}

    Signal<> onIntroVideoCompleted;
    Signal<int, VideoManager*> introVideoPlaying;
    Signal<int, VideoManager*> chapterVideoPlaying;
};

} // namespace Halberd
