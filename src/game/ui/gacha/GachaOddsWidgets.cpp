/*
 * Draws the odds as nested recycling lists: a column widget shows lines, and each line shows one
 * entry as a group, a sub-group or a row of item tiles. The widgets are reused as the lists
 * scroll, so lasting state such as the unfolded flag lives in the entries, which a column reaches
 * through a pointer to a list it does not own. A tap travels up from group to column, which marks
 * the entry and calls its owner; the owner edits the list and asks for a redraw. A column must be
 * initialised before it gets content.
 */
#include "game/ui/gacha/GachaOddsWidgets.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// Counts the odds tiles of the whole run, so that each gets a name of its own.
struct GachaOddsTileCounter
{
    int next = 0;
};

} // namespace

void GachaOddsItemTileWidget::Describe(TypeBuilder<GachaOddsItemTileWidget>& type)
{
    type.Field("oddsText", &Self::_oddsText).Required();
}

void GachaOddsItemTileWidget::SetItemTileWithOdds(Ref<Sprite> icon, int minQuantity, int maxQuantity, uint32_t itemId,
                                                  int mask, float odds)
{
    SetItemTileWithRange(std::move(icon), minQuantity, maxQuantity, itemId, mask, true);
    _oddsText->SetText(StringFormatHelper::ToPercentage(odds));
}

void GachaOddsItemRowWidget::Describe(TypeBuilder<GachaOddsItemRowWidget>& type)
{
    type.Field("itemTiles", &Self::itemTiles).Required();
}

// Appends the running counter to each tile's name: "Tile" becomes "Tile - 4" when the counter
// stands at 4. A second run would append another number, so InitTile checks IsInitialized first.
void GachaOddsItemRowWidget::Initialize()
{
    int& counter = Global<GachaOddsTileCounter>().next;
    for (const Handle<GachaOddsItemTileWidget>& tile : itemTiles) {
        tile->Owner().SetName(fmt::format("{} - {}", tile->Owner().Name(), counter));
        ++counter;
    }
    _isInitialized = true;
}

// Rows are reused, so tiles beyond the entry's items are switched off and the others on again: a
// row with one item shows the first tile and hides the rest.
void GachaOddsItemRowWidget::SetContent(GachaOddsItemRowUIData& data)
{
    for (size_t index = 0; index < itemTiles.size(); ++index) {
        GachaOddsItemTileWidget& tile = *itemTiles[index];
        const bool isShown = index < data.items.size();
        tile.Owner().SetActive(isShown);
        if (!isShown) {
            continue;
        }
        GachaOddsUIData& entry = *data.items[index];
        // The sprite is loaded on first display and kept in the entry, so scrolling back to it
        // needs no new load.
        if (!entry.icon && !entry.iconPath.empty()) {
            entry.icon = GameAccessor::Assets().Load<Sprite>(entry.iconPath);
        }
        tile.SetItemTileWithOdds(entry.icon, entry.minQuantity, entry.maxQuantity, entry.uniqueId, ITEM_TILE_MASK,
                                 entry.odds);
    }
}

// The title and the animator are the two parts not marked as required, hence the checks before
// they are used.
void GachaOddsGroupWidget::Describe(TypeBuilder<GachaOddsGroupWidget>& type)
{
    type.Field("title", &Self::title);
    type.Field("oddsText", &Self::oddsText).Required();
    type.Field("quantityText", &Self::quantityText).Required();
    type.Field("itemTypeImage", &Self::itemTypeImage).Required();
    type.Field("button", &Self::button).Required();
    type.Field("animator", &Self::animator);
}

void GachaOddsGroupWidget::Initialize()
{
    button->InitButton();
    button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnGroupClicked}});
    button->ChangeState(ButtonStateEnum::NORMAL);
    _isInitialized = true;
}

// Overwrites the id and the selection left by the entry shown before; the next tap reports this id
// and flips this flag.
void GachaOddsGroupWidget::SetContent(const GachaOddsGroupUIData& data)
{
    if (title) {
        title->SetText(data.name);
    }
    lootTableId = data.UniqueId();
    oddsText->SetText(StringFormatHelper::ToPercentage(data.odds));
    quantityText->SetText(StringFormatHelper::GetRewardFormat(data.minQuantity, data.maxQuantity));
    itemTypeImage->SetSprite(data.icon);
    // A category without a picture shows none rather than a blank square.
    itemTypeImage->Owner().SetActive(data.icon != nullptr);
    IsSelected = data.isSelected;
    ShowSelection();
}

