/*
 * Drives a small overlay with two parts, a server indicator and a download bar, under one shared
 * root. Two signals of the UI model switch the parts; each part has a request flag, and the root
 * is hidden only when both flags are off. The indicator sits out its delay in a routine, while the
 * bar shows at once and then follows the loading session. When the session succeeds, the view asks
 * the UI model to end the display, which leads back to its own handler and stops the listening.
 */
#include "game/ui/shell/InGameLoadingView.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/bundles/Bundles.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/session/UIModel.h"
#include "game/ui/shell/DownloadingText.h"

namespace Halberd {

void InGameLoadingView::Describe(TypeBuilder<InGameLoadingView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("serverSynchronizationFeedback", &Self::_serverSynchronizationFeedback).Required();
    type.Field("downloadingBar", &Self::_downloadingBar).Required();
    type.Field("downloadingImage", &Self::_downloadingImage).Required();
    type.Field("downloadingText", &Self::_downloadingText).Required();
}

void InGameLoadingView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _uiModel = GetTesselModel<UIModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    _uiModel->inGameLoadingDisplayChanged.Bind({this, &Self::HandleServerSynchronizationFeedbackChanged});
    _uiModel->inGameDownloadingDisplayChanged.Bind({this, &Self::HandleGameDownloadingDisplayChanged});
    // Running both handlers once with false hides the overlay at the start, whatever the scene has
    // left active.
    HandleServerSynchronizationFeedbackChanged(false);
    HandleGameDownloadingDisplayChanged(false);

    const float* delay =
        _constantModel ? _constantModel->constantsById.Find(ConstantsIdHelper::IN_GAME_LOADING_DELAY) : nullptr;
    // A missing constant gives a null pointer and so the default of 0.5 seconds. A constant of 0
    // is kept, and makes the indicator show without a wait.
    _delayBeforeDisplayingServerSyncFeedback = delay ? *delay : _defaultInGameLoadingDelay;
}

void InGameLoadingView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The listener is added only while a download is displayed, and this flag tells whether it is
    // there to remove.
    if (_isListeningToLoadingSession) {
        Bundles::Instance().State().RemoveUpdated({this, &Self::OnLoadingSessionUpdated});
    }
    if (_uiModel) {
        _uiModel->inGameLoadingDisplayChanged.Unbind({this, &Self::HandleServerSynchronizationFeedbackChanged});
        _uiModel->inGameDownloadingDisplayChanged.Unbind({this, &Self::HandleGameDownloadingDisplayChanged});
    }
}

/// A long run of requests keeps the first wait: showing what is already wanted starts nothing again.
void InGameLoadingView::HandleServerSynchronizationFeedbackChanged(bool isDisplayed)
{
    if (!isDisplayed) {
        // Ending the wait is what keeps quick answers invisible: with a delay of 0.5 seconds, a
        // request that is over after 0.3 never shows the indicator.
        StopRoutine(_waitRoutine);
        _waitRoutine = {};
        _serverSynchronizationFeedback->SetActive(false);
        // Must be cleared before the root is checked, since HideRootIfNothingIsWanted goes by the
        // flags and not by what is visible.
        _isServerSyncFeedbackRequested = false;
        HideRootIfNothingIsWanted();
        return;
    }
    if (_isServerSyncFeedbackRequested) {
        return;
    }
    // Set when the wait begins, not when the indicator appears, so that a second request during
    // the delay starts no second routine.
    _isServerSyncFeedbackRequested = true;
    if (_delayBeforeDisplayingServerSyncFeedback > 0) {
        _waitRoutine = StartRoutine(ShowServerSynchronizationFeedbackLater());
        return;
    }
    _root->SetActive(true);
    _serverSynchronizationFeedback->SetActive(true);
}

Task<> InGameLoadingView::ShowServerSynchronizationFeedbackLater()
{
    co_await WaitSeconds(_delayBeforeDisplayingServerSyncFeedback);
    // The root is turned on only now, so nothing shows during the wait; it may already be on for
    // the download bar.
    _root->SetActive(true);
    _serverSynchronizationFeedback->SetActive(true);
    _waitRoutine = {};
}

void InGameLoadingView::HandleGameDownloadingDisplayChanged(bool isDisplayed)
{
    if (!isDisplayed) {
        _downloadingBar->SetActive(false);
        _isBottomDownloadingBarRequested = false;
        HideRootIfNothingIsWanted();
        if (_isListeningToLoadingSession) {
            Bundles::Instance().State().RemoveUpdated({this, &Self::OnLoadingSessionUpdated});
            _isListeningToLoadingSession = false;
        }
        return;
    }
    // Going on here for a repeated request would add the listener twice and set a half-filled bar
    // back to 0.
    if (_isBottomDownloadingBarRequested) {
        return;
    }
    _isBottomDownloadingBarRequested = true;
    _root->SetActive(true);
    _downloadingBar->SetActive(true);
    _downloadingImage->SetFillAmount(0);
    _downloadingText->SetText(std::string());
    Bundles::Instance().State().AddUpdated({this, &Self::OnLoadingSessionUpdated});
    _isListeningToLoadingSession = true;
}

void InGameLoadingView::OnLoadingSessionUpdated(const LoadingSession& session)
{
    const DownloadingProgressCalculator& progress = session.Progress();
    if (!session.IsJustStarted()) {
        if (session.HasSuccessfullyFinished()) {
            // Through its signal, this hides the bar.
            _uiModel->SetInGameDownloadingDisplayed(false);
        } else {
            // After its start, a session shows the bar only while it has files to fetch; a target
            // of 0 files hides it.
            _downloadingBar->SetActive(progress.TargetFilesCount() > 0);
        }
    } else if (!_downloadingBar->IsActiveSelf()) {
        _downloadingImage->SetFillAmount(0);
        _downloadingBar->SetActive(progress.TargetFilesCount() > 0);
    }
    if (!_downloadingBar->IsActiveSelf()) {
        // This is also the way out after a success, when the handler has already hidden the bar
        // and there is nothing left to write.
        return;
    }
    _downloadingText->SetText(DownloadingText(progress));
    _downloadingImage->SetFillAmount(progress.NormalizedValue());
}

void InGameLoadingView::HideRootIfNothingIsWanted()
{
    if (!_isServerSyncFeedbackRequested && !_isBottomDownloadingBarRequested) {
        _root->SetActive(false);
    }
}

} // namespace Halberd
