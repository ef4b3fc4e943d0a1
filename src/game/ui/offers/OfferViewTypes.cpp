#include "game/ui/offers/OfferViewTypes.h"

#include "game/ui/offers/PromptPopups.h"

namespace Halberd {

void RegisterOfferViewTypes(TypeRegistry& types)
{
    types.Add<BasicPromptPopup, AdvancedPromptPopup>();
}

} // namespace Halberd
