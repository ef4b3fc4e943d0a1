#include "game/startup/jobs/FirstSessionJobs.h"

#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "framework/core/GameParts.h"
#include "framework/popups/ShowPopupAndWaitForClose.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/flow/states/StartupStates.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/presentation/sound/AudioConfigModel.h"
#include "game/presentation/sound/GameSoundEvents.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/startup/JobSequence.h"
#include "game/startup/jobs/AudioJobs.h"
#include "game/startup/jobs/DeviceJobs.h"
#include "game/startup/jobs/FrameworkJobs.h"
#include "game/startup/jobs/SceneJobs.h"
#include "game/tracking/ThirdPartyTrackingCommands.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "game/ui/video/VideoCommands.h"

namespace Halberd {

namespace {

constexpr char VIDEO_CLIP_PATH[] = "Video\\Vantor_IntroSequence";

void PlayVideo()
{
    // The start-up waits for the end of the video, of which a missing clip would never tell.
    if (!GameAccessor::Assets().Load<VideoClip>(VIDEO_CLIP_PATH)) {
        LiveLogger::LogError(fmt::format("Cannot load the intro video at path {}", VIDEO_CLIP_PATH));
        GameAccessor::GetModel<VideoPlayerModel>()->InvokeVideoEndPlaying(/*skipped=*/false);
        return;
    }
    GameAccessor::Dispatch(PlayVideoCommand{
        .videoClipAssetPath = VIDEO_CLIP_PATH,
        .audioPath = GameSoundEvents::INTRO_SEQUENCE,
        .subtitlePath = "Video\\Subtitles\\SRT_Intro\\Vantor_IntroSequence",
        .delayBeforeSkipVideo = VideoPlayerModel::DELAY_BEFORE_SKIP_VIDEO,
        .fadeOutTime = VideoPlayerModel::FADE_OUT_TIME,
    });
}

void PrepareToDraw()
{
    if (GraphicsDevice* device = FindGlobal<GraphicsDevice>()) {
        device->PrepareToDraw();
    }
}

/// The intro's libraries open on a thread of their own. They hold the program loader's lock for as long as they
/// open, and the graphics driver takes that lock as each of its functions is first called and as it compiles a shader.
/// The functions are looked up first, and the device's context taken on this thread, but a draw that compiles a shader
/// meanwhile waits for the libraries.
void PrepareIntroVideo()
{
    PrepareToDraw();
    Global<VideoDecoder>().PrepareInBackground();
}

} // namespace

void ShowGdprAndAttPopupJob::Describe(TypeBuilder<ShowGdprAndAttPopupJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob, LoadCommonScenesJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

ShowGdprAndAttPopupJob::ShowGdprAndAttPopupJob()
{
    // The consent popup's backdrop is the first thing drawn, and the device gets ready to draw beside the jobs before.
    if (ApplicationModel::IsFirstSession()) {
        PrepareToDraw();
    }
}

void ShowGdprAndAttPopupJob::PrepareData()
{
    if (!ApplicationModel::IsFirstSession()) {
        if (ShowIntroVideoJob::IsVideoDue()) {
            PrepareIntroVideo();
        }
        return;
    }
    _isGdprPopupClosed = false;
    const Handle<GDPRPopup> popup = GDPRPopup::Open();
    popup->closed.Add({this, &Self::OnGdprPopupClosed});
    popup->showStarted.Add({this, &Self::OnGdprPopupShown});
}

void ShowGdprAndAttPopupJob::OnGdprPopupShown(IPopup&)
{
    // The backdrop, the first thing drawn, has compiled its shaders by now: the libraries open while the player reads.
    if (ShowIntroVideoJob::IsVideoDue()) {
        PrepareIntroVideo();
    }
}

Task<> ShowGdprAndAttPopupJob::Run()
{
    if (ApplicationModel::IsFirstSession()) {
        co_await WaitUntil([this] { return _isGdprPopupClosed; });
    }
    if (Global<SharedSymbols>().IS_ON_IOS_DEVICE) {
        const Handle<TrackingModel> tracking = GetModel<TrackingModel>();
        tracking->isAttStatusConfirmed = false;
        Dispatch(ConfirmAttStatusCommand());
        co_await WaitUntil([&] { return tracking->isAttStatusConfirmed; });
    }
}

void ShowIntroVideoJob::Describe(TypeBuilder<ShowIntroVideoJob>& type)
{
    type.Mark(DependsOn::Of<InitDeviceParamsJob, InitSfxJob, ShowGdprAndAttPopupJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

bool ShowIntroVideoJob::IsVideoDue()
{
    // The QA tool has no intro state to play it in, nor a player to end it: its start-up would wait for ever.
    if (!GameAccessor::GetState<IntroVideoState>()) {
        return false;
    }
    return ApplicationModel::IsFirstSession() || VideoPlayerModel::IsForceIntroVideo();
}

ShowIntroVideoJob::ShowIntroVideoJob()
{
    GetModel<AssetBundleModel>()->bundleDownloadLaunched.Bind({this, &Self::OnBundleDownloadLaunched});
}

void ShowIntroVideoJob::PrepareData()
{
    GetTesselService<KPITrackingService>()->PauseMeasuring(TrackingHelper::LOADING_TIMES_LOADING_GAME);
    if (IsVideoDue()) {
        StateMachine().ChangeState<IntroVideoState>();
        // The video waits for the bundles' download to start and for its bank.
        PrepareIntroVideo();
    }
}

Task<> ShowIntroVideoJob::Run()
{
    if (!IsVideoDue()) {
        co_return;
    }
    co_await WaitUntil([this] { return _canPlayVideo; });

    // The bank may come after this job has gone, but not after the run.
    const BankLoadedCallback play{&Sequence(), [](const std::string&) { PlayVideo(); }};
    Dispatch(ActionOnSoundLoadedCommand{.bankName = AudioConfigModel::START_BANK, .action = play});
}

void ShowIntroVideoJob::FinalizeData()
{
    GetModel<AssetBundleModel>()->bundleDownloadLaunched.UnbindAll(this);
    GetTesselService<KPITrackingService>()->ContinueMeasuring(TrackingHelper::LOADING_TIMES_LOADING_GAME);
}

void CompleteFirstSessionJob::Describe(TypeBuilder<CompleteFirstSessionJob>& type)
{
    type.Mark(DependsOn::Of<ShowIntroVideoJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

CompleteFirstSessionJob::CompleteFirstSessionJob()
{
    GetModel<VideoPlayerModel>()->videoEndPlaying.Bind({this, &Self::IntroVideoEnded});
}

Task<> CompleteFirstSessionJob::Run()
{
    if (ShowIntroVideoJob::IsVideoDue()) {
        co_await WaitUntil([this] { return _hasVideoEnded; });
    }
}

void CompleteFirstSessionJob::FinalizeData()
{
    GetModel<VideoPlayerModel>()->videoEndPlaying.UnbindAll(this);
    ApplicationModel::CompleteFirstSession();
}

} // namespace Halberd
