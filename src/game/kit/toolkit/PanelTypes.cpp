/*
 * Adds the toolkit's container widgets to the type registry it is given, in one pass and grouped
 * by feature. It keeps no state of its own: everything goes into the registry passed in.
 */
#include "game/kit/toolkit/PanelTypes.h"

#include "game/kit/toolkit/SafeAreaView.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/lists/ScrollRectDisableInvisibleAnimations.h"
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"
#include "game/kit/toolkit/pools/PlainPools.h"
#include "game/kit/toolkit/progress-line/ConnectableBehaviour.h"
#include "game/kit/toolkit/sections/FoldableInfoWidget.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/tabs/GenericCaroussel.h"
#include "game/kit/toolkit/tabs/SwitchPanelWidget.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/tooltips/FloatingTextWidget.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"

namespace Halberd {

// The classes themselves are the template arguments, so a new widget needs both its header
// included above and its name in one of these calls. A class left out is not registered by this
// function.
void RegisterPanelTypes(TypeRegistry& types)
{
    types.Add<RectTilePoolWidget, CustomTextPoolWidget, MotionGroupPoolWidget>();
    types.Add<InfiniteScrollBehaviour, InfiniteScrollItem, ScrollRectDisableInvisibleAnimations>();
    types.Add<VerticalScrollTileContentWidget, VerticalScrollTileWidget, VerticalScrollTilePoolWidget>();
    // These two are qualified because they live in the nested ProgressLine namespace.
    types.Add<ProgressLine::ConnectableBehaviour, ProgressLine::FixedConnectableBehaviour>();
    types.Add<TabPanelWidget, SwitchPanelWidget, GenericCaroussel>();
    types.Add<ItemToolTipWidget, PortraitToolTipWidget, TeamBonusTooltipWidget, FloatingTextWidget>();
    types.Add<BasicHeaderWidget, DoubleTitleHeaderWidget, FoldableInfoWidget>();
    types.Add<SafeAreaView>();
}

} // namespace Halberd
