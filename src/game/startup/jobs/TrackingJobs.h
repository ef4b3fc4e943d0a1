#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Has the tracking service finish the set-up of attribution, under the player's privacy settings.
class InitThirdPartyTrackingJob final : public Job
{
    DECLARE_TYPE(InitThirdPartyTrackingJob, Job);

public:
    static void Describe(TypeBuilder<InitThirdPartyTrackingJob>& type);

private:
    Task<> Run() override;
};

} // namespace Halberd
