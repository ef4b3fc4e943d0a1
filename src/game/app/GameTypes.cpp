#include "game/app/GameTypes.h"

#include "ai/AiTypes.h"
#include "base/types/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "game/data/localization/FontStorage.h"
#include "game/data/threat/ThreatConfig.h"

namespace Halberd {

void RegisterGameTypes(TypeRegistry& types)
{
    RegisterFrameworkTypes(types);
    Quillon::RegisterAiTypes(types);
    types.Add<FontStorage>();
    types.Add<ThreatConfig>();
}

} // namespace Halberd
