/*
 * Runs the full loading screen through the start-up, the tap that begins the game, later scene
 * loads, battles and restarts. Progress fills the bar until both hub scenes are loaded, and the
 * screen then waits for the tap. After it, requests, scene loads and battle states put up a cover
 * and fade it out. _hasPastFirstLoad and _hasTappedToStart tell these phases apart, and OnRestart
 * clears both. Listeners on parts of the context are bound anew by BindTesselParts, the others
 * once. The fades share one routine handle, so a new one stops the last.
 */
#include "game/ui/shell/LoadingAppView.h"

#include "base/math/Random.h"
#include "base/tasks/Waits.h"
#include "engine/assets/Resources.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/DeprecatedAssets.h"
#include "framework/core/Lifecycle.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/connection/SimulateConnectionErrorModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/UnloadResourcesCommand.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/net/client/NetworkService.h"
#include "game/net/router/Network.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/shell/DownloadingText.h"
#include "game/ui/system/loading/LoadingWidgets.h"

namespace Halberd {

namespace {

constexpr char ANIMATED_LOADING_EVENT[] = "EvAnimatedLoading";
constexpr char DISABLE_ANIMATED_LOADING_EVENT[] = "EvDisableAnimatedLoading";

/// The signals of the network service on which the screen steps aside for an error.
constexpr std::array NETWORK_ERROR_SIGNALS = {
    &NetworkService::networkError,   &NetworkService::connectionLost, &NetworkService::lowConnection,
    &NetworkService::connectionBack, &NetworkService::pullDenied,     &NetworkService::activityDenied,
    &NetworkService::customError,    &NetworkService::maintenance,    &NetworkService::softException,
};

void SendUIEvent(const char* eventName)
{
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName});
}

bool IsSceneLoaded(std::string_view sceneName)
{
    // A scene that is found may still be loading, so being there is not enough.
    const Scene* scene = Global<Scenes>().Find(sceneName);
    return scene && scene->IsLoaded();
}

} // namespace

void LoadingAppView::Describe(TypeBuilder<LoadingAppView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("progressBar", &Self::_progressBar).Required();
    type.Field("loadingText", &Self::_loadingText).Required();
    // The texts, canvas and widget without Required may be absent from a scene, so the code tests
    // each of them before use.
    type.Field("flavorText", &Self::_flavorText);
    type.Field("fixedCanvas", &Self::_fixedCanvas);
    type.Field("battleLoadingBackground", &Self::_battleLoadingBackground).Required();
    type.Field("battleLoadingOverlay", &Self::_battleLoadingOverlay).Required();
    type.Field("tipBackground01", &Self::_tipBackground01).Required();
    type.Field("tipBackground02", &Self::_tipBackground02).Required();
    type.Field("loadingBackground", &Self::_loadingBackground).Required();
    type.Field("progressText", &Self::_progressText);
    type.Field("tipText", &Self::_tipText).Required();
    type.Field("tipBackground", &Self::_tipBackground).Required();
    type.Field("tapToStart", &Self::_tapToStart).Required();
    type.Field("loadImage", &Self::_loadImage).Required();
    type.Field("timeBetweenFlavorTexts", &Self::_timeBetweenFlavorTexts);
    type.Field("downloadingBarParent", &Self::_downloadingBarParent).Required();
    type.Field("downloadingImage", &Self::_downloadingImage).Required();
    type.Field("downloadingText", &Self::_downloadingText).Required();
    type.Field("alphaWarningWidget", &Self::_alphaWarningWidget);
    type.Field("loadingAnimationPath", &Self::_loadingAnimationPath);
}

