/*
 * Runs the two stages of one popup: a question that states the total size, then a progress view
 * fed by the loading session. Initialize fills in the texts, the total and the buttons. OnConfirm
 * starts the load, subscribes to the session and keeps the screen awake, and each update then
 * redraws the bar and tests for the end. Two flags are kept apart: one covers the subscription and
 * the screen setting, which StopDownloading undoes, and the other says that the load itself is
 * unfinished, which makes Hide cancel it.
 */
#include "game/ui/system/downloads/DownloadAllPopup.h"

#include "engine/device/Preferences.h"
#include "engine/ui/graphics/Image.h"
#include "game/bundles/Bundles.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/device/FileHelper.h"
#include "game/helpers/device/PrefHelper.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {

namespace {

float ToMegabytes(uint64_t bytes)
{
    return FileHelper::ConvertBytesToUnit(bytes, FileHelper::FileSizeUnit::MEGABYTES);
}

} // namespace

void DownloadAllPopup::Describe(TypeBuilder<DownloadAllPopup>& type)
{
    type.Field("questionPartRoot", &DownloadAllPopup::_questionPartRoot).Required();
    type.Field("downloadPartRoot", &DownloadAllPopup::_downloadPartRoot).Required();
    type.Field("descriptionSizeOne", &DownloadAllPopup::_descriptionSizeOne).Required();
    type.Field("descriptionSizeTwo", &DownloadAllPopup::_descriptionSizeTwo).Required();
    type.Field("progressBarImage", &DownloadAllPopup::_progressBarImage).Required();
    type.Field("progressCurrentText", &DownloadAllPopup::_progressCurrentText).Required();
    type.Field("progressTotalText", &DownloadAllPopup::_progressTotalText).Required();
}

// Both sides of the division are whole megabytes, so the bar agrees with the texts: 2.7 MB out of
// 10 gives 2 / 10 = 0.2. The early return avoids a division by zero.
float DownloadAllPopup::ProgressFill(uint64_t downloadedBytes, int totalMegabytes)
{
    if (totalMegabytes <= 0) {
        return 0;
    }
    return std::floor(ToMegabytes(downloadedBytes)) / static_cast<float>(totalMegabytes);
}

void DownloadAllPopup::Initialize()
{
    Super::Initialize();
    // The hub's queue opens it without texts of its own.
    if (!HasContext() || Context().title.text.empty()) {
        _title->SetText("DOWNLOAD_ALL_TITLE"_key.GetReadable(true));
    }
    if (!HasContext() || Context().description.text.empty()) {
        _description->SetText("DOWNLOAD_ALL_DESCRIPTION_1"_key.GetReadable());
    }

    // The total is rounded down just as the progress is, so 523.8 MB becomes 523 on both sides and
    // a complete download fills the bar to exactly 1.
    const Vantor::Bundles::ByteSize total = Bundles::Instance().TryGetTotalBundlesBytes();
    _totalSizeMegabytes =
        total.isKnown ? static_cast<int>(std::floor(ToMegabytes(total.bytes))) : UNKNOWN_TOTAL_MEGABYTES;

    const std::string description =
        "DOWNLOAD_ALL_DESCRIPTION_2"_key.Replace("{:Number}", std::to_string(_totalSizeMegabytes));
    _descriptionSizeOne->SetText(description);
    _descriptionSizeTwo->SetText(description);
    _questionPartRoot->SetActive(true);
    _downloadPartRoot->SetActive(false);

    // Confirming starts the download instead of closing.
    _confirmButton->onClick.RemoveAll(this);
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &DownloadAllPopup::OnConfirm},
                                                               .title = "DOWNLOAD_ALL_BUTTON"_key.GetReadable(true)});
    _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    // Drops the states the button already has, so that NORMAL with OnCancel is the only one left.
    _cancelButton->ClearStates();
    _cancelButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &DownloadAllPopup::OnCancel}, .title = "CANCEL"_key.GetReadable(true)});
    _cancelButton->ChangeState(ButtonStateEnum::NORMAL);

    // Read before OnConfirm overrides it, so that StopDownloading has the player's own setting to
    // put back.
    _regularSleepTimeout = Global<Application>().ScreenSleepTimeout();
}

