/*
 * Gets the initial asset bundles in place before the game goes on. The cache is migrated first,
 * then the bundle system is initialised, outdated bundles are cleared with a notice to the player,
 * and the set is loaded. The load reports through callbacks that set members, and the coroutine
 * polls these until one is set; a failure becomes an exception. The sandbox has a substitute that
 * loads nothing.
 */
#include "game/startup/jobs/BundleJobs.h"

#include "base/tasks/Waits.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "framework/popups/ShowPopupAndWaitForClose.h"
#include "game/app/setup/AvailableOn.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/CacheMaintenance.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/requests/PackUrlRequests.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FirstSessionJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/ui/system/downloads/BundlesUpdatePopup.h"

namespace Halberd {

namespace {

// The obsolescence check and the load both use this set, so what the player is asked about belongs
// to what is then loaded.
Bundles::Names InitialBundles()
{
    return {AssetBundlesHelper::INITIAL_BUNDLES.begin(), AssetBundlesHelper::INITIAL_BUNDLES.end()};
}

} // namespace

void InitBundlesJob::Describe(TypeBuilder<InitBundlesJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob, ShowGdprAndAttPopupJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitBundlesJob::Run()
{
    // Takes the number that FinalizeData stored on an earlier launch. The migration runs before
    // Init, so the bundle system starts on a cache that has been dealt with.
    const VennicMigration migration(Global<Preferences>().GetInt(PrefHelper::SWITCHED_TO_VENNIC));
    co_await migration.TryMigrate();
    co_await Bundles::Instance().Init<GetVennicPackUrlRequestProvider>(Global<GameServerEndpoint>().platform,
                                                                       ApplicationModel::BundlesCategory());
    co_await GetUserPermissionForDownload();
    co_await LoadInitBundles();
}

void InitBundlesJob::FinalizeData()
{
    // Written at the end and not right after the migration, so a launch that is closed during the
    // download leaves the old number for the next one.
    Global<Preferences>().SetInt(PrefHelper::SWITCHED_TO_VENNIC, Bundles::GENERATION);
    GetModel<AssetBundleModel>()->SetState(Tessel::ModelState::READY);
}

Task<> InitBundlesJob::GetUserPermissionForDownload()
{
    const Bundles::ObsoleteBundles obsolete = Bundles::Instance().CheckBundlesObsolete(InitialBundles());
    // With nothing outdated the player is not asked, and the load follows directly.
    if (obsolete.names.empty()) {
        co_return;
    }
    // The names and the byte count were taken before this, so the count below still describes the
    // bundles that are cleared here.
    Bundles::Instance().ClearCachedBundles(obsolete.names);

    const Handle<AssetBundleModel> bundleModel = GetModel<AssetBundleModel>();
    bundleModel->obsoleteBundleByteCount = obsolete.bytes;
    bundleModel->NotifyBundleDownloadRequired();
    // Run gets to the load only after this popup has closed.
    co_await ShowPopupAndWaitForClose<BundlesUpdatePopup>(InfoPopupContext());
}

Task<> InitBundlesJob::LoadInitBundles()
{
    Bundles::Instance().Load(New<LoadMultiBundlesRequest>(MultiBundlesParameter{
        .assetBundleNames = InitialBundles(),
        .successCallback = {this, &Self::OnBundleDownloadDone},
        .failCallback = {this, &Self::OnBundleFailed},
    }));
    // A long download gets no touches, so the screen would otherwise go to sleep in the middle of
    // it.
    Global<Application>().SetScreenSleepTimeout(SleepTimeout::NEVER);
    GetModel<AssetBundleModel>()->NotifyBundleDownloadLaunched();

    co_await WaitUntil([this] { return _areAllBundleDownloaded || _failedBundleName; });
    // Put back before the failure check, because the throw below would otherwise leave the screen
    // always on.
    Global<Application>().SetScreenSleepTimeout(SleepTimeout::SYSTEM_SETTING);
    // A failure counts even when the success callback has come as well.
    if (_failedBundleName) {
        throw InvalidOperationError(fmt::format("The bundle {} could not be loaded", *_failedBundleName));
    }
}

void InitBundlesJob::OnBundleFailed(const BundleMetadata& bundle)
{
    // Keeps the first failure: if "a" fails and then "b", the exception names "a".
    if (!_failedBundleName) {
        _failedBundleName = bundle.name;
    }
}

void InitBundlesFakeJob::Describe(TypeBuilder<InitBundlesFakeJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob>());
    // This mask is the complement of the one on InitBundlesJob, so the two jobs are not available
    // in the same mode.
    type.Mark(AvailableOnAttribute{.targetMode = ModeMask::Sandbox});
}

void InitBundlesFakeJob::PrepareData()
{
    Bundles::Instance().ForceInit();
}

} // namespace Halberd