void LoadingAppView::OnCustomTesselReady()
{
    Bundles::Instance().State().AddUpdated({this, &Self::OnLoadingSessionUpdated});
    Lifecycle().onRestart.Add({this, &Self::OnRestart});

    _sceneModel = GetModel<SceneModel>();
    _sceneModel->sceneLoadStarted.Bind({this, &Self::OnSceneLoadStarted});
    _sceneModel->sceneLoadCompleted.Bind({this, &Self::OnSceneLoadCompleted});
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});

    _tutorialModel = GetModel<TutorialModel>();
    _gameInitModel = GetModel<GameInitModel>();
    _assetBundleModel = GetModel<AssetBundleModel>();
    _assetBundleModel->bundleDownloadRequired.Bind({this, &Self::OnBundleDownloadRequired});
    _assetBundleModel->bundleDownloadLaunched.Bind({this, &Self::OnBundleDownloadLaunched});
    Network::Instance().onError.Bind({this, &Self::OnRouterError});
    // The errors a tester makes up in the editor must show as well.
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        _networkErrorModel = GetModel<NetworkErrorModel>();
        _networkErrorModel->onSimulateNetworkConnectionError.Bind({this, &Self::OnSimulatedConnectionError});
        _networkErrorModel->onSimulateSoftError.Bind({this, &Self::OnSimulatedSoftError});
    }
    _socialModel = SocialStrategyPickHelper::GetSocialModel();
    _socialModel->loginStarted.Bind({this, &Self::OnSocialLoginStarted});
    _socialModel->loginCompleted.Bind({this, &Self::OnSocialLoginCompleted});

    // The screen outlives the context, which a soft restart makes anew.
    _tesselStateModel = GetModel<TesselStateModel>();
    _tesselStateModel->tesselReady.Bind({this, &Self::BindTesselParts});
    // The signal serves contexts made later, this call the one that exists now. It must come
    // before CheckViewActivate, which asks the battle model, and before DisplayRoot, which reports
    // to the UI model.
    BindTesselParts();

    if (_flavorText) {
        _flavorText->SetText("");
    }
    CheckViewActivate(StateMachine().CurrentState().Get());
    _gameInitModel->progress.Listen({this, &Self::OnProgressChanged});
    DisplayRoot(true);
}

void LoadingAppView::OnCustomDestroy()
{
    UnbindTesselParts();
    // An empty model here means that OnCustomTesselReady never ran, so none of the listeners in
    // this block were added.
    if (_gameInitModel) {
        _gameInitModel->progress.Remove({this, &Self::OnProgressChanged});
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnLoadingSessionUpdated});
        Lifecycle().onRestart.Remove({this, &Self::OnRestart});
        StateMachine().onStateChanged.Remove({this, &Self::OnStateChanged});
        Network::Instance().onError.Unbind({this, &Self::OnRouterError});
    }
    if (_tesselStateModel) {
        _tesselStateModel->tesselReady.Unbind({this, &Self::BindTesselParts});
    }
    if (_sceneModel) {
        _sceneModel->sceneLoadStarted.UnbindAll(this);
        _sceneModel->sceneLoadCompleted.UnbindAll(this);
    }
    if (_assetBundleModel) {
        _assetBundleModel->bundleDownloadRequired.UnbindAll(this);
        _assetBundleModel->bundleDownloadLaunched.UnbindAll(this);
    }
    if (_networkErrorModel) {
        _networkErrorModel->onSimulateNetworkConnectionError.UnbindAll(this);
        _networkErrorModel->onSimulateSoftError.UnbindAll(this);
    }
    if (_socialModel) {
        _socialModel->loginStarted.UnbindAll(this);
        _socialModel->loginCompleted.UnbindAll(this);
    }
    StopRoutine(_flavorRoutine);
    if (_tapToStart) {
        _tapToStart->onClick.Clear();
    }
}

