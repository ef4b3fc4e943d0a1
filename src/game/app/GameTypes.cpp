#include "game/app/GameTypes.h"

#include "ai/AiTypes.h"
#include "base/types/TypeRegistry.h"
#include "game/data/localization/FontStorage.h"

namespace Halberd {

void RegisterGameTypes(TypeRegistry& types)
{
    Quillon::RegisterAiTypes(types);
    types.Add<FontStorage>();
}

} // namespace Halberd
