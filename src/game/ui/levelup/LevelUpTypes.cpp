/*
 * Adds the level-up view, the timeline views and the widgets and tile pools that go with them to
 * the registry it is given; it keeps no state of its own, so its whole effect is on that registry.
 */
#include "game/ui/levelup/LevelUpTypes.h"

#include "game/ui/levelup/PlayerLevelUpUnlockWidgets.h"
#include "game/ui/levelup/PlayerLevelUpView.h"
#include "game/ui/levelup/TimelineScreenView.h"
#include "game/ui/levelup/TimelineUnlockedView.h"
#include "game/ui/levelup/TimelineWidget.h"
#include "game/ui/levelup/TimelineWidgets.h"

namespace Halberd {

void RegisterLevelUpTypes(TypeRegistry& types)
{
    types.Add<PlayerLevelUpView, PlayerLevelUpUnlockWidget, PlayerLevelUpUnlockContainerWidget>();
    types.Add<PlayerLevelUpMarkerWidget, PlayerLevelUpMarkerContainerWidget>();
    types.Add<PlayerLevelUpUnlockTilePoolWidget, PlayerLevelUpMarkerTilePoolWidget>();
    types.Add<TimelineScreenView, TimelineWidget, TimelineLevelNumWidget, TimelineUnlockedView>();
    types.Add<UnlockFeatureWidget, UnlockFeatureTilePoolWidget>();
}

} // namespace Halberd
