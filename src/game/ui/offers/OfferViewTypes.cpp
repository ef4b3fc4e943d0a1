#include "game/ui/offers/OfferViewTypes.h"

#include "game/ui/offers/ContextualOffersPoolWidget.h"
#include "game/ui/offers/ContextualOffersPopup.h"
#include "game/ui/offers/PromptPopups.h"

namespace Halberd {

void RegisterOfferViewTypes(TypeRegistry& types)
{
    types.Add<BasicPromptPopup, AdvancedPromptPopup>();
    types.Add<ContextualOffersPopup, ContextualOffersPoolWidget>();
}

} // namespace Halberd
