/*
 * Binds a list row's name, figure and button to their described fields, and requires all three of
 * them.
 */
#include "game/ui/gallery/GalleryRow.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void GalleryRow::Describe(TypeBuilder<GalleryRow>& type)
{
    type.Field("name", &Self::name).Required();
    type.Field("figure", &Self::figure).Required();
    type.Field("button", &Self::button).Required();
}

} // namespace Halberd
