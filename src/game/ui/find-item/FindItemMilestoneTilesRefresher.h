#pragma once

#include "game/data/find-item/MilestoneLocationTileData.h"
#include "game/data/kinds/UnlockableType.h"
#include "game/ui/find-item/FindItemTilesRefresher.h"

namespace Halberd {

class PlayerProgressionModel;
class UnlockablesConfigModel;

/// The milestones tab: the game features that give the item (solo PvP, guild war, daily objectives, login rewards).
/// A locked PvP tile goes last, and a locked guild war tile after it.
class FindItemMilestoneTilesRefresher final : public FindItemTilesRefresher
{
    DECLARE_TYPE(FindItemMilestoneTilesRefresher, FindItemTilesRefresher);

public:
    static constexpr int TYPE_PVP = 0;
    static constexpr int TYPE_GUILD_PVP = 1;
    static constexpr int TYPE_DAILY_OBJECTIVES = 2;
    static constexpr int TYPE_DAILY_LOGIN = 3;

    FindItemMilestoneTilesRefresher(Handle<Object> results, Handle<FindItemScrollView> list,
                                    Handle<ItemsConfigModel> items, Handle<GearsConfigModel> gears,
                                    Handle<PlayerProgressionModel> player, Handle<UnlockablesConfigModel> unlockables,
                                    Delegate<void(int)> callback);

    /// Daily and lifetime login rewards make one tile.
    int GetDisplayableTilesCount() const;

    void RefreshMilestonePage();
    void RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index) override;

    const std::vector<int>& PresentedList() const { return _presentedList; }

private:
    bool IsLocked(int milestoneType) const;
    void Present(int milestoneType);
    void MoveToEndIfLocked(int milestoneType);

    std::array<std::string, 4> _localizationKeys;
    std::array<std::string, 4> _milestoneIllustrationsPaths;
    std::array<UnlockableType, 2> _unlockableTypeByMilestoneType;
    std::array<MilestoneLocationTileData, 4> _dataByType;
    std::vector<int> _presentedList;
    std::string textEnter;
    std::string textLocked;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UnlockablesConfigModel> _unlockablesModel;
    Delegate<void(int)> _callback;
};

} // namespace Halberd
