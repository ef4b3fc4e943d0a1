/*
 * Shows the quantity and picture of the store's current offer in a popup that stays until its
 * button is pressed. Initialize fetches the models, sets up the button and starts InitComplete,
 * which waits for the end of the frame before RefreshAll reads the offer. The button does nothing
 * but close the popup; the work due on closing sits in PopupClosed, which notifies the store model
 * and then clears its contextual offer.
 */
#include "game/ui/store/CurrencyPurchasedPopup.h"

#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void CurrencyPurchasedPopup::Describe(TypeBuilder<CurrencyPurchasedPopup>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("quantity", &Self::_quantity).Required();
    type.Field("itemIcon", &Self::_itemIcon).Required();
    type.Field("continueButton", &Self::_continueButton).Required();
}

void CurrencyPurchasedPopup::Initialize()
{
    lootTableModel = GameAccessor::GetModel<LootTablesConfigModel>();
    storeModel = GetTesselModel<StoreModel>(this);
    _title->SetColor(CustomColorHelper::SUN_YELLOW);
    _quantity->SetColor(CustomColorHelper::ELECTRIC_BLUE);
    _continueButton->InitButton();
    // The callback and the title belong to the state, so they are registered before ChangeState
    // selects it.
    _continueButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnContinueButtonClicked},
                                                                .title = "CONTINUE"_key.GetReadable(true)});
    _continueButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    closed.Add({this, &Self::PopupClosed});
    StartRoutine(InitComplete());
}

void CurrencyPurchasedPopup::OnDestroy()
{
    closed.RemoveAll(this);
}

Task<> CurrencyPurchasedPopup::InitComplete()
{
    co_await EndOfFrame();
    RefreshAll();
}

void CurrencyPurchasedPopup::RefreshAll()
{
    const Ref<StoreOffer> offer = storeModel->CurrentStoreOffer();
    if (!offer) {
        LiveLogger::LogError("No current offer to display item purchased...");
        return;
    }
    // A bonus quantity replaces the base quantity and is not added to it: a bonus of 600 shows
    // 600, while a bonus of 0 falls back to GetQuantity.
    int quantity = offer->GetQuantityBonus(*lootTableModel);
    if (quantity == 0) {
        quantity = offer->GetQuantity(*lootTableModel);
    }
    _quantity->SetText(StringFormatHelper::LargeNumberFormat(static_cast<float>(quantity), true,
                                                             StringFormatHelper::LARGE_NUMBER_FORMAT_LONG_LENGTH));
    // The visualExpItemImg path wins when it is set.
    const std::string& picture = offer->visualExpItemImg.empty() ? offer->visualItemImg : offer->visualExpItemImg;
    _itemIcon->SetSprite(GameAccessor::Assets().Load<Sprite>(picture));
}

void CurrencyPurchasedPopup::OnContinueButtonClicked(int)
{
    Close();
}

void CurrencyPurchasedPopup::PopupClosed(IPopup&)
{
    // Raised before the contextual offer is cleared, so that the callbacks run here can still read
    // it.
    storeModel->offerPurchasedClosed.Execute();
    storeModel->SetCurrentContextualStoreOffer(nullptr);
}

} // namespace Halberd
