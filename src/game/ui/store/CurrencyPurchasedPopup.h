/*
 * Declares a high-priority popup with two groups of handles: those to its own widgets, which
 * Describe lists as required fields, and those to the models, which Initialize fetches. RefreshAll
 * reads both groups, so it must not run before Initialize has filled the second.
 */
#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
}

namespace Halberd {

class CustomText;
class HB_StandardButton;
class LootTablesConfigModel;
class StoreModel;

/// What a resource offer gave, until the player continues.
class CurrencyPurchasedPopup final : public BasePopup<CurrencyPurchasedPopup>
{
    DECLARE_TYPE(CurrencyPurchasedPopup, BasePopup<CurrencyPurchasedPopup>);

public:
    static void Describe(TypeBuilder<CurrencyPurchasedPopup>& type);

    int Priority() const override { return PopupPriority::HIGH; }

private:
    void Initialize() override;
    void OnDestroy() override;
    Task<> InitComplete();
    void RefreshAll();
    void OnContinueButtonClicked(int);
    void PopupClosed(IPopup& popup);

    Handle<CustomText> _title;
    Handle<CustomText> _quantity;
    Handle<Image> _itemIcon;
    Handle<HB_StandardButton> _continueButton;
    Handle<LootTablesConfigModel> lootTableModel;
    Handle<StoreModel> storeModel;
};

} // namespace Halberd