void LoadingAppView::BindTesselParts()
{
    // Lets go of the old context's parts before the handles below are overwritten with the new
    // ones; afterwards the old parts could no longer be reached.
    UnbindTesselParts();

    _stateProxy = GetTesselService<ApplicationStateProxyService>();
    _stateProxy->requestStarted.Bind({this, &Self::DisplaySimpleLoading});
    _stateProxy->requestEnded.Bind({this, &Self::HideSimpleLoading});

    _battleModel = GetTesselModel<BattleModel>(&Owner());
    _battleModel->battleStateChanged.Bind({this, &Self::OnBattleStateChange});
    // A download before a battle is followed only where bundles are in use.
    if (Bundles::Instance().Enabled()) {
        _battleModel->battleDownloadStart.Bind({this, &Self::OnBattleDownloadStart});
    }

    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(&Owner());
    _uiModel = GetTesselModel<UIModel>(&Owner());

    _networkService = GetTesselService<NetworkService>();
    // One handler serves all the signals in the list. UnbindTesselParts walks the same list, so a
    // signal added there is bound and unbound without further changes.
    for (const auto signal : NETWORK_ERROR_SIGNALS) {
        ((*_networkService).*signal).Bind({this, &Self::OnNetworkError});
    }
    if (Global<SharedSymbols>().IS_RESTART_ENABLED) {
        _simulateConnectionErrorModel = GetTesselModel<SimulateConnectionErrorModel>(&Owner());
        _simulateConnectionErrorModel->onSimulateNetworkError.Bind({this, &Self::OnSimulatedConnectionError});
    }
}

void LoadingAppView::UnbindTesselParts()
{
    // On the first call, from BindTesselParts at the start, the handles are still empty, hence the
    // test of each one.
    if (_stateProxy) {
        _stateProxy->requestStarted.UnbindAll(this);
        _stateProxy->requestEnded.UnbindAll(this);
    }
    if (_battleModel) {
        _battleModel->battleStateChanged.UnbindAll(this);
        _battleModel->battleDownloadStart.UnbindAll(this);
    }
    if (_networkService) {
        for (const auto signal : NETWORK_ERROR_SIGNALS) {
            ((*_networkService).*signal).UnbindAll(this);
        }
    }
    if (_simulateConnectionErrorModel) {
        _simulateConnectionErrorModel->onSimulateNetworkError.UnbindAll(this);
    }
}

// The one place that switches the root, so the UI model is told at every call. The loading
// animation goes along only until the game is initialized; after that the root changes alone. The
// alpha warning depends on the build and not on `display`.
void LoadingAppView::DisplayRoot(bool display)
{
    _root->SetActive(display);
    if (_uiModel) {
        _uiModel->loadingAppViewDisplayChanged.Execute(display);
    }
    if (!_gameInitModel || !_gameInitModel->IsInitialized()) {
        ShowAnimatedLoading(display);
    }
    if (_alphaWarningWidget) {
        _alphaWarningWidget->SetActive(Global<SharedSymbols>().IS_ALPHA_APP);
    }
}

void LoadingAppView::ShowAnimatedLoading(bool display)
{
    if (!display) {
        SendUIEvent(DISABLE_ANIMATED_LOADING_EVENT);
        return;
    }
    // Created only if there is none yet. Without a path, a canvas or a loadable template the
    // object is left out, but the event below is still sent.
    if (!_loadingAnimationObject && !_loadingAnimationPath.empty() && _fixedCanvas) {
        if (const Ref<Template> animation = Resources::Load<Template>(_loadingAnimationPath)) {
            _loadingAnimationObject = &Instantiate(*animation, &_fixedCanvas->Owner());
        }
    }
    SendUIEvent(ANIMATED_LOADING_EVENT);
}

// Only two cases change the look: connecting to the network, which clears the background and
// starts the flavor texts, and a battle that is not in manual setup, which gets its own pictures
// and a tip. Every other state leaves the screen as it is.
void LoadingAppView::CheckViewActivate(const StateController* state)
{
    if (state && state->Is<NetworkConnectionState>()) {
        SetOpaque(_loadingBackground.Get(), 0);
        SendUIEvent(ANIMATED_LOADING_EVENT);
        // The colour is made clear as well as the fade alpha above. Whoever shows the background
        // again has to set both, as DisplaySimpleLoading and OnRestart do.
        _loadingBackground->SetColor(Color::BLACK.WithAlpha(0));
        _loadingText->SetActive(false);
        _tipBackground->SetActive(false);
        // Coming back to this state would otherwise leave two routines changing the same text.
        StopRoutine(_flavorRoutine);
        _flavorRoutine = StartRoutine(CycleFlavorTexts());
        return;
    }
    // Manual setup is left out because OnBattleStateChange hides the whole screen for it.
    if (state && state->Is<BattleState>() && _battleModel->BattleState() != BattleStateType::MANUAL_SETUP) {
        DisplayRoot(true);
        _loadingText->SetActive(true);
        _tipBackground->SetActive(true);
        for (Image* image : {_battleLoadingBackground.Get(), _battleLoadingOverlay.Get()}) {
            image->Owner().SetActive(true);
            SetOpaque(image, 1);
        }
        SetOpaque(_tipBackground01.Get(), 1);
        SetOpaque(_tipBackground02.Get(), 1);
        SetBattleBackground();
    }
}