// The widget flips and shows its own flag before telling the listeners. The lasting flag in the
// entry is set by the column, which is one of them.
void GachaOddsGroupWidget::OnGroupClicked(int)
{
    IsSelected = !IsSelected;
    ShowSelection();
    // A listener may refill this very line.
    const std::vector<ClickedCallback> listeners = OnClicked;
    const uint32_t tableId = lootTableId;
    const bool isSelected = IsSelected;
    for (const ClickedCallback& listener : listeners) {
        listener(tableId, isSelected);
    }
}

void GachaOddsGroupWidget::ShowSelection()
{
    if (animator) {
        animator->SetBool(IS_SELECTED_ANIMATION_KEY, IsSelected);
    }
}

void GachaOddsScrollItem::Describe(TypeBuilder<GachaOddsScrollItem>& type)
{
    type.Field("group", &Self::group).Required();
    type.Field("subGroup", &Self::subGroup).Required();
    type.Field("itemRow", &Self::itemRow).Required();
}

// Initialisation runs once per widget, but the callback is added on each call. Calling this twice
// without UnbindTile in between would report each tap twice.
void GachaOddsScrollItem::InitTile(const GachaOddsGroupWidget::ClickedCallback& callback)
{
    for (const Handle<GachaOddsGroupWidget>& widget : {group, subGroup}) {
        if (!widget->IsInitialized()) {
            widget->Initialize();
        }
        widget->OnClicked.push_back(callback);
    }
    if (!itemRow->IsInitialized()) {
        itemRow->Initialize();
    }
}

// The kind of entry decides which part of the line is shown. An entry of neither kind leaves the
// parts as they were.
void GachaOddsScrollItem::SetWidgetContent(IGachaOddsUIData& entry)
{
    Owner().SetActive(true);
    if (auto* groupEntry = Cast<GachaOddsGroupUIData>(&entry)) {
        SetGroupContent(*groupEntry);
    } else if (auto* row = Cast<GachaOddsItemRowUIData>(&entry)) {
        SetItemRowContent(*row);
    }
}

// Just one of the three parts may be active, as a reused line may have shown another kind before.
// The two others are switched off here, as in SetItemRowContent.
void GachaOddsScrollItem::SetGroupContent(GachaOddsGroupUIData& entry)
{
    GachaOddsGroupWidget& shown = entry.isSubGroup ? *subGroup : *group;
    GachaOddsGroupWidget& hidden = entry.isSubGroup ? *group : *subGroup;
    itemRow->Owner().SetActive(false);
    hidden.Owner().SetActive(false);
    shown.Owner().SetActive(true);
    shown.SetContent(entry);
}

void GachaOddsScrollItem::SetItemRowContent(GachaOddsItemRowUIData& entry)
{
    group->Owner().SetActive(false);
    subGroup->Owner().SetActive(false);
    itemRow->Owner().SetActive(true);
    itemRow->SetContent(entry);
}

// Drops all listeners of both group widgets, not just the column's own.
void GachaOddsScrollItem::UnbindTile()
{
    for (const Handle<GachaOddsGroupWidget>& widget : {group, subGroup}) {
        if (widget) {
            widget->OnClicked.clear();
        }
    }
}

void GachaOddsLayoutWidget::Describe(TypeBuilder<GachaOddsLayoutWidget>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("infiniteScrollBehaviour", &Self::infiniteScrollBehaviour).Required();
}

// Must run before SetWidgetContent, which uses the scroll created here. The lines come from that
// scroll, so they are initialised last.
void GachaOddsLayoutWidget::Init(GroupClickedCallback callback)
{
    groupClicked = std::move(callback);
    InitInfiniteScroll();
    InitTiles();
}

void GachaOddsLayoutWidget::InitInfiniteScroll()
{
    infiniteScroll = New<VerticalInfiniteScrollView<GachaOddsScrollItem>>(infiniteScrollBehaviour);
    infiniteScroll->reindexed.Bind({this, &Self::RefreshTileDependingOnIndex});
}

void GachaOddsLayoutWidget::InitTiles()
{
    for (const auto& [entryIndex, line] : infiniteScroll->GetActiveArea()) {
        if (line) {
            line->InitTile({this, &Self::OnGroupClicked});
        }
    }
}

void GachaOddsLayoutWidget::SetWidgetContent(int columnIndex, const std::string& columnTitle, GachaOddsColumn& entries)
{
    // The index and the list are set before the scroll is touched, so that a reindexed call raised
    // meanwhile reads the new list.
    index = columnIndex;
    oddsToDisplay = &entries;
    _title->SetText(columnTitle);
    infiniteScroll->SetCapacity(static_cast<int>(entries.size()));
    // New content starts at the top, while groups unfolded earlier remain so, as their entries are
    // still in the list.
    infiniteScroll->SetIndex(0);
    RefreshVisibleTiles();
}

