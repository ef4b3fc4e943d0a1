#pragma once

#include "framework/tessel/AbstractStateModel.h"
#include "game/data/store/BuyContext.h"
#include "game/data/store/ContextualOffer.h"

namespace Halberd {

/// What the player lacks, and the offer that the popup shows for it.
class ContextualOffersModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(ContextualOffersModel, AbstractStateModel);

public:
    ContextualOffersModel() { SetState(Tessel::ModelState::READY); }

    const Ref<ContextualOffer>& Offer() const { return _offer; }

    /// Notifies, unless the offer is empty.
    void SetOffer(Ref<ContextualOffer> offer);
    void NotifyOfferChanged();

    const std::string& Title() const { return _title; }

    /// Of the first store offer, or 0.
    StoreOfferTypeEnum OffersType() const { return _offersType; }
    uint32_t CurrencyType() const { return _currencyType; }

    /// In upper case. An empty text changes nothing.
    const std::string& Description() const { return _description; }
    void SetDescription(std::string_view description);

    uint32_t itemId = 0;
    uint32_t amount = 0;

    /// Shown when no offer applies.
    std::optional<BuyMessage> message;

    Signal<ContextualOffer&> contextualOfferChanged;
    Signal<> offerPopupClosed;

private:
    Ref<ContextualOffer> _offer;
    std::string _title;
    std::string _description;
    StoreOfferTypeEnum _offersType{};
    uint32_t _currencyType = 0;
};

} // namespace Halberd
