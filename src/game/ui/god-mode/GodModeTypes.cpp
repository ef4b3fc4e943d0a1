/*
 * Registers the automatic order view, the command panel and its parameter views with the type
 * registry, the abstract parameter view ahead of the concrete ones.
 */
#include "game/ui/god-mode/GodModeTypes.h"

#include "game/ui/god-mode/CommandParameterViews.h"
#include "game/ui/god-mode/CommandView.h"
#include "game/ui/god-mode/SimulateBlueOrderView.h"

namespace Halberd {

void RegisterGodModeTypes(TypeRegistry& types)
{
    types.Add<SimulateBlueOrderView, CommandView, AbstractCommandParameterView>();
    types.Add<BooleanCommandParameterView, IntegerCommandParameterView, FloatCommandParameterView>();
    types.Add<AgentCommandParameterView, EnumCommandParameterView>();
}

} // namespace Halberd
