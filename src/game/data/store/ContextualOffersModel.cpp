/*
 * Holds the current offer and derives the popup's title and types from it before telling
 * listeners.
 */
#include "game/data/store/ContextualOffersModel.h"

#include "base/text/Unicode.h"

namespace Halberd {

void ContextualOffersModel::SetOffer(Ref<ContextualOffer> offer)
{
    _offer = std::move(offer);
    if (_offer) {
        NotifyOfferChanged();
    }
}

// Needs an offer to be set. A real-money offer leaves the currency type at 0.
void ContextualOffersModel::NotifyOfferChanged()
{
    // This reference keeps the offer alive if a listener replaces it during the signal.
    const Ref<ContextualOffer> offer = _offer;
    const StoreOffer* first = offer->offers.empty() ? nullptr : offer->offers.front().Get();
    _currencyType = first && !first->isRealMoney ? first->currencyType : 0;
    _offersType = first ? first->type : StoreOfferTypeEnum();
    _title = offer->description;
    contextualOfferChanged.Execute(*offer);
}

void ContextualOffersModel::SetDescription(std::string_view description)
{
    if (!description.empty()) {
        _description = Unicode::ToUpper(description);
    }
}

} // namespace Halberd
