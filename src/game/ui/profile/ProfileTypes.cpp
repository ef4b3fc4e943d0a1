#include "game/ui/profile/ProfileTypes.h"

#include "game/ui/profile/PlayerCartoucheWidget.h"
#include "game/ui/profile/PlayerDataShortWidget.h"
#include "game/ui/profile/PlayerDataView.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {

void RegisterProfileTypes(TypeRegistry& types)
{
    types.Add<PlayerPortraitWidget, PlayerDataShortWidget, PlayerCartoucheWidget, PlayerDataView>();
}

} // namespace Halberd
