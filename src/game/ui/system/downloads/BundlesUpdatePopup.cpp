/*
 * Fills the update popup with its texts and the size of the download. Initialize lets the base
 * class set up first, then writes the titles and the button, and shows the model's count of
 * obsolete bytes through AmountOfBytesText.
 */
#include "game/ui/system/downloads/BundlesUpdatePopup.h"

#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/device/FileHelper.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {

void BundlesUpdatePopup::Describe(TypeBuilder<BundlesUpdatePopup>& type)
{
    // Neither field is required, so Initialize tests both before use.
    type.Field("toDownloadText", &BundlesUpdatePopup::_toDownloadText);
    type.Field("amountOfBytes", &BundlesUpdatePopup::_amountOfBytes);
}

std::string BundlesUpdatePopup::AmountOfBytesText(uint64_t obsoleteBytes)
{
    // A count of 0 is replaced by a fixed amount, so the popup does not announce an empty
    // download.
    const uint64_t bytes = obsoleteBytes == 0 ? UNKNOWN_OBSOLETE_BYTES : obsoleteBytes;
    const float megabytes = FileHelper::ConvertBytesToUnit(bytes, FileHelper::FileSizeUnit::MEGABYTES);
    // Rounds to whole megabytes, with halves going up: 12.4 shows as 12 and 12.5 as 13.
    return fmt::format("<color=#9BFDFF>{} MB</color>", std::lround(megabytes));
}

void BundlesUpdatePopup::Initialize()
{
    Super::Initialize();
    _assetBundleModel = GetModel<AssetBundleModel>();
    if (_title) {
        _title->SetText(Localization::GetReadable("BUNDLE_UPDATE_TITLE", /*toUpper=*/true));
    }
    if (_description) {
        _description->SetText("DOWNLOAD_WARNING"_key.GetReadable(true));
    }
    if (_toDownloadText) {
        _toDownloadText->SetText(Localization::GetReadable("TO_DOWNLOAD_KEY", /*toUpper=*/true));
    }
    _confirmButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.title = "CONTINUE_BUTTON"_key.GetReadable(true)});
    _confirmButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    if (_amountOfBytes) {
        _amountOfBytes->SetText(AmountOfBytesText(_assetBundleModel->obsoleteBundleByteCount));
    }
}

} // namespace Halberd
