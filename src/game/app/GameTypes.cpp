#include "game/app/GameTypes.h"

namespace Halberd {

void RegisterGameTypes(TypeRegistry& types) {}

} // namespace Halberd