void LoadingAppView::SetBattleBackground()
{
    const std::vector<std::string>& backgrounds = _loadingScreenModel->backgroundPaths;
    const std::vector<std::string>& tips = _loadingScreenModel->tipsLocKeys;
    // The screen outlives a restart, which may read shorter lists.
    if (!backgrounds.empty()) {
        // Wrapped before use as well as after: an index of 5 with a list now 3 long becomes 2,
        // shows the last picture, and moves on to 0.
        _loadingBackgroundsIndex %= static_cast<int>(backgrounds.size());
        const std::string& path = backgrounds[_loadingBackgroundsIndex];
        _battleLoadingBackground->SetSprite(
            AssetsLoader().Load<Sprite>(AssetBundlesHelper::LOADING_SCREENS_UI_ASSETS, path));
        _loadingBackgroundsIndex = (_loadingBackgroundsIndex + 1) % static_cast<int>(backgrounds.size());
    }
    if (!tips.empty()) {
        // Tips have a counter of their own, so they are not tied to the pictures: with 2 pictures
        // and 3 tips, the same pair comes back after 6 calls.
        _loadingTipsIndex %= static_cast<int>(tips.size());
        _tipText->SetText(Localization::GetReadable(tips[_loadingTipsIndex], /*toUpper=*/true));
        _loadingTipsIndex = (_loadingTipsIndex + 1) % static_cast<int>(tips.size());
    }
}

void LoadingAppView::ShowFlavorText()
{
    if (!_flavorText) {
        return;
    }
    const std::vector<LocalizationKey> keys = LoadingScreenModel::FlavorTexts();
    const int index = Global<Random>().Range(0, static_cast<int>(keys.size()));
    // The pick does not look at the one before, so the same text can come twice in a row.
    _flavorText->SetText(keys[index].Get() + "...");
}

Task<> LoadingAppView::CycleFlavorTexts()
{
    // Has no end of its own. The routine must be stopped from outside, as is done when the tap is
    // awaited, when the cycle starts again and when the view is destroyed.
    while (true) {
        ShowFlavorText();
        co_await WaitSeconds(_timeBetweenFlavorTexts);
    }
}

void LoadingAppView::OnProgressChanged(const JobSequenceProgress& progress)
{
    // Filled before the text is tested, so a scene without a progress text loses only the number
    // and not the bar.
    _loadImage->SetFillAmount(progress.progress);
    if (!_progressText) {
        LiveLogger::LogWarning("Cannot set loading bar progress text due to null text component.");
        return;
    }

    // The nearest whole number, a half going to the even one.
    _progressText->SetText(StringFormatHelper::ToStatFormat(progress.progress, /*isPercentage=*/true));
}

void LoadingAppView::OnLoadingSessionUpdated(const LoadingSession& session)
{
    if (session.HasSuccessfullyFinished()) {
        _downloadingBarParent->SetActive(false);
        return;
    }
    const DownloadingProgressCalculator& progress = session.Progress();
    // This only ever turns the bar on: once shown, it stays through updates with a target of 0
    // files, until a session succeeds.
    if (progress.TargetFilesCount() > 0) {
        _downloadingBarParent->SetActive(true);
    }
    if (!_downloadingBarParent->IsActiveSelf()) {
        return;
    }

    _downloadingText->SetText(DownloadingText(progress));
    _downloadingImage->SetFillAmount(progress.NormalizedValue());
}

