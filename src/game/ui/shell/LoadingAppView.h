/*
 * Declares the view that owns the loading screen's widgets, the models it listens to and the
 * routines that animate it. Signals arrive in the On... handlers, and several of those are inline
 * here because they only switch the root on or off or pass on to HideForError. Longer work such as
 * fades, the flavor text cycle and the return to tap-to-play is declared as Task coroutines, and
 * Routine handles are kept beside the view's other state. Flags and indexes start from the
 * defaults given with the fields.
 */
#pragma once

#include "base/math/Color.h"
#include "base/tasks/Routine.h"
#include "game/data/application/JobSequenceProgress.h"
#include "game/data/battle/BattleStateType.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Vantor {
class LoadingSession;
class NetworkErrorEventArgs;
} // namespace Vantor

namespace Halberd {

class AlphaWarningWidget;
class ApplicationStateProxyService;
class AssetBundleModel;
class BattleModel;
class GameInitModel;
class HB_BaseButton;
class LoadingScreenModel;
class NetworkService;
class SceneModel;
class SimulateConnectionErrorModel;
class SocialModel;
class TesselStateModel;
class TutorialModel;
class UIModel;
// Declaring the name is enough, although OnNetworkError has its body in this header, because its
// reference parameter is unnamed and never read. A body that looks into the response needs the
// full type.
struct ResponseInfo;

/// The loading screen of the whole run. During the start-up it shows the progress, then it invites the tap that starts
/// the game, and after that it covers state changes, scene loads and the way into and out of a battle. It hides itself
/// whenever the network fails, so that the error shows.
class LoadingAppView final : public VantorComplientView
{
    DECLARE_TYPE(LoadingAppView, VantorComplientView);

public:
    static constexpr float FADE_OUT_TIME = 0.4f;
    static constexpr float FADE_IN_TIME = 0.5f;

    static void Describe(TypeBuilder<LoadingAppView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void BindTesselParts();
    void UnbindTesselParts();

    void DisplayRoot(bool display);
    void ShowAnimatedLoading(bool display);
    void CheckViewActivate(const StateController* state);
    void SetBattleBackground();
    void ShowFlavorText();
    Task<> CycleFlavorTexts();

    void OnProgressChanged(const JobSequenceProgress& progress);
    void OnLoadingSessionUpdated(const LoadingSession& session);
    void OnStateChanged(StateController* previous, StateController& next);
    void OnSceneLoadStarted(const std::string& sceneName);
    void OnSceneLoadCompleted(const std::string& sceneName);
    void TryBecomeTapToPlay();
    void TapToStart(int);
    void OnRestart();
    void OnSocialLoginStarted();
    void OnSocialLoginCompleted();
    void EnableTapWhileSigningIn(bool isEnabled);

    void DisplaySimpleLoading();
    void HideSimpleLoading();
    void StartFadeOut();
    // A Task can be suspended between steps, so fields and widgets may have changed by the time it
    // resumes. Code after a suspension point should not rely on what it read before it.
    Task<> FadeOut();
    Task<> FadeIn();
    void ForceHide();
    void OnBattleStateChange(BattleStateType state);
    void OnBattleDownloadStart(bool started);
    // This and the next handler work as a pair: the root goes away when a download is required and
    // returns when the download is launched. If the second signal never comes, this pair leaves
    // the screen hidden.
    void OnBundleDownloadRequired() { DisplayRoot(false); }
    void OnBundleDownloadLaunched() { DisplayRoot(true); }
    void OnNetworkError(const ResponseInfo&) { HideForError(); }
    void OnRouterError(NetworkErrorEventArgs&) { HideForError(); }
    // The kind is ignored, so even a simulated LOW_CONNECTION hides the root. Unlike the two real
    // error handlers above, the simulated ones call DisplayRoot directly and skip HideForError.
    void OnSimulatedConnectionError(NetworkConnectionErrorEnum) { DisplayRoot(false); }
    void OnSimulatedSoftError(CustomSoftErrorEnum) { DisplayRoot(false); }
    void HideForError();
    Task<> ComeBackToTapToPlay();
    bool IsWaitingForTap() const;

    static void SetOpaque(Image* image, float alpha);
    static void CrossFade(Image* image, float alpha, float seconds);

    Handle<SceneObject> _root;
    Handle<SceneObject> _progressBar;
    Handle<SceneObject> _loadingText;
    Handle<Text> _flavorText;
    Handle<RectTransform> _fixedCanvas;
    Handle<Image> _battleLoadingBackground;
    Handle<Image> _battleLoadingOverlay;
    Handle<Image> _tipBackground01;
    Handle<Image> _tipBackground02;
    Handle<Image> _loadingBackground;
    Handle<Text> _progressText;
    Handle<Text> _tipText;
    Handle<SceneObject> _tipBackground;
    Handle<HB_BaseButton> _tapToStart;
    Handle<Image> _loadImage;
    float _timeBetweenFlavorTexts = 4;
    Handle<SceneObject> _downloadingBarParent;
    Handle<Image> _downloadingImage;
    Handle<Text> _downloadingText;
    Handle<AlphaWarningWidget> _alphaWarningWidget;
    std::string _loadingAnimationPath;

    Handle<SceneModel> _sceneModel;
    Handle<TesselStateModel> _tesselStateModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<GameInitModel> _gameInitModel;
    Handle<AssetBundleModel> _assetBundleModel;
    Handle<NetworkErrorModel> _networkErrorModel;
    Handle<SimulateConnectionErrorModel> _simulateConnectionErrorModel;
    Handle<ApplicationStateProxyService> _stateProxy;
    Handle<NetworkService> _networkService;
    Handle<BattleModel> _battleModel;
    Handle<LoadingScreenModel> _loadingScreenModel;
    Handle<UIModel> _uiModel;
    Handle<SocialModel> _socialModel;

    Handle<SceneObject> _loadingAnimationObject;
    /// The colour of the progress fill, which turns green at tap-to-play.
    Color _progressColor = Color::WHITE;
    // Keeping the handles as fields lets later calls reach a routine after the method that started
    // it has returned.
    Handle<Routine> _fadeOutRoutine;
    Handle<Routine> _flavorRoutine;
    Handle<Routine> _comeBackRoutine;
    bool _hasPastFirstLoad = false;
    bool _hasTappedToStart = false;
    int _loadingTipsIndex = 0;
    int _loadingBackgroundsIndex = 0;
};

} // namespace Halberd
