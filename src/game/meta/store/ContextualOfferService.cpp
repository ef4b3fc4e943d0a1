/*
 * Decides how a contextual offer reaches the player. It listens to contextualOfferChanged on
 * ContextualOffersModel, fills in the requirement text, and then picks a popup, a store state or a
 * floating message by the number of offers. The models are fetched and the handler bound in
 * OnCustomTesselReady, and Destroy unbinds it.
 */
#include "game/meta/store/ContextualOfferService.h"

#include "base/text/Strings.h"
#include "framework/popups/PopupManager.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/presentation/registries/PopupByName.h"

#include <fmt/format.h>

namespace Halberd {

void ContextualOfferService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void ContextualOfferService::Destroy()
{
    // Empty if the service is destroyed before OnCustomTesselReady has run.
    if (_contextualOffersModel) {
        _contextualOffersModel->contextualOfferChanged.UnbindAll(this);
    }
    VantorComplientService::Destroy();
}

void ContextualOfferService::OnCustomTesselReady()
{
    _contextualOffersModel = GetTesselModel<ContextualOffersModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _contextualOffersModel->contextualOfferChanged.Bind({this, &ContextualOfferService::OnNewOfferToDisplay});
}

void ContextualOfferService::OnNewOfferToDisplay(ContextualOffer& offer)
{
    ContextualOffersModel& model = *_contextualOffersModel;
    if (!offer.offers.empty()) {
        // The text's "{:Quantity}" becomes the first argument.
        const std::string requirement = Strings::Replace("CONTEXTUAL_OFFER_REQUIREMENT"_key.Get(), ":Quantity", "0");
        // With an amount of 5, a text "Need {:Quantity} more" is first turned into "Need {0} more"
        // and then into "Need 5 more".
        model.SetDescription(fmt::format(fmt::runtime(requirement), model.amount));
        if (offer.offers.size() == 1) {
            ProcessSingleOffer(offer.offers.front());
        } else {
            Popup().CloseAll();
            ShowPopupByName("ContextualOffersPopup");
        }
        return;
    }
    if (model.message) {
        Dispatch(DisplayFloatingTextCommand{.transform = model.message->transform, .text = model.message->text});
        // Cleared once shown, so that a later empty offer does not repeat an old message.
        model.message.reset();
    }
}

void ContextualOfferService::ProcessSingleOffer(const Ref<StoreOffer>& offer)
{
    // Has to come first: the currency popup is opened by name alone and is handed no offer, while
    // the state change passes the reference in its context.
    _storeModel->SetCurrentContextualStoreOffer(offer);
    if (offer->category == StoreCategoryIdHelper::RESOURCES_ID) {
        ShowPopupByName("StoreCurrencyPopup");
        return;
    }
    const TypeInfo& state = offer->IsGacha() ? TypeOf<GachaContentState>() : TypeOf<StoreContentState>();
    GetTesselService<ApplicationStateProxyService>()->ChangeState(
        state, {.stateData = New<OfferContentStateContext>(offer->reference)});
}

} // namespace Halberd
