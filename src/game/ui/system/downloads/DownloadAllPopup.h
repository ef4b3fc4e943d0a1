#pragma once

#include "engine/device/Application.h"
#include "game/ui/popups/dialogs/BaseDialogs.h"

namespace Engine {
class Image;
}

namespace Vantor {
class LoadingSession;
}

namespace Halberd {

/// Offers to download every bundle at once, then shows the progress until all are there. The player may cancel.
class DownloadAllPopup final : public BaseYesNoPopup<DownloadAllPopup>
{
    DECLARE_TYPE(DownloadAllPopup, BaseYesNoPopup);

public:
    static void Describe(TypeBuilder<DownloadAllPopup>& type);

    int Priority() const override { return PopupPriority::MID; }

    /// Megabytes shown when the pack does not tell every bundle's size.
    static constexpr int UNKNOWN_TOTAL_MEGABYTES = 1029;

    /// The bar's fill for what has arrived, by whole megabytes; 0 while the total is 0, as for a pack under 1 MB.
    static float ProgressFill(uint64_t downloadedBytes, int totalMegabytes);

    /// Cancels the download that this popup started and that has not finished.
    void Hide() override;

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnConfirm(int);
    void OnCancel(int);
    void OnSessionUpdated(const LoadingSession& session);
    void ShowProgress(const LoadingSession& session);
    void EndIfDone(const LoadingSession& session);
    void StopDownloading();

    Handle<SceneObject> _questionPartRoot;
    Handle<SceneObject> _downloadPartRoot;
    Handle<CustomText> _descriptionSizeOne;
    Handle<CustomText> _descriptionSizeTwo;
    Handle<Image> _progressBarImage;
    Handle<CustomText> _progressCurrentText;
    Handle<CustomText> _progressTotalText;

    /// Bytes.
    uint64_t _alreadyDownloadedDataSize = 0;
    int _totalSizeMegabytes = UNKNOWN_TOTAL_MEGABYTES;
    SleepTimeout _regularSleepTimeout = SleepTimeout::SYSTEM_SETTING;
    /// Listening to the loading session, with the screen kept awake.
    bool _isDownloading = false;
    bool _hasUnfinishedDownload = false;
};

} // namespace Halberd
