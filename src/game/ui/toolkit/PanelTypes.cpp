/*
 * Adds the toolkit's larger building blocks, such as pools, scrolling lists, tabs, headers and
 * tooltips, to a type registry in one call. It creates no widgets and keeps no state; the types
 * are passed as template arguments, with their definitions coming from the includes.
 */
#include "game/ui/toolkit/PanelTypes.h"

#include "game/ui/toolkit/SafeAreaView.h"
#include "game/ui/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/ui/toolkit/lists/ScrollRectDisableInvisibleAnimations.h"
#include "game/ui/toolkit/lists/VerticalScrollTileWidget.h"
#include "game/ui/toolkit/pools/PlainPools.h"
#include "game/ui/toolkit/progress-line/ConnectableBehaviour.h"
#include "game/ui/toolkit/sections/FoldableInfoWidget.h"
#include "game/ui/toolkit/sections/HeaderWidgets.h"
#include "game/ui/toolkit/tabs/GenericCaroussel.h"
#include "game/ui/toolkit/tabs/SwitchPanelWidget.h"
#include "game/ui/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/toolkit/tooltips/FloatingTextWidget.h"
#include "game/ui/toolkit/tooltips/ToolTipWidgets.h"

namespace Halberd {

// The calls are grouped by kind and share nothing but the registry. A new panel type goes into the
// group it belongs to, with its header included above.
void RegisterPanelTypes(TypeRegistry& types)
{
    types.Add<RectTilePoolWidget, CustomTextPoolWidget, MotionGroupPoolWidget>();
    types.Add<InfiniteScrollBehaviour, InfiniteScrollItem, ScrollRectDisableInvisibleAnimations>();
    types.Add<VerticalScrollTileContentWidget, VerticalScrollTileWidget, VerticalScrollTilePoolWidget>();
    types.Add<ProgressLine::ConnectableBehaviour, ProgressLine::FixedConnectableBehaviour>();
    types.Add<TabPanelWidget, SwitchPanelWidget, GenericCaroussel>();
    types.Add<ItemToolTipWidget, PortraitToolTipWidget, TeamBonusTooltipWidget, FloatingTextWidget>();
    types.Add<BasicHeaderWidget, DoubleTitleHeaderWidget, FoldableInfoWidget>();
    types.Add<SafeAreaView>();
}

} // namespace Halberd
