#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Starts the sound system, with the banks that are built in.
class InitAudioJob final : public Job
{
    DECLARE_TYPE(InitAudioJob, Job);

public:
    static void Describe(TypeBuilder<InitAudioJob>& type);

private:
    Task<> Run() override;
};

/// Applies the player's volumes.
class InitSfxJob final : public Job
{
    DECLARE_TYPE(InitSfxJob, Job);

public:
    static void Describe(TypeBuilder<InitSfxJob>& type);

private:
    Task<> Run() override;
};

/// Waits for the main bank, which comes in a bundle.
class CompleteAudioJob final : public Job
{
    DECLARE_TYPE(CompleteAudioJob, Job);

    Task<> Run() override;
    void OnMainBankInit(const std::string& bankName);

    bool _isBankLoaded = false;
};

} // namespace Halberd
