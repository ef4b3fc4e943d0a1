/*
 * Chooses and orders up to four milestone tiles for an item search, one per milestone type. The
 * constructor prepares the texts and pictures that don't change in _dataByType;
 * RefreshMilestonePage then lists the types the search results name in _presentedList and passes
 * their count to LayOut. RefreshTileDependingOnIndex maps a list position back through that list
 * to the type's data, so the page has to be refreshed before tiles are drawn.
 */
#include "game/ui/find-item/FindItemMilestoneTilesRefresher.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/ui/find-item/FindItemScrollItem.h"
#include "game/ui/find-item/MilestoneTileWidget.h"

namespace Halberd {
namespace {

constexpr char ILLUSTRATIONS_FOLDER[] = "UI/FindItemBackgrounds/";

} // namespace

FindItemMilestoneTilesRefresher::FindItemMilestoneTilesRefresher(
    Handle<Object> results, Handle<FindItemScrollView> list, Handle<ItemsConfigModel> items,
    Handle<GearsConfigModel> gears, Handle<PlayerProgressionModel> player, Handle<UnlockablesConfigModel> unlockables,
    Delegate<void(int)> callback)
    : FindItemTilesRefresher(std::move(results), std::move(list), std::move(items), std::move(gears)),
      _localizationKeys{"PVP", "GUILD_WAR_TITLE", "FIND_ITEM_DAILY_OBJECTIVES", "DAILY_REWARD_TITLE"},
      _milestoneIllustrationsPaths{"FindItemBackground_Arena", "FindItemBackground_Guild",
                                   "FindItemBackground_DailyObjectives", "FindItemBackground_DailyLogin"},
      _unlockableTypeByMilestoneType{UnlockableType::PVP, UnlockableType::GUILD_PVP},
      textEnter(Localization::Get("ENTER", true)),
      textLocked(Localization::Get("LOCKED", true)),
      _playerProgressionModel(std::move(player)),
      _unlockablesModel(std::move(unlockables)),
      _callback(std::move(callback))
{
    // The type doubles as the index into the key, illustration and data arrays, so their entries
    // must keep the order of the TYPE constants.
    for (int type = TYPE_PVP; type <= TYPE_DAILY_LOGIN; ++type) {
        MilestoneLocationTileData& data = _dataByType[type];
        data.milestoneType = type;
        data.titleText = Localization::Get(_localizationKeys[type]);
        data.milestoneIllustration = GameAccessor::Assets().Load<Sprite>(
            ILLUSTRATIONS_FOLDER + _milestoneIllustrationsPaths[type], AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        // Only the first two types have an unlockable, and _unlockableTypeByMilestoneType has just
        // two entries, so this test also keeps the index in range.
        if (type <= TYPE_GUILD_PVP) {
            const Ref<UnlockableConfig> unlockable =
                _unlockablesModel->unlockablesByType.GetOr(_unlockableTypeByMilestoneType[type], nullptr);
            // A missing config gives level 0 in the requirement text rather than stopping the
            // setup.
            const int level = unlockable ? unlockable->value : 0;
            data.unlockRequirementText =
                "MIN_LVL_REQUIREMENT"_key.Replace(LocalizationHelper::PLAYER_LEVEL, std::to_string(level));
        }
    }
    // Only entries in the list's active area at this moment get the callback, so the list must be
    // filled before this object is built.
    for (const auto& [index, entry] : _list->GetActiveArea()) {
        entry->milestoneTile->InitTile(_callback);
    }
}

bool FindItemMilestoneTilesRefresher::IsLocked(int milestoneType) const
{
    if (milestoneType > TYPE_GUILD_PVP) {
        return false;
    }
    return !_playerProgressionModel->HasPlayerUnlockable(_unlockableTypeByMilestoneType[milestoneType]);
}

int FindItemMilestoneTilesRefresher::GetDisplayableTilesCount() const
{
    const IItemLocatorModel& results = Results();
    const bool hasLogin = results.dailyRewards || results.lifetimeRewards;
    // Each flag adds 0 or 1 under the same conditions by which RefreshMilestonePage presents a
    // tile, so the two must change together.
    return int(results.soloPvp) + int(results.guildPvp) + int(results.objectives) + int(hasLogin);
}

void FindItemMilestoneTilesRefresher::Present(int milestoneType)
{
    MilestoneLocationTileData& data = _dataByType[milestoneType];
    data.isLocked = IsLocked(milestoneType);
    data.lockedStatusText = data.isLocked ? textLocked : textEnter;
    _presentedList.push_back(milestoneType);
}

void FindItemMilestoneTilesRefresher::MoveToEndIfLocked(int milestoneType)
{
    const auto found = std::ranges::find(_presentedList, milestoneType);
    if (found != _presentedList.end() && _dataByType[milestoneType].isLocked) {
        _presentedList.erase(found);
        _presentedList.push_back(milestoneType);
    }
}

void FindItemMilestoneTilesRefresher::RefreshMilestonePage()
{
    const IItemLocatorModel& results = Results();
    _presentedList.clear();
    if (results.soloPvp) {
        Present(TYPE_PVP);
    }
    if (results.guildPvp) {
        Present(TYPE_GUILD_PVP);
    }
    if (results.objectives) {
        Present(TYPE_DAILY_OBJECTIVES);
    }
    if (results.dailyRewards || results.lifetimeRewards) {
        Present(TYPE_DAILY_LOGIN);
    }
    // Run in this order, since each call moves its locked tile to the very end. With four tiles
    // and both PvP types locked, 0 1 2 3 becomes 1 2 3 0 and then 2 3 0 1.
    MoveToEndIfLocked(TYPE_PVP);
    MoveToEndIfLocked(TYPE_GUILD_PVP);

    for (const auto& [index, entry] : _list->GetActiveArea()) {
        entry->SetModeMilestone();
    }
    LayOut(static_cast<int>(_presentedList.size()));
}

void FindItemMilestoneTilesRefresher::RefreshTileDependingOnIndex(FindItemScrollItem& entry, int index)
{
    // An index outside the presented list leaves the entry as it was.
    if (index < 0 || index >= std::ssize(_presentedList)) {
        return;
    }
    entry.SetModeMilestone();
    MilestoneLocationTileData& data = _dataByType[_presentedList[index]];
    // The status text stays as the page set it.
    data.isLocked = IsLocked(data.milestoneType);
    entry.milestoneTile->RefreshTile(data);
}

} // namespace Halberd
