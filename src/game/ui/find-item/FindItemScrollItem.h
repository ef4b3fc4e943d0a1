#pragma once

#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"

namespace Halberd {

class CampaignTileWidget;
class FindItemPVETileWidget;
class MilestoneTileWidget;
class StoreTileWidget;

/// One recycled place of the find-item list. It holds a tile of each kind and shows the one its row needs.
class FindItemScrollItem final : public InfiniteScrollItem
{
    DECLARE_TYPE(FindItemScrollItem, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<FindItemScrollItem>& type);

    void SetModeCampaignMission();
    void SetModeEvent();
    void SetModeMilestone();
    void SetModeStore();

    Handle<FindItemPVETileWidget> pveTile;
    Handle<CampaignTileWidget> eventTile;
    Handle<MilestoneTileWidget> milestoneTile;
    Handle<StoreTileWidget> storeTile;

private:
    void DisableAll();
};

} // namespace Halberd
