#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/localization/LocalizationKey.h"

namespace Halberd {

/// What the loading screen shows, and its invitation to tap and play.
class LoadingScreenModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(LoadingScreenModel, Object);

public:
    /// The lines that take turns beside the progress bar.
    static std::vector<LocalizationKey> FlavorTexts();

    void FireOnToPlayReady() { onTapToPlayReady.Execute(); }
    void FireTappedToPlay() { onTapToPlay.Execute(); }

    void Reset() override {}
    void Destroy() override { onTapToPlay.Dispose(); }

    std::vector<std::string> tipsLocKeys;
    std::vector<std::string> backgroundPaths;

    Signal<> onTapToPlayReady;
    Signal<> onTapToPlay;
};

} // namespace Halberd