void GachaOddsLayoutWidget::RefreshVisibleTiles()
{
    for (const auto& [entryIndex, line] : infiniteScroll->GetActiveArea()) {
        if (line) {
            RefreshTileDependingOnIndex(*line, entryIndex);
        }
    }
}

// Lines past either end of the list, or asked for before there is a list, keep what they showed.
void GachaOddsLayoutWidget::RefreshTileDependingOnIndex(GachaOddsScrollItem& line, int entryIndex)
{
    if (oddsToDisplay && entryIndex >= 0 && entryIndex < std::ssize(*oddsToDisplay)) {
        line.SetWidgetContent(*(*oddsToDisplay)[static_cast<size_t>(entryIndex)]);
    }
}

// Called after the list has grown or shrunk. The capacity follows at once, but the scroll to the
// tapped group and the refill wait for the end of the frame, so they run after the tap's handlers.
// SetWidgetContent must have supplied a list before.
void GachaOddsLayoutWidget::RefreshGachaOdds(int entryIndex)
{
    infiniteScroll->SetCapacity(static_cast<int>(oddsToDisplay->size()));
    StartRoutine(ScrollAtEndOfFrame(entryIndex));
}

Task<> GachaOddsLayoutWidget::ScrollAtEndOfFrame(int entryIndex)
{
    co_await EndOfFrame();
    infiniteScroll->SetIndex(entryIndex);
    RefreshVisibleTiles();
}

// Finds the tapped group by its table id, as the line knows no position; the first entry with that
// id is taken. An id no longer in the list is ignored.
void GachaOddsLayoutWidget::OnGroupClicked(uint32_t lootTableId, bool isSelected)
{
    if (!oddsToDisplay) {
        return;
    }
    for (size_t position = 0; position < oddsToDisplay->size(); ++position) {
        IGachaOddsUIData& entry = *(*oddsToDisplay)[position];
        if (entry.UniqueId() != lootTableId) {
            continue;
        }
        if (auto* group = Cast<GachaOddsGroupUIData>(&entry)) {
            // Set before the owner is called, so that the flag is already right when the owner
            // edits the list and when a reused line shows this entry again.
            group->isSelected = isSelected;
        }
        if (groupClicked) {
            groupClicked({.GroupIndex = static_cast<int>(position),
                          .ColumnIndex = index,
                          .LootTableId = lootTableId,
                          .IsSelected = isSelected});
        }
        // The owner may have inserted or erased entries by now, so the loop must not go on over
        // the changed list.
        return;
    }
}

void GachaOddsLayoutWidget::UnbindTiles()
{
    if (!infiniteScroll) {
        return;
    }
    for (const auto& [entryIndex, line] : infiniteScroll->GetActiveArea()) {
        if (line) {
            line->UnbindTile();
        }
    }
}

// The scroll is null if Init has not run. Otherwise both directions are cut: the scroll's calls to
// this column and the lines' tap callbacks.
void GachaOddsLayoutWidget::OnDestroy()
{
    if (infiniteScroll) {
        infiniteScroll->reindexed.UnbindAll(this);
    }
    UnbindTiles();
}

void GachaOddsItemWidget::Describe(TypeBuilder<GachaOddsItemWidget>& type)
{
    type.Field("oddsValue", &Self::_oddsValue).Required();
    type.Field("itemTypeImage", &Self::_itemTypeImage).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
}

void GachaOddsItemWidget::Init()
{
    _tileButton->onPress.Add({this, &Self::OnTilePressed});
}

// Keeps the id and the rate as well as showing them, since a later press sends both to the tooltip
// listeners.
void GachaOddsItemWidget::SetOddsItem(uint32_t itemTypeID, Ref<Sprite> icon, float chances)
{
    _oddsCategoryID = itemTypeID;
    _dropRate = chances;
    _itemTypeImage->SetSprite(std::move(icon));
    _oddsValue->SetText(StringFormatHelper::ToPercentage(chances));
}

// The tooltip's data goes out before the press itself, so a listener that opens the tooltip on the
// second signal already has it. Both signals fire whatever the value of isPressed.
void GachaOddsItemWidget::OnTilePressed(bool isPressed)
{
    onSetToolTipInfo.Execute(_oddsCategoryID, _dropRate);
    onTilePressed.Execute(isPressed, Owner().transform);
}

void GachaOddsItemWidget::OnDestroy()
{
    // Takes back the listener that Init added, unless the button is already gone.
    if (_tileButton) {
        _tileButton->onPress.RemoveAll(this);
    }
}

} // namespace Halberd
