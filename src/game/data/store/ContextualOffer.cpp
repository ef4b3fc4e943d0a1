/*
 * Binds the answer's three fields to their names and clears them on request.
 */
#include "game/data/store/ContextualOffer.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void ContextualOffer::Describe(TypeBuilder<ContextualOffer>& type)
{
    type.Mark(SyncModel{"offer.contextual"});
    type.Field("offers", &ContextualOffer::offers);
    type.Field("description", &ContextualOffer::description);
    type.Field("storeButton", &ContextualOffer::storeButton);
}

// Covers each field bound in Describe; a new one must be added here too.
void ContextualOffer::Reset()
{
    offers.clear();
    description.clear();
    storeButton.reset();
}

} // namespace Halberd
