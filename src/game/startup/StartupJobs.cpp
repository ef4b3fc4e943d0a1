/*
 * Supplies the table of job types from which a JobSequence can be built. It holds types only: a
 * job object comes into being when JobSequence::Run creates it, and the job's marks decide what it
 * waits for. The order of the table settles nothing but ties, so a job that needs another's result
 * must name it in DependsOn, even when it stands below it here.
 */
#include "game/startup/StartupJobs.h"

#include "game/startup/config/BattleConfigJobs.h"
#include "game/startup/config/CampaignConfigJobs.h"
#include "game/startup/config/CommonConfigJobs.h"
#include "game/startup/config/FeatureConfigJobs.h"
#include "game/startup/config/InitPlayerJob.h"
#include "game/startup/config/LoginAnswerJobs.h"
#include "game/startup/config/SegmentationConfigJob.h"
#include "game/startup/config/SoldierConfigJobs.h"
#include "game/startup/config/TutorialJobs.h"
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

// Builds a new list at each call. Availability is not applied here: InitCampaignConfigJob is
// listed although its mark leaves out Sandbox. JobSequence does not look at that mark either and
// starts whatever it is given.
TypeList GetJobSequence()
{
    // Taking an entry out also removes the wait for it, without an error: if InitItemsConfigJob
    // were gone, InitLootTableConfigJob would start as soon as InitCampaignConfigJob is done. Each
    // entry has the same weight in the progress, so one job among 50 moves it by 0.02, however
    // long it takes.
    return {
        &TypeOf<InitVantorComplientStateModelsJob>(),
        &TypeOf<WaitForTesselJob>(),
        &TypeOf<InitEnvironmentSwitcherJob>(),
        &TypeOf<InitObbJob>(),
        &TypeOf<InitFloatingTextServiceJob>(),
        &TypeOf<InitLocalizationJob>(),
        &TypeOf<LoadCommonScenesJob>(),
        &TypeOf<ConnectNetworkJob>(),
        &TypeOf<CheckAndCompleteFTUEJob>(),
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
        &TypeOf<InitConstantsConfigJob>(),
        &TypeOf<InitCreditsConfigJob>(),
        &TypeOf<InitRenderSettingsJob>(),
        &TypeOf<InitItemsConfigJob>(),
        &TypeOf<InitSoldiersConfigJob>(),
        &TypeOf<InitSoldiersTrainingJob>(),
        &TypeOf<InitCampaignConfigJob>(),
        &TypeOf<InitOrdersConfigJob>(),
        &TypeOf<InitBattleConfigJob>(),
        &TypeOf<InitGridConfigJob>(),
        &TypeOf<InitBattleTechConfigJob>(),
        &TypeOf<InitLootTableConfigJob>(),
        &TypeOf<InitEventsConfigJob>(),
        &TypeOf<InitUnlockableConfigJob>(),
        &TypeOf<InitArenaConfigJob>(),
        &TypeOf<InitObjectivesConfigJob>(),
        &TypeOf<InitAnimatorInfoConfigJob>(),
        &TypeOf<InitDailyLoginConfigJob>(),
        &TypeOf<InitDateConfigJob>(),
        &TypeOf<InitNotificationsConfigJob>(),
        &TypeOf<InitGuildConfigJob>(),
        &TypeOf<InitQuillonJob>(),
        &TypeOf<InitArchetypeConfigJob>(),
        &TypeOf<InitMotdConfigJob>(),
        &TypeOf<InitPlayerJob>(),
        &TypeOf<InitStoreConfigJob>(),
        &TypeOf<RestoreLocalTutorialStateJob>(),
        &TypeOf<RestoreLocalTutorialStateModelsJob>(),
        &TypeOf<InitTutorialConfigJob>(),
    };
}

} // namespace Halberd
