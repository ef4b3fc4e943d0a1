/*
 * Ties the cover marker's five fields to their stored names and adds no behaviour of its own.
 */
#include "game/battle/arena/CoverComponent.h"

namespace Halberd {

void CoverComponent::Describe(TypeBuilder<CoverComponent>& type)
{
    type.Field("placeholder", &Self::placeholder);
    type.Field("size", &Self::size);
    type.Field("outOfPlayground", &Self::outOfPlayground);
    type.Field("tooCloseFromSibling", &Self::tooCloseFromSibling);
    type.Field("radius", &Self::radius);
}

} // namespace Halberd
