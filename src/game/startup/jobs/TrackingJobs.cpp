/*
 * Dispatches the set-up of third-party tracking once the consent popup, the framework and the
 * request for the common scenes are behind it.
 */
#include "game/startup/jobs/TrackingJobs.h"

#include "game/app/setup/AvailableOn.h"
#include "game/startup/jobs/FirstSessionJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/SceneJobs.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"

namespace Halberd {

void InitThirdPartyTrackingJob::Describe(TypeBuilder<InitThirdPartyTrackingJob>& type)
{
    type.Mark(DependsOn::Of<ShowGdprAndAttPopupJob, WaitForTesselJob, LoadCommonScenesJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitThirdPartyTrackingJob::Run()
{
    Dispatch(InitThirdPartyTrackingCommand());
    // Makes Run a coroutine; the job ends without awaiting the command.
    co_return;
}

} // namespace Halberd
