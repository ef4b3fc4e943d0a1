#include "game/startup/StartupJobs.h"

#include "game/startup/config/SegmentationConfigJob.h"
#include "game/startup/jobs/AudioJobs.h"
#include "game/startup/jobs/BundleJobs.h"
#include "game/startup/jobs/ConnectNetworkJob.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FirstSessionJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/InitEnvironmentSwitcherJob.h"
#include "game/startup/jobs/InitObbJob.h"
#include "game/startup/jobs/OnlineServicesJobs.h"
#include "game/startup/jobs/PresentationJobs.h"
#include "game/startup/jobs/SceneJobs.h"
#include "game/startup/jobs/SocialJobs.h"
#include "game/startup/jobs/TrackingJobs.h"

namespace Halberd {

TypeList GetJobSequence()
{
    return {
        &TypeOf<InitVantorComplientStateModelsJob>(),
        &TypeOf<WaitForTesselJob>(),
        &TypeOf<InitEnvironmentSwitcherJob>(),
        &TypeOf<InitObbJob>(),
        &TypeOf<InitFloatingTextServiceJob>(),
        &TypeOf<InitLocalizationJob>(),
        &TypeOf<LoadCommonScenesJob>(),
        &TypeOf<ConnectNetworkJob>(),
        &TypeOf<InitDeviceParamsJob>(),
        &TypeOf<ForceDeviceParamsJob>(),
        &TypeOf<InitAudioJob>(),
        &TypeOf<InitSfxJob>(),
        &TypeOf<InitBundlesJob>(),
        &TypeOf<InitBundlesFakeJob>(),
        &TypeOf<ShowIntroVideoJob>(),
        &TypeOf<CompleteAudioJob>(),
        &TypeOf<CompleteFirstSessionJob>(),
        &TypeOf<SetHubAsActiveSceneJob>(),
        &TypeOf<ShowGdprAndAttPopupJob>(),
        &TypeOf<InitQorvServicesJob>(),
        &TypeOf<InitThirdPartyTrackingJob>(),
        &TypeOf<InitCrashReporterJob>(),
        &TypeOf<InitTrackingSegmentationSetupJob>(),
        &TypeOf<InitGooglePlayGamesJob>(),
        &TypeOf<InitGameCenterJob>(),
        &TypeOf<InitRenderSettingsJob>(),
        &TypeOf<InitQuillonJob>(),
    };
}

} // namespace Halberd
