#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Asks for the scenes that every screen needs. A job that needs one of them waits for it itself.
class LoadCommonScenesJob final : public Job
{
    DECLARE_TYPE(LoadCommonScenesJob, Job);

public:
    static void Describe(TypeBuilder<LoadCommonScenesJob>& type);

private:
    Task<> Run() override;
};

/// Brings the loading screen back after the intro, and has new objects join the context's scene.
class SetHubAsActiveSceneJob final : public Job
{
    DECLARE_TYPE(SetHubAsActiveSceneJob, Job);

public:
    static void Describe(TypeBuilder<SetHubAsActiveSceneJob>& type);

private:
    Task<> Run() override;
    void FinalizeData() override;
};

} // namespace Halberd
