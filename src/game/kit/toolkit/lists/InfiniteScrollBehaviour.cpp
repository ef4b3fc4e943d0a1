/*
 * Binds the scene's fields of a recycling list, requiring those that AbstractInfiniteScrollView
 * dereferences without a check.
 */
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Halberd {

void InfiniteScrollBehaviour::Describe(TypeBuilder<InfiniteScrollBehaviour>& type)
{
    type.Field("root", &Self::root).Required();
    // May stay empty: the view then gathers the tiles beneath the layout group, inactive ones
    // included.
    type.Field("tiles", &Self::tiles);
    type.Field("placeholderBefore", &Self::placeholderBefore).Required();
    type.Field("placeholderAfter", &Self::placeholderAfter).Required();
    type.Field("scroll", &Self::scroll).Required();
    type.Field("layoutGroup", &Self::layoutGroup).Required();
    type.Field("bufferTilesCount", &Self::bufferTilesCount);
    type.Field("visibleTilesCount", &Self::visibleTilesCount);
}

} // namespace Halberd
