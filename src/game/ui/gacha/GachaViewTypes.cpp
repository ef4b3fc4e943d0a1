/*
 * Hands the gacha's views, popups and widgets to the type registry in a single call.
 */
#include "game/ui/gacha/GachaViewTypes.h"

#include "game/ui/gacha/GachaContentView.h"
#include "game/ui/gacha/GachaLinkWidget.h"
#include "game/ui/gacha/GachaOddsPopup.h"
#include "game/ui/gacha/GachaOddsWidgets.h"
#include "game/ui/gacha/GachaPurchasedView.h"
#include "game/ui/gacha/GachaSequenceRootView.h"
#include "game/ui/gacha/GachaSoldierViews.h"
#include "game/ui/gacha/GachaTileWidgets.h"
#include "game/ui/gacha/TamberlinChoicePopup.h"

namespace Halberd {

// Add takes the classes themselves as template arguments, which is why their headers are included
// above. A class added to these screens is registered by this function only once it is named in
// one of the lists.
void RegisterGachaViewTypes(TypeRegistry& types)
{
    types.Add<GachaItemTileWidget, GachaItemTilePoolWidget, GachaFlareWidget>();
    types.Add<GachaSequenceRootView, GachaCameraView>();
    types.Add<GachaContentView, GachaCategoryWidget>();
    types.Add<GachaSoldierView, GachaSoldierPreviewView, GachaSoldierCameraView>();
    types.Add<GachaPurchasedView, TamberlinChoicePopup, GachaLinkWidget>();
    types.Add<GachaOddsPopup, GachaCategoryInfoPopup, GachaOddsLayoutWidget, GachaOddsScrollItem>();
    types.Add<GachaOddsGroupWidget, GachaOddsItemRowWidget, GachaOddsItemTileWidget, GachaOddsItemWidget>();
}

} // namespace Halberd
