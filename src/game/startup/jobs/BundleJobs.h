#pragma once

#include "game/startup/Job.h"

namespace Vantor {
class BundleMetadata;
} // namespace Vantor

namespace Halberd {

/// Loads the bundles that the game cannot start without, after asking the player if some must be downloaded.
class InitBundlesJob final : public Job
{
    DECLARE_TYPE(InitBundlesJob, Job);

public:
    static void Describe(TypeBuilder<InitBundlesJob>& type);

private:
    Task<> Run() override;
    void FinalizeData() override;

    Task<> GetUserPermissionForDownload();
    Task<> LoadInitBundles();
    void OnBundleDownloadDone() { _areAllBundleDownloaded = true; }
    void OnBundleFailed(const BundleMetadata& bundle);

    bool _areAllBundleDownloaded = false;
    std::optional<std::string> _failedBundleName;
};

/// Takes its place in the sandbox, whose content is all built in.
class InitBundlesFakeJob final : public Job
{
    DECLARE_TYPE(InitBundlesFakeJob, Job);

public:
    static void Describe(TypeBuilder<InitBundlesFakeJob>& type);

private:
    void PrepareData() override;
};

} // namespace Halberd
