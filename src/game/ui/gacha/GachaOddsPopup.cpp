/*
 * Turns the loot tables of the store's current offer into flat lists of display entries, one list
 * for each table found, and hands each list to a column widget that shows it in place. A tap comes
 * back with the column, position and table id; the popup then splices that table's entries in
 * after the tapped group, or erases them, and has the visible column redraw. Folding recounts the
 * rows and groups that unfolding inserted, so the two must stay in step. A second popup shows the
 * texts and rewards of the selected category, filling its tiles in a routine that may wait a
 * frame.
 */
#include "game/ui/gacha/GachaOddsPopup.h"

#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorService.h"
#include "game/ui/items/ItemPoolWidget.h"

#include <algorithm>
#include <limits>

namespace Halberd {
namespace {

constexpr char REWARD_COUNT_TAG[] = "{:RewardCount}";
constexpr char INDEX_TAG[] = "{:Index}";
constexpr int CATEGORY_TILE_MASK = 37;

// Swaps the first occurrence of the tag only: "Drop {:Index}" with "2" gives "Drop 2". A text
// without the tag comes back unchanged.
std::string Replaced(std::string text, std::string_view tag, const std::string& value)
{
    if (const size_t at = text.find(tag); at != std::string::npos) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

// Groups and items both count, as both are LootReward children. Children of another type are left
// out, as they are in SplitData, so the sum covers just the entries that get displayed:
// frequencies of 50, 30 and 20 make 100.
float SumOfFrequencies(const LootTable& table)
{
    float sum = 0;
    for (const Ref<ALootTableItem>& child : table.Children()) {
        if (const auto* reward = Cast<LootReward>(child.Get())) {
            sum += static_cast<float>(reward->frequency);
        }
    }
    return sum;
}

} // namespace

void GachaOddsPopup::Describe(TypeBuilder<GachaOddsPopup>& type)
{
    type.Field("nbDropTitle", &Self::_nbDropTitle).Required();
    type.Field("gachaTitle", &Self::_gachaTitle).Required();
    type.Field("infiniteScrollBehaviour", &Self::infiniteScrollBehaviour).Required();
}

void GachaOddsPopup::Initialize()
{
    // The models come first, as RefreshAll uses them without a check.
    itemModel = GetModel<ItemsConfigModel>();
    gearModel = GetModel<GearsConfigModel>();
    lootTableModel = GetModel<LootTablesConfigModel>();
    storeModel = GetTesselModel<StoreModel>(this);
    RefreshAll();
}

void GachaOddsPopup::OnDestroy()
{
    Super::OnDestroy();
    // The scroll exists only once an offer was found. Its delegate refers to this popup, so the
    // binding has to go with it.
    if (infiniteScroll) {
        infiniteScroll->reindexed.UnbindAll(this);
    }
}

// Clears the lists first, so without a current offer there are no columns and no scroll. With one,
// the order of the last three calls matters: the scroll supplies the columns, and InitColumns
// gives each its own inner scroll, which RefreshColumns needs to fill them.
void GachaOddsPopup::RefreshAll()
{
    oddsByColumnIndex.clear();
    const Ref<StoreOffer> offer = storeModel->CurrentStoreOffer();
    if (!offer) {
        return;
    }
    const std::string count = std::to_string(offer->lootReferences.size());
    _nbDropTitle->SetText("GACHA_ODDS_DROP_GARANTEED"_key.ToUpperReplace(REWARD_COUNT_TAG, count));
    _gachaTitle->SetText(Localization::GetReadable(offer->nameKey, true));

    // The columns keep their places from here on, as each column widget shows its list in place.
    oddsByColumnIndex.reserve(offer->lootReferences.size());
    for (const uint32_t tableId : offer->lootReferences) {
        // An unknown table adds no column, so the indexes stay dense: if the second of three
        // references is unknown, the third becomes column 1. The reserved space is then merely
        // larger than needed.
        if (const LootTable* table = lootTableModel->FindTable(tableId)) {
            oddsByColumnIndex.emplace_back();
            // A parent of -1 stands for the top level: entries start at position 0 and groups are
            // not marked as sub-groups.
            PrepareOddsToDisplay(*table, static_cast<int>(oddsByColumnIndex.size()) - 1, -1);
        }
    }
    InitInfiniteScroll();
    InitColumns();
    RefreshColumns(0);
}

void GachaOddsPopup::InitInfiniteScroll()
{
    infiniteScroll = New<HorizontalInfiniteScrollView<GachaOddsLayoutWidget>>(infiniteScrollBehaviour);
    infiniteScroll->reindexed.Bind({this, &Self::RefreshColumnDependingOnIndex});
}

void GachaOddsPopup::InitColumns()
{
    for (const auto& [index, column] : infiniteScroll->GetActiveArea()) {
        if (column) {
            column->Init({this, &Self::RefreshGroup});
        }
    }
}

void GachaOddsPopup::RefreshColumns(int index)
{
    infiniteScroll->SetCapacity(static_cast<int>(oddsByColumnIndex.size()));
    infiniteScroll->SetIndex(index);
    RefreshVisibleColumns();
}

void GachaOddsPopup::RefreshVisibleColumns()
{
    for (const auto& [index, column] : infiniteScroll->GetActiveArea()) {
        if (column) {
            RefreshColumnDependingOnIndex(*column, index);
        }
    }
}

// Runs for the visible columns after a refresh and again when the scroll reindexes one. An index
// outside the list leaves the tile as it was. Indexes count from 0 and titles from 1, so column 0
// is titled with 1.
void GachaOddsPopup::RefreshColumnDependingOnIndex(GachaOddsLayoutWidget& tile, int index)
{
    if (index < 0 || index >= std::ssize(oddsByColumnIndex)) {
        return;
    }
    const std::string title = Replaced("DROP_LABEL"_key.Get(), INDEX_TAG, std::to_string(index + 1));
    tile.SetWidgetContent(index, title, oddsByColumnIndex[static_cast<size_t>(index)]);
}

// A reward with children of its own is a group, one without is an item; each list keeps the
// table's order. The pointers are borrowed from the table and must not outlive it. Unfolding and
// folding both split through here, which keeps their counts equal.
void GachaOddsPopup::SplitData(const LootTable& table, std::vector<const LootReward*>& groups,
                               std::vector<const LootReward*>& items) const
{
    groups.clear();
    items.clear();
    for (const Ref<ALootTableItem>& child : table.Children()) {
        if (const auto* reward = Cast<LootReward>(child.Get())) {
            (reward->Children().empty() ? items : groups).push_back(reward);
        }
    }
}

// Inserts one level of a table, rows before groups, starting right after the parent. With the
// parent at 4, seven items and two groups, the rows land at 5, 6 and 7 and the groups at 8 and 9.
// The column must exist already, or at() throws.
void GachaOddsPopup::PrepareOddsToDisplay(const LootTable& table, int columnIndex, int parentIndex)
{
    GachaOddsColumn& column = oddsByColumnIndex.at(static_cast<size_t>(columnIndex));
    const float sumOdds = SumOfFrequencies(table);
    std::vector<const LootReward*> groups;
    std::vector<const LootReward*> items;
    SplitData(table, groups, items);

    auto base = static_cast<std::ptrdiff_t>(parentIndex < 0 ? 0 : parentIndex + 1);
    for (size_t group = 0; group < groups.size(); ++group) {
        // Groups go in first, from base on. Each row inserted at base afterwards pushes them down,
        // which is how they end up below the rows.
        column.insert(column.begin() + base + static_cast<std::ptrdiff_t>(group),
                      GetGroupData(*groups[group], sumOdds, parentIndex >= 0));
    }
    auto row = New<GachaOddsItemRowUIData>();
    for (size_t item = 0; item < items.size(); ++item) {
        row->items.push_back(GetItemData(*items[item], sumOdds));
        // A row closes at three items or at the last one, so seven items make rows of 3, 3 and 1.
        // Without items no row is inserted, and the empty row made after the last one is dropped.
        if (std::ssize(row->items) == GachaOddsItemRowWidget::ITEM_PER_ROW || item + 1 == items.size()) {
            column.insert(column.begin() + base, row);
            ++base;
            row = New<GachaOddsItemRowUIData>();
        }
    }
}

// Undoes PrepareOddsToDisplay. Entries of unfolded sub-groups are removed first, so that the
// table's own entries form one run right after the parent. With the parent at 2, four items and
// one sub-group unfolded to a single row, the rows are at 3 and 4, the sub-group at 5 and its row
// at 6: entry 6 goes first, then 3 to 5.
void GachaOddsPopup::PrepareOddsToHide(const LootTable& table, int columnIndex, int parentIndex)
{
    std::vector<const LootReward*> groups;
    std::vector<const LootReward*> items;
    SplitData(table, groups, items);
    GachaOddsColumn& column = oddsByColumnIndex.at(static_cast<size_t>(columnIndex));

    // Unfolded sub-groups go first, the deepest before their parents.
    for (const LootReward* group : groups) {
        if (!IsGroupSelected(group->itemId, columnIndex)) {
            continue;
        }
        const LootTable* subTable = lootTableModel->FindTable(group->itemId);
        if (!subTable) {
            continue;
        }
        // The position is looked up afresh for each group, as folding an earlier one shifts those
        // behind it. parentIndex itself stays valid, because the erased entries lie after it.
        for (size_t position = 0; position < column.size(); ++position) {
            if (column[position]->UniqueId() == group->itemId) {
                PrepareOddsToHide(*subTable, columnIndex, static_cast<int>(position));
                break;
            }
        }
    }
    // Rounds up: seven items give (7 + 3 - 1) / 3 = 3 rows, six give 2. This matches the inserted
    // rows only because each item gets an entry, even one without a config.
    const size_t rows =
        (items.size() + GachaOddsItemRowWidget::ITEM_PER_ROW - 1) / GachaOddsItemRowWidget::ITEM_PER_ROW;
    const auto first = column.begin() + parentIndex + 1;
    // The count is capped at what follows the parent, so that the erase stops at the column's end.
    const auto count = static_cast<std::ptrdiff_t>(std::min(rows + groups.size(), column.size() - (parentIndex + 1)));
    column.erase(first, first + count);
}

// The group's itemId is used as a loot table id. An unknown table still yields an entry, since
// PrepareOddsToHide counts one for each group. The uniqueId set here is what a tap reports and
// RefreshGroup looks up again.
Ref<GachaOddsGroupUIData> GachaOddsPopup::GetGroupData(const LootReward& group, float sumOdds, bool isSubGroup) const
{
    auto data = New<GachaOddsGroupUIData>();
    const LootTable* table = lootTableModel->FindTable(group.itemId);
    if (!table) {
        return data;
    }
    // Opposite extremes let the first reward set both bounds: ranges of 2 to 5 and 1 to 3 give 1
    // to 5.
    data->minQuantity = std::numeric_limits<int>::max();
    data->maxQuantity = std::numeric_limits<int>::min();
    for (const Ref<LootReward>& reward : table->singleLootRewards) {
        data->minQuantity = std::min(data->minQuantity, reward->minQuantity);
        data->maxQuantity = std::max(data->maxQuantity, reward->maxQuantity);
    }
    // The first leaf alone decides the category of the whole group; an item without a known
    // category counts as 0.
    if (const auto* leaf = Cast<LootReward>(group.GetFirstLeaf())) {
        data->categoryId = itemModel->gachaOddsCategoryIdByItemId.GetOr(leaf->itemId, 0);
    }
    data->isSubGroup = isSubGroup;
    data->uniqueId = table->id;
    data->SetOdds(static_cast<float>(group.frequency), sumOdds);
    if (const GachaOddsConfig* config = itemModel->gachaOddsById.Find(data->categoryId)) {
        data->name = Localization::Get(config->name);
        data->icon = Assets().Load<Sprite>(config->icon);
    }
    return data;
}

// Stores the icon's path only; the row widget loads the sprite when it first shows the entry. An
// item without a config still returns an entry, which keeps the row count right for folding.
Ref<GachaOddsUIData> GachaOddsPopup::GetItemData(const LootReward& item, float sumOdds) const
{
    auto data = New<GachaOddsUIData>();
    const Ref<ItemConfig> config = ItemHelper::GetItem(item.itemId, *itemModel, *gearModel);
    if (!config) {
        return data;
    }
    data->uniqueId = item.itemId;
    data->iconPath = config->iconPath;
    data->minQuantity = item.minQuantity;
    data->maxQuantity = item.maxQuantity;
    data->SetOdds(static_cast<float>(item.frequency), sumOdds);
    return data;
}

// The first entry with this id decides, and an absent one counts as folded. The flag is written by
// the column widget before it reports the tap.
bool GachaOddsPopup::IsGroupSelected(uint32_t lootTableId, int columnIndex) const
{
    for (const Ref<IGachaOddsUIData>& entry : oddsByColumnIndex.at(static_cast<size_t>(columnIndex))) {
        if (entry->UniqueId() == lootTableId) {
            const auto* group = Cast<GachaOddsGroupUIData>(entry.Get());
            return group && group->isSelected;
        }
    }
    return false;
}

// Edits the list first and redraws after, as the widget reads the new size from it. An unknown
// table changes nothing. A column out of view needs no redraw: it is filled from the edited list
// when it scrolls in.
void GachaOddsPopup::RefreshGroup(const GachaOddsLayoutWidget::UIElementInteraction& interaction)
{
    const LootTable* table = lootTableModel->FindTable(interaction.LootTableId);
    if (!table) {
        return;
    }
    if (interaction.IsSelected) {
        PrepareOddsToDisplay(*table, interaction.ColumnIndex, interaction.GroupIndex);
    } else {
        PrepareOddsToHide(*table, interaction.ColumnIndex, interaction.GroupIndex);
    }
    if (!infiniteScroll) {
        return;
    }
    for (const auto& [index, column] : infiniteScroll->GetActiveArea()) {
        if (column && index == interaction.ColumnIndex) {
            column->RefreshGachaOdds(interaction.GroupIndex);
            return;
        }
    }
}

void GachaCategoryInfoPopup::Describe(TypeBuilder<GachaCategoryInfoPopup>& type)
{
    type.Field("headerTitle", &Self::_headerTitle).Required();
    type.Field("headerDescription", &Self::_headerDescription).Required();
    type.Field("rewardList", &Self::_rewardList).Required();
}

void GachaCategoryInfoPopup::Initialize()
{
    storeModel = GetTesselModel<StoreModel>(this);
    itemsModel = GetModel<ItemsConfigModel>();
    gearsConfigModel = GetModel<GearsConfigModel>();
    _rewardList->Init(true, true, false);
    RefreshAll();
}

void GachaCategoryInfoPopup::RefreshAll()
{
    const Ref<StoreOffer> offer = storeModel->CurrentStoreOffer();
    if (!offer || offer->rarityTexts.empty()) {
        return;
    }
    const int selected = storeModel->gachaCategorySelected;
    // A selection outside the texts falls back to the first: with four texts, both -1 and 4 give
    // index 0.
    const int index = selected >= 0 && selected < std::ssize(offer->rarityTexts) ? selected : 0;
    const GachaRarityData& rarity = offer->rarityTexts[static_cast<size_t>(index)];
    _headerTitle->SetText(Localization::GetReadable(rarity.title, true));
    _headerDescription->SetText(Localization::GetReadable(rarity.description));
    StartRoutine(RefreshRewardDelayed());
}

Task<> GachaCategoryInfoPopup::RefreshRewardDelayed()
{
    // Waits a frame only when the service says so; otherwise the tiles are filled without delay.
    if (CommunicatorService::IsNextFrameDelayedEventsCall()) {
        co_await NextFrame();
    }
    RefreshRewards();
}

void GachaCategoryInfoPopup::RefreshRewards()
{
    // The offer is read again rather than passed in, as a frame may have gone by since RefreshAll.
    const Ref<StoreOffer> offer = storeModel->CurrentStoreOffer();
    const auto* rewards = offer ? offer->categoryIndexToSingleRewards.Find(storeModel->gachaCategorySelected) : nullptr;
    if (!rewards) {
        // A rarity that the offer gives nothing of shows no tiles.
        _rewardList->EndOfRefresh(0);
        return;
    }
    int count = 0;
    for (const auto& [itemId, range] : *rewards) {
        // Plain items are searched before gear. A reward found in neither still takes a tile, with
        // no icon, so count stays equal to the number of tiles filled.
        Ref<ItemConfig> config = itemsModel->itemsById.GetOr(itemId, nullptr);
        if (!config) {
            config = gearsConfigModel->gearItemsById.GetOr(itemId, nullptr);
        }
        const Ref<Sprite> icon = config ? Assets().Load<Sprite>(config->iconPath) : nullptr;
        _rewardList->GetTile(count).SetItemTile(icon, range.min, range.max, itemId, CATEGORY_TILE_MASK,
                                                CraftableItemStateEnum::NULL_STATE, true);
        ++count;
    }
    _rewardList->EndOfRefresh(count);
    // The refresh hides the tiles for their reveal, which the list played as it was shown: one that waited a frame
    // comes after it, and plays it again.
    MotionSequence* reveal = _rewardList->motionSequence();
    if (reveal && _rewardList->Owner().IsActiveInHierarchy()) {
        reveal->PlayForward();
    }
}

} // namespace Halberd
