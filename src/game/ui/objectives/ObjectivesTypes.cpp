/*
 * Registers ObjectiveView with the type registry that the caller passes in.
 */
#include "game/ui/objectives/ObjectivesTypes.h"

#include "game/ui/objectives/ObjectiveView.h"

namespace Halberd {

void RegisterObjectivesTypes(TypeRegistry& types)
{
    types.Add<ObjectiveView>();
}

} // namespace Halberd
