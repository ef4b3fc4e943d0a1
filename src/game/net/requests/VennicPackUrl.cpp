/*
 * Describes VennicGetPackUrl to the type system, marked with its data binding name.
 */
#include "game/net/requests/VennicPackUrl.h"

#include "framework/data/DataMarks.h"

namespace Vantor {

void VennicGetPackUrl::Describe(TypeBuilder<VennicGetPackUrl>& type)
{
    type.Mark(DataBinding{"VennicGetPackUrl"});
}

} // namespace Vantor
