#pragma once

#include "game/startup/Job.h"

namespace Halberd {

/// Opens the session of the online services with the game's identity and the attributes of its start, and has the
/// quit let the session's facade go. A failure to start only leaves the status Failed: the start-up goes on.
class InitQorvServicesJob final : public Job
{
    DECLARE_TYPE(InitQorvServicesJob, Job);

public:
    static void Describe(TypeBuilder<InitQorvServicesJob>& type);

    /// The version code of the installed package, or empty away from a device.
    static std::string GetBundleVersion();

    /// The attributes of the game's and the player's start, as JSON objects.
    static std::string BuildGameStartAttributes();
    static std::string BuildPlayerStartAttributes(const std::string& formattedPopulations);

private:
    void PrepareData() override;
    Task<> Run() override;
    void FinalizeData() override;

    std::string _gameStartAttributes;
    std::string _playerStartAttributes;
};

/// Starts the crash reporter once the online services have settled, under the player's analytics id and with
/// collection only under marketing consent. Where the online services do not start, it ends at once.
class InitCrashReporterJob final : public Job
{
    DECLARE_TYPE(InitCrashReporterJob, Job);

public:
    static void Describe(TypeBuilder<InitCrashReporterJob>& type);

private:
    Task<> Run() override;

    /// Goes on by itself after the job has ended.
    static Task<> SetupCrashReporter();
};

} // namespace Halberd