void LoadingAppView::OnStateChanged(StateController*, StateController& next)
{
    CheckViewActivate(&next);
}

void LoadingAppView::OnSceneLoadStarted(const std::string&)
{
    // During the start-up the screen is already up with its progress bar, and the black cover
    // would hide the background, so scene loads are left alone until then.
    if (_hasPastFirstLoad) {
        DisplaySimpleLoading();
    }
}

void LoadingAppView::OnSceneLoadCompleted(const std::string&)
{
    if (!_hasPastFirstLoad) {
        TryBecomeTapToPlay();
        return;
    }
    // The cover stays while another scene is still counted as loading, and in a battle, where the
    // battle's own states start the fade.
    if (!StateMachine().IsCurrentState<BattleState>() && _sceneModel->loadingSceneCount == 0) {
        StartFadeOut();
    }
}

// Tried after each completed scene until the 2D and the 3D hub scenes are both loaded, in
// whichever order they arrive. Only then does the progress bar give way to the button. From that
// moment _hasPastFirstLoad sends scene loads down the other path, with cover and fade.
void LoadingAppView::TryBecomeTapToPlay()
{
    if (!IsSceneLoaded(SceneHelper::HUB_SCREEN_2D_SCENE_NAME)) {
        return;
    }
    _hasPastFirstLoad = IsSceneLoaded(SceneHelper::HUB_SCREEN_3D_SCENE_NAME);
    if (!_hasPastFirstLoad) {
        return;
    }
    // Removing first keeps one tap from running the callback twice.
    _tapToStart->onClick.Remove({this, &Self::TapToStart});
    _tapToStart->onClick.Add({this, &Self::TapToStart});
    _progressBar->SetActive(false);
    if (_progressText) {
        _progressText->Owner().SetActive(false);
    }
    if (_flavorText) {
        _flavorText->Owner().SetActive(false);
    }
    StopRoutine(_flavorRoutine);
    // Kept so that OnRestart can undo the green.
    _progressColor = _loadImage->GetColor();
    _loadImage->SetColor(Color::GREEN);
    _tapToStart->Owner().SetActive(true);

    // A connection error on the way here hid the screen, and the tap is the only way on.
    DisplayRoot(true);
    // Sent last, when the button is bound and the screen is visible, so a listener finds it ready
    // for the tap.
    _loadingScreenModel->FireOnToPlayReady();
}

void LoadingAppView::TapToStart(int)
{
    // A restart takes the context down while the screen is still there, and the tap belongs to the run that ends.
    if (!_loadingScreenModel) {
        return;
    }
    // Allows HideSimpleLoading to fade the screen from now on. Before the tap, a request that
    // ended would have taken the button away with it.
    _hasTappedToStart = true;
    _tapToStart->onClick.Remove({this, &Self::TapToStart});
    _tapToStart->Owner().SetActive(false);
    _loadingScreenModel->FireTappedToPlay();
    // The root goes off only to come back in the next call. In between, the UI model hears that
    // the tap screen has gone, and the cover then returns in black with the loading text.
    DisplayRoot(false);
    DisplaySimpleLoading();
    if (_loadingAnimationObject) {
        _loadingAnimationObject->Destroy();
    }
    Dispatch(UnloadResourcesCommand());
}

void LoadingAppView::HideForError()
{
    DisplayRoot(false);
    // Only the tap screen needs to be brought back by a routine of its own; in the other phases
    // the screen is shown again by whatever loads next.
    if (IsWaitingForTap()) {
        // A second error starts the wait over, so that two routines never compete to show the
        // screen.
        StopRoutine(_comeBackRoutine);
        _comeBackRoutine = StartRoutine(ComeBackToTapToPlay());
    }
}

