#pragma once

#include "game/ui/popups/dialogs/BaseDialogs.h"

namespace Halberd {

class AssetBundleModel;

/// Tells the player at start-up that the cached bundles are out of date, and how much must be downloaded again.
class BundlesUpdatePopup final : public BaseYesPopup<BundlesUpdatePopup>
{
    DECLARE_TYPE(BundlesUpdatePopup, BaseYesPopup);

public:
    static void Describe(TypeBuilder<BundlesUpdatePopup>& type);

    int Priority() const override { return PopupPriority::MID; }

    /// In bytes, what is shown when the pack does not tell how much is out of date.
    static constexpr uint64_t UNKNOWN_OBSOLETE_BYTES = 434'000'000;

    /// As the player reads it, in whole megabytes.
    static std::string AmountOfBytesText(uint64_t obsoleteBytes);

private:
    void Initialize() override;

    Handle<CustomText> _toDownloadText;
    Handle<CustomText> _amountOfBytes;
    Handle<AssetBundleModel> _assetBundleModel;
};

} // namespace Halberd
