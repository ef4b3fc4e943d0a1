/*
 * Adds the gallery page and its list row to the type registry together.
 */
#include "game/ui/gallery/GalleryTypes.h"

#include "game/ui/gallery/GalleryRow.h"
#include "game/ui/gallery/WidgetGallery.h"

namespace Halberd {

void RegisterGalleryTypes(TypeRegistry& types)
{
    types.Add<WidgetGallery, GalleryRow>();
}

} // namespace Halberd