/// An error on the tap-to-play screen hides it for its popup, if it has one; once no popup is left, the tap is the
/// only way on, and a hidden screen would leave the player on a black one.
Task<> LoadingAppView::ComeBackToTapToPlay()
{
    // Leaves a popup one frame to open; without it the next wait could find none and end too
    // early.
    co_await NextFrame();
    co_await WaitUntil([] { return !Popup().IsShowingPopup(); });

    // A popup that asks for a restart dispatches it as it closes, and the command runs a frame later.
    co_await NextFrame();
    co_await NextFrame();
    // Asked again because things may have moved on during the waits. If a restart has begun, the
    // answer is no, and OnRestart takes care of the screen.
    if (IsWaitingForTap()) {
        DisplayRoot(true);
    }
}

/// Not while a restart takes the session down: the screen's button still belongs to the run that ends.
bool LoadingAppView::IsWaitingForTap() const
{
    return _hasPastFirstLoad && !_hasTappedToStart && StateMachine().IsCurrentState<TapToPlayState>() &&
           !GetModel<LifetimeModel>()->isRestarting;
}

void LoadingAppView::OnRestart()
{
    // A fade that began before the restart would hide the screen in the middle of the new start-up.
    StopRoutine(_fadeOutRoutine);
    _hasTappedToStart = false;
    DisplayRoot(true);
    // Undoes the clear background of the network connection state, in fade alpha and in colour.
    SetOpaque(_loadingBackground.Get(), 1);
    _loadingBackground->SetColor(Color::WHITE);

    // The start-up runs again, and ends in tap-to-play again.
    _hasPastFirstLoad = false;
    // The callback goes with the run that ends; TryBecomeTapToPlay adds it again once the hub
    // scenes are back.
    _tapToStart->onClick.Remove({this, &Self::TapToStart});
    _tapToStart->Owner().SetActive(false);
    _progressBar->SetActive(true);
    if (_progressText) {
        _progressText->Owner().SetActive(true);
    }
    if (_flavorText) {
        _flavorText->Owner().SetActive(true);
    }
    _loadImage->SetColor(_progressColor);
    _loadImage->SetFillAmount(0);
}

void LoadingAppView::OnSocialLoginStarted()
{
    EnableTapWhileSigningIn(false);
}

void LoadingAppView::OnSocialLoginCompleted()
{
    EnableTapWhileSigningIn(true);
}

/// The sign-in may ask the player something on the tap-to-play screen, and the game must not go on meanwhile.
void LoadingAppView::EnableTapWhileSigningIn(bool isEnabled)
{
    // A sign-in during any other state leaves both the button and the back key alone.
    if (!StateMachine().IsCurrentState<TapToPlayState>()) {
        return;
    }
    if (_uiModel) {
        _uiModel->isUIAllowingBackButton = isEnabled;
    }
    _tapToStart->SetEnabled(isEnabled);
}

void LoadingAppView::DisplaySimpleLoading()
{
    // A fade still running would end by hiding the root that is shown here, so it is stopped
    // first.
    StopRoutine(_fadeOutRoutine);
    DisplayRoot(true);
    SetOpaque(_loadingBackground.Get(), 1);
    _loadingText->SetActive(true);
    _loadingBackground->SetColor(Color::BLACK);
}

void LoadingAppView::HideSimpleLoading()
{
    // A request can end while scenes are still loading. The cover then stays, and
    // OnSceneLoadCompleted starts the fade when the count has reached 0.
    if (_hasTappedToStart && _sceneModel->loadingSceneCount == 0) {
        StartFadeOut();
    }
}

void LoadingAppView::StartFadeOut()
{
    // FadeIn is kept in the same handle, so this also stops a cover that is still coming up or
    // being held after a battle.
    StopRoutine(_fadeOutRoutine);
    _fadeOutRoutine = StartRoutine(FadeOut());
}