// StopDownloading leaves _hasUnfinishedDownload set, so a hide that follows OnCancel still cancels
// the load. Before a confirmation, or after EndIfDone has cleared the flag, the loadings are left
// alone.
void DownloadAllPopup::Hide()
{
    Super::Hide();
    if (_hasUnfinishedDownload) {
        Bundles::Instance().CancelLoadings();
    }
}

// Covers a popup that is destroyed in the middle of a download: without this the session would
// keep a callback to it and the screen would stay awake.
void DownloadAllPopup::OnDestroy()
{
    StopDownloading();
    Super::OnDestroy();
}

void DownloadAllPopup::OnConfirm(int)
{
    Vantor::Bundles& bundles = Bundles::Instance();
    if (bundles.AllBundlesLoaded()) {
        return;
    }
    // Summed before LoadAll, so that it holds only what was on the device before this load;
    // ShowProgress adds the session's own bytes to it.
    _alreadyDownloadedDataSize = 0;
    for (const Ref<BundleMetadata>& bundle : bundles.AlreadyDownloadedBundles()) {
        _alreadyDownloadedDataSize += bundle->size;
    }
    bundles.LoadAll();

    _isDownloading = true;
    _hasUnfinishedDownload = true;
    Global<Application>().SetScreenSleepTimeout(SleepTimeout::NEVER);
    bundles.State().AddUpdated({this, &DownloadAllPopup::OnSessionUpdated});

    _downloadPartRoot->SetActive(true);
    _questionPartRoot->SetActive(false);
    _progressBarImage->SetFillAmount(0);
    _progressCurrentText->SetText("0MB /");
    // Written once, since the total stays fixed during the download; the updates change only the
    // current amount and the bar.
    _progressTotalText->SetText(fmt::format(" {}MB", _totalSizeMegabytes));
    _confirmButton->Owner().SetActive(false);
    _cancelButton->Owner().SetActive(true);
}

void DownloadAllPopup::OnCancel(int)
{
    StopDownloading();
    Close();
}

void DownloadAllPopup::OnSessionUpdated(const LoadingSession& session)
{
    ShowProgress(session);
    EndIfDone(session);
}

// With 300 MB present beforehand, 45.6 MB from the session and a total of 1029, the text reads
// 345MB/ and the bar is filled to 345 / 1029, about a third.
void DownloadAllPopup::ShowProgress(const LoadingSession& session)
{
    const uint64_t bytes = _alreadyDownloadedDataSize + session.Progress().DownloadedBytes();
    _progressBarImage->SetFillAmount(ProgressFill(bytes, _totalSizeMegabytes));
    _progressCurrentText->SetText(fmt::format("{:.0f}MB/", std::floor(ToMegabytes(bytes))));
}

// Either condition is enough to end. A session that stops without success while bundles are
// lacking changes nothing here, so the popup stays open and the flag still lets Hide cancel.
void DownloadAllPopup::EndIfDone(const LoadingSession& session)
{
    if (!Bundles::Instance().AllBundlesLoaded() && !session.HasSuccessfullyFinished()) {
        return;
    }
    Global<Preferences>().SetInt(PrefHelper::DOWNLOAD_ALL_FORCED_DONE, 1);
    // Must be cleared before Close, or Hide would cancel loadings that are already complete.
    _hasUnfinishedDownload = false;
    StopDownloading();
    if (!IsClosing()) {
        Close();
    }
}

// May be called repeatedly: after OnCancel, the call from OnDestroy finds the flag down and
// returns, so it does not overwrite a sleep timeout that something else has set since.
void DownloadAllPopup::StopDownloading()
{
    if (!_isDownloading) {
        return;
    }
    _isDownloading = false;
    Bundles::Instance().State().RemoveUpdated({this, &DownloadAllPopup::OnSessionUpdated});
    Global<Application>().SetScreenSleepTimeout(_regularSleepTimeout);
}

} // namespace Halberd
