/*
 * Fills a shortcut to one gacha offer and sends a tap on to the right screen. Initialize has to
 * run before SetOffer, because the refresh sets button states and asks the progression model
 * whether the player can pay. SetOffer stores the offer and sprites and refreshes at once. A tap
 * makes the offer current in the store model, then chooses the destination by game mode.
 */
#include "game/ui/gacha/GachaLinkWidget.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void GachaLinkWidget::Describe(TypeBuilder<GachaLinkWidget>& type)
{
    type.Field("gachaIcon", &Self::_gachaIcon).Required().Mark(AutoCleanUpImage());
    type.Field("gachaName", &Self::_gachaName).Required();
    type.Field("gachaButton", &Self::_gachaButton).Required();
}

void GachaLinkWidget::Initialize(StoreModel& store, PlayerSessionModel& playerModel,
                                 PlayerProgressionModel& progressionModel,
                                 ApplicationStateProxyService& stateProxyModel)
{
    storeModel = &store;
    playerSessionModel = &playerModel;
    playerProgressionModel = &progressionModel;
    stateProxyService = &stateProxyModel;
    teamDeploymentModel = GameAccessor::GetModel<TeamDeploymentModel>();
    _gachaButton->InitButton();
    // The guild hub hands its models over each time it shows, and one tap must lead once to the store.
    _gachaButton->ClearStates();
    _gachaButton->SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnButtonClicked}});
    // Both looks share one callback, so a player who cannot pay is still led to the gacha.
    _gachaButton->SetState(ButtonStateEnum::NOT_ENOUGH, {.callback = {this, &Self::OnButtonClicked}});
}

void GachaLinkWidget::SetOffer(Ref<StoreOffer> offer, Ref<Sprite> gachaIcon, Ref<Sprite> currencyIcon,
                               bool isPriceShown)
{
    // Returning before any field changes keeps the previous offer and its sprites together.
    if (!offer) {
        LiveLogger::LogWarning("GachaLinkWidget null offer.");
        return;
    }
    _offer = std::move(offer);
    _gachaSprite = std::move(gachaIcon);
    _currencySprite = std::move(currencyIcon);
    displayPrice = isPriceShown;
    RefreshAll();
}

void GachaLinkWidget::SetGachaText(const std::string& gachaText)
{
    // This text lasts until the next RefreshAll, which writes the offer's own name again. A custom
    // text therefore has to be set after SetOffer.
    _gachaName->SetText(gachaText);
}

void GachaLinkWidget::RefreshAll()
{
    if (!_offer) {
        return;
    }
    _gachaIcon->SetSprite(_gachaSprite);
    _gachaName->SetText(Localization::GetReadable(_offer->nameKey));
    // Real money is not held in the player's stock, so no check of funds is made and the button
    // always invites a tap.
    if (_offer->isRealMoney) {
        _gachaButton->RefreshRealCurrency(_offer->GetFormattedPrice());
        _gachaButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        return;
    }
    if (!_currencySprite) {
        _gachaButton->RefreshCurrency(nullptr, 0);
        if (!displayPrice) {
            _gachaButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
        }
        return;
    }
    // A free-item gacha is paid with its own item and cost instead of the currency and price. With
    // a freeItemCost of 3, the model is asked whether the player can afford 3 of freeItem,
    // whatever the normal price is.
    const bool paysWithKey = _offer->IsFreeItemGacha();
    const uint32_t payingItem = paysWithKey ? _offer->freeItem : _offer->currencyType;
    const int amount = paysWithKey ? _offer->freeItemCost : static_cast<int>(_offer->GetPrice());
    if (displayPrice) {
        _gachaButton->RefreshCurrency(_currencySprite, amount);
    } else {
        // Hiding the price clears the button's amount, but the check below still uses the real
        // one, so the button can show that the player lacks funds.
        _gachaButton->RefreshCurrency(nullptr, 0);
    }
    const bool canPay = playerProgressionModel->CanAfford(payingItem, amount);
    _gachaButton->ChangeState(canPay ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NOT_ENOUGH);
}

void GachaLinkWidget::OnButtonClicked(int)
{
    // The offer is made current before either change of state, so that the screen which opens can
    // find it.
    storeModel->SetCurrentStoreOffer(_offer);
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    // The battle context's mode takes precedence; the deployment model's current mode is used when
    // there is no context.
    const GameMode mode = context ? context->mode : teamDeploymentModel->CurrentGameMode();
    if (mode == GameMode::EVENT) {
        // The reference travels with the state, and GachaContentView looks the offer up by it on
        // entry.
        stateProxyService->ChangeState<GachaContentState>(
            {.stateData = New<OfferContentStateContext>(_offer->reference)});
        return;
    }
    // An offer without a category passes an empty string.
    storeModel->ModifyCurrentCategory(_offer->category.value_or(""), false);
    stateProxyService->ChangeState<GachaStoreState>({.stateData = New<GachaStoreStateContext>()});
}

void GachaLinkWidget::OnDestroy()
{
    Super::OnDestroy();
    // The button may be destroyed before this widget. If it is still there, its states are cleared
    // because their callbacks point to this object.
    if (_gachaButton) {
        _gachaButton->ClearStates();
    }
}

} // namespace Halberd
