#include "game/app/GameTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/data/localization/FontStorage.h"

namespace Halberd {

void RegisterGameTypes(TypeRegistry& types)
{
    types.Add<FontStorage>();
}

} // namespace Halberd
