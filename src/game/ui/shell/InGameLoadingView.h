#pragma once

#include "base/tasks/Routine.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vantor {
class LoadingSession;
} // namespace Vantor

namespace Halberd {

class ConstantsConfigModel;
class UIModel;

/// The small overlay over the game while it waits for the server or downloads bundles after the start-up. The server
/// indicator shows only after a short delay, so that quick answers show nothing; the download bar shows at once and
/// takes itself away when the download has finished.
class InGameLoadingView final : public VantorComplientView
{
    DECLARE_TYPE(InGameLoadingView, VantorComplientView);

public:
    static void Describe(TypeBuilder<InGameLoadingView>& type);

    /// Seconds before the server indicator shows, where the constants give none.
    static constexpr float _defaultInGameLoadingDelay = 0.5f;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void HandleServerSynchronizationFeedbackChanged(bool isDisplayed);
    void HandleGameDownloadingDisplayChanged(bool isDisplayed);
    Task<> ShowServerSynchronizationFeedbackLater();
    void OnLoadingSessionUpdated(const LoadingSession& session);
    void HideRootIfNothingIsWanted();

    Handle<SceneObject> _root;
    Handle<SceneObject> _serverSynchronizationFeedback;
    Handle<SceneObject> _downloadingBar;
    Handle<Image> _downloadingImage;
    Handle<Text> _downloadingText;

    Handle<UIModel> _uiModel;
    Handle<ConstantsConfigModel> _constantModel;
    /// In game time.
    float _delayBeforeDisplayingServerSyncFeedback = _defaultInGameLoadingDelay;
    Handle<Routine> _waitRoutine;
    bool _isServerSyncFeedbackRequested = false;
    bool _isBottomDownloadingBarRequested = false;
    bool _isListeningToLoadingSession = false;
};

} // namespace Halberd
