/*
 * Adds the prompt popups, the double prompt's card and ribbon, and the contextual offer views to
 * the registry; a new offer view needs an entry here.
 */
#include "game/ui/offers/OfferViewTypes.h"

#include "game/ui/offers/ContextualOffersPoolWidget.h"
#include "game/ui/offers/ContextualOffersPopup.h"
#include "game/ui/offers/DoublePromptPopup.h"
#include "game/ui/offers/PromptPopups.h"

namespace Halberd {

void RegisterOfferViewTypes(TypeRegistry& types)
{
    types.Add<BasicPromptPopup, AdvancedPromptPopup, DoublePromptPopup>();
    types.Add<DoublePromptOfferItemWidget, DoublePromptOfferItemTagWidget>();
    types.Add<ContextualOffersPopup, ContextualOffersPoolWidget>();
}

} // namespace Halberd
