#pragma once

#include "game/data/application/EnvironmentSwitcherConfig.h"
#include "game/startup/Job.h"

namespace Halberd {

/// Settles which servers the game talks to: those that the environment switcher names, or else those of the
/// environment file. Fails when that file has been tampered with.
class InitEnvironmentSwitcherJob final : public Job
{
    DECLARE_TYPE(InitEnvironmentSwitcherJob, Job);

public:
    static void Describe(TypeBuilder<InitEnvironmentSwitcherJob>& type);

private:
    Task<> Run() override;
    void FinalizeData() override;

    EnvironmentSwitcherConfig _config;
};

} // namespace Halberd
