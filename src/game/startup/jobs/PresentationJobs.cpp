/*
 * Starts localization and floating texts during start-up, each job dispatching a single command
 * from PrepareData and awaiting nothing afterwards.
 */
#include "game/startup/jobs/PresentationJobs.h"

#include "game/kit/toolkit/tooltips/InitFloatingTextServiceCommand.h"
#include "game/presentation/localization/LocalizationCommands.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/InitObbJob.h"

namespace Halberd {

void InitLocalizationJob::Describe(TypeBuilder<InitLocalizationJob>& type)
{
    type.Mark(DependsOn::Of<InitObbJob>());
}

void InitLocalizationJob::PrepareData()
{
    Dispatch(InitializeLocalizationCommand());
}

void InitFloatingTextServiceJob::Describe(TypeBuilder<InitFloatingTextServiceJob>& type)
{
    // Both jobs come after InitObbJob, but only this one also waits for WaitForTesselJob.
    type.Mark(DependsOn::Of<WaitForTesselJob, InitObbJob>());
}

void InitFloatingTextServiceJob::PrepareData()
{
    Dispatch(InitFloatingTextServiceCommand());
}

} // namespace Halberd
