/*
 * Picks the screen for an offer, testing for a gacha first, so that a gacha in the resources
 * category still opens the gacha content.
 */
#include "game/ui/store/StoreOfferNavigation.h"

#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"

namespace Halberd::StoreOfferNavigation {

void OpenOffer(const StoreOffer& offer)
{
    const auto context = New<OfferContentStateContext>(offer.reference);
    if (offer.IsGacha()) {
        GameAccessor::StateMachine().ChangeState<GachaContentState>(context);
    } else if (offer.category == StoreCategoryIdHelper::RESOURCES_ID) {
        // The popup is asked for by name alone, so unlike the two states it isn't handed the
        // context with the offer's reference.
        MissingScreenGuard::TryOpenPopup("StoreCurrencyPopup");
    } else {
        GameAccessor::StateMachine().ChangeState<StoreContentState>(context);
    }
}

} // namespace Halberd::StoreOfferNavigation
