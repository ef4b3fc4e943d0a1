/*
 * Registers the three fields of a store destination with the type system, marked for
 * synchronisation under their own names.
 */
#include "game/data/store/StoreFilter.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void StoreFilter::Describe(TypeBuilder<StoreFilter>& type)
{
    type.Mark(SyncProperty());
    type.Field("type", &StoreFilter::type);
    type.Field("offerId", &StoreFilter::offerId);
    type.Field("categoryId", &StoreFilter::categoryId);
}

} // namespace Halberd
