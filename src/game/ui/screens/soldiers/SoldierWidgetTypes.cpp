#include "game/ui/screens/soldiers/SoldierWidgetTypes.h"

#include "game/ui/screens/soldiers/SoldierRankWidget.h"
#include "game/ui/screens/soldiers/SoldierSheetHeaderWidget.h"

namespace Halberd {

void RegisterSoldierWidgetTypes(TypeRegistry& types)
{
    types.Add<SoldierRankWidget, SoldierSheetHeaderWidget>();
}

} // namespace Halberd