Task<> LoadingAppView::FadeOut()
{
    _loadingText->SetActive(false);
    _tipBackground->SetActive(false);
    for (Image* image : {_loadingBackground.Get(), _battleLoadingBackground.Get(), _battleLoadingOverlay.Get(),
                         _tipBackground01.Get(), _tipBackground02.Get()}) {
        CrossFade(image, 0, FADE_OUT_TIME);
    }
    // Sent as the fade begins, not when it ends, so listeners can act while the cover is still
    // going.
    _uiModel->loadingFadeOutStarted.Execute();
    co_await WaitSeconds(FADE_OUT_TIME);
    // The root must stay on for the whole fade time, or the images would vanish at once instead of
    // fading.
    DisplayRoot(false);
    // Only entering a battle turns these two images on again, so a plain cover shown later comes
    // without the battle's picture.
    _battleLoadingBackground->Owner().SetActive(false);
    _battleLoadingOverlay->Owner().SetActive(false);
}

// Brings up the cover after a battle: it waits for the tutorial to end, fades the background in,
// and holds it until the battle state has been left. It ends by hiding the root.
Task<> LoadingAppView::FadeIn()
{
    co_await EndOfFrame();
    while (_tutorialModel->CurrentTutorial()) {
        co_await EndOfFrame();
    }
    // Started after the tutorial wait, so the time a player spends in a tutorial is not part of
    // the measurement.
    GetTesselService<KPITrackingService>()->StartMeasuring(TrackingHelper::LOADING_TIMES_VICTORY_SCREEN);
    DisplayRoot(true);
    _loadingText->SetActive(false);
    _loadingBackground->Owner().SetActive(true);
    // Begins from fully clear, whatever the last cover left behind; otherwise a background still
    // at 1 would jump in without a fade.
    SetOpaque(_loadingBackground.Get(), 0);
    CrossFade(_loadingBackground.Get(), 1, FADE_IN_TIME);
    co_await WaitSeconds(FADE_IN_TIME);
    // Hiding the screen right after the fade would uncover a battle that is still the current
    // state, so the cover is held frame by frame.
    while (StateMachine().IsCurrentState<BattleState>()) {
        co_await EndOfFrame();
    }
    DisplayRoot(false);
}

// Reaches at once the end that FadeOut reaches over time. The fade alphas are set to 0 as well, so
// whatever shows one of these images later has to raise its alpha again, as CheckViewActivate does
// for a battle.
void LoadingAppView::ForceHide()
{
    _loadingText->SetActive(false);
    _tipBackground->SetActive(false);
    if (_loadingAnimationObject) {
        _loadingAnimationObject->SetActive(false);
    }
    SetOpaque(_loadingBackground.Get(), 0);
    SetOpaque(_battleLoadingBackground.Get(), 0);
    DisplayRoot(false);
    _battleLoadingBackground->Owner().SetActive(false);
    _battleLoadingOverlay->Owner().SetActive(false);
    SetOpaque(_battleLoadingOverlay.Get(), 0);
    SetOpaque(_tipBackground01.Get(), 0);
    SetOpaque(_tipBackground02.Get(), 0);
}

// A running battle and a cinematic uncover the battle, the clean-up brings the cover back, and
// manual setup hides the screen without a fade. Other states change nothing.
void LoadingAppView::OnBattleStateChange(BattleStateType state)
{
    switch (state) {
    case BattleStateType::BATTLE_RUNNING:
    case BattleStateType::CINEMATIC:
        StartFadeOut();
        break;
    case BattleStateType::CLEAN:
        // Stops a fade-out that has not finished, which would hide the root in the middle of the
        // new cover.
        StopRoutine(_fadeOutRoutine);
        _fadeOutRoutine = StartRoutine(FadeIn());
        break;
    case BattleStateType::MANUAL_SETUP:
        ForceHide();
        break;
    default:
        break;
    }
}

void LoadingAppView::OnBattleDownloadStart(bool started)
{
    if (started) {
        DisplaySimpleLoading();
    } else {
        StartFadeOut();
    }
}

void LoadingAppView::SetOpaque(Image* image, float alpha)
{
    // A duration of 0 applies the alpha at once. Callers pass 0 as well as 1, so this hides an
    // image as often as it shows one.
    image->CrossFadeAlpha(alpha, 0);
}

void LoadingAppView::CrossFade(Image* image, float alpha, float seconds)
{
    image->CrossFadeAlpha(alpha, seconds);
}

} // namespace Halberd
