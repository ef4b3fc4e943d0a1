#pragma once

#include "base/Namespaces.h"
#include "framework/data/StateModel.h"
#include "game/data/application/ApplicationModel.h"

namespace Engine {
class Component;
} // namespace Engine

namespace Halberd {

/// Announces the videos that open the game and close its chapters.
class IntroVideoModel final : public StateModel
{
    DECLARE_TYPE(IntroVideoModel, StateModel);

public:
    static bool NeedToPlayIntroVideo() { return ApplicationModel::IsFirstSession(); }

    void Reset() override {}

    Signal<> onIntroVideoCompleted;

    // Each with the video's index and the screens' VideoManager that plays it.
    Signal<int, Component*> introVideoPlaying;
    Signal<int, Component*> chapterVideoPlaying;
};

} // namespace Halberd
