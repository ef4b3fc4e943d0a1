#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Lets Tessel's code find the two core models that both frameworks use.
class InitVantorComplientStateModelsJob final : public Job
{
    DECLARE_TYPE(InitVantorComplientStateModelsJob, Job);

    void PrepareData() override;
};

/// Whatever needs Tessel's models or services comes after this one.
class WaitForTesselJob final : public Job
{
    DECLARE_TYPE(WaitForTesselJob, Job);

public:
    static void Describe(TypeBuilder<WaitForTesselJob>& type);

private:
    Task<> Run() override;
};

/// Gives the AI its catalogues, and the game's assets to read its files from.
class InitQuillonJob final : public Job
{
    DECLARE_TYPE(InitQuillonJob, Job);

    void PrepareData() override;
};

} // namespace Halberd
