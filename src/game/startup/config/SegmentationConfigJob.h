#pragma once

#include "game/startup/config/InitConfigJob.h"

namespace Halberd {

/// Loads the names of the player cohorts, which attribution reports.
class InitTrackingSegmentationSetupJob final : public InitConfigJob
{
    DECLARE_TYPE(InitTrackingSegmentationSetupJob, InitConfigJob);

public:
    static void Describe(TypeBuilder<InitTrackingSegmentationSetupJob>& type);

private:
    Task<> OnRun() override;
};

} // namespace Halberd
