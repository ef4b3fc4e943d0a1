/*
 * Ties the asset's parallel lists to the field names their data is read under.
 */
#include "game/battle/fx/FxLibrary.h"

namespace Halberd {

void FxLibrary::Describe(TypeBuilder<FxLibrary>& type)
{
    type.Field("templateKeys", &FxLibrary::templateKeys);
    type.Field("templatePaths", &FxLibrary::templatePaths);
    type.Field("fxTypes", &FxLibrary::fxTypes);
}

} // namespace Halberd
