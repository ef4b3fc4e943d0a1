#pragma once

#include "framework/core/Service.h"
#include "game/startup/JobSequenceProgress.h"

namespace Halberd {

class GameInitModel;
class LoadingScreenModel;

/// Brings the game from its launch state to the hub: runs the start-up jobs, publishes their progress, and then waits
/// for the player's tap.
class GameInitService final : public Service
{
    DECLARE_TYPE(GameInitService, Service);

public:
    GameInitService();
    ~GameInitService() override;

private:
    void OnReset() override;

    void RunGameInit();
    void OnProgressChanged(const JobSequenceProgress& report);
    void OnInitFinished();
    void LaunchGame();

    Handle<GameInitModel> _initModel;
    Handle<LoadingScreenModel> _loadingScreenModel;
    Ref<JobSequence> _jobSequence;

    /// The progress at which assets were last unloaded.
    float _oldProgress = 0;
};

} // namespace Halberd
