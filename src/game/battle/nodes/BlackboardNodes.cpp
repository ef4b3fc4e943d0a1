#include "game/battle/nodes/BlackboardNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"

namespace Halberd {

} // namespace Halberd
