#pragma once

#include "framework/game/Service.h"
#include "game/data/application/JobSequenceProgress.h"

namespace Halberd {

class GameInitModel;
class Job;
class JobSequence;
class LoadingScreenModel;

/// Brings the game from its launch state to the hub: runs the start-up jobs, publishes their progress, and then waits
/// for the player's tap. When a job fails, the player is offered a restart.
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
    void OnJobFailed(const Job& job);
    void LaunchGame();

    Handle<GameInitModel> _initModel;
    Handle<LoadingScreenModel> _loadingScreenModel;
    Ref<JobSequence> _jobSequence;

    /// The progress at which assets were last unloaded.
    float _oldProgress = 0;

    /// A run tells the player of its first failed job only.
    bool _hasReportedFailure = false;
};

} // namespace Halberd
