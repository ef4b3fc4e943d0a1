/*
 * Runs a list tile: SetMissionTile stores what the tile stands for and announces its look as an
 * event, and a tap reports the stored index. The button is found in OnCreate, which has to come
 * before SetMissionTile.
 */
#include "game/kit/toolkit/lists/VerticalScrollTileWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void VerticalScrollTileWidget::Describe(TypeBuilder<VerticalScrollTileWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("content", &Self::_content).Required();
}

void VerticalScrollTileWidget::OnCreate()
{
    tileButton = &Owner().RequireComponent<HB_BaseButton>();
    tileButton->onClick.Add({this, &Self::OnClicked});
}

void VerticalScrollTileWidget::OnDestroy()
{
    // The button is null if OnCreate never found one.
    if (tileButton) {
        tileButton->onClick.RemoveAll(this);
    }
}

void VerticalScrollTileWidget::OnClicked(int)
{
    onTileClicked.Execute(index);
}

void VerticalScrollTileWidget::SetMissionTile(int tileIndex, uint32_t tileIdentifier, bool unlocked, bool isSelected)
{
    isUnlocked = unlocked;
    index = tileIndex;
    identifier = tileIdentifier;

    // An unlocked, unselected tile named "Tile_3" sends "Tile_3EvTileActivated", so tiles need
    // distinct names to be told apart.
    const std::string eventName = Owner().Name() + std::string(TileStateEventSuffix(unlocked, isSelected));
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = eventName, .isDelayed = true});

    Owner().SetActive(true);
    // The selected tile cannot be tapped again, but a locked one still can, and its listener has
    // to tell the difference through isUnlocked.
    tileButton->interactable = !isSelected;
}

void VerticalScrollTileWidget::SetBackgroundcolor(Color colour)
{
    _background->SetColor(colour);
}

std::string_view TileStateEventSuffix(bool isUnlocked, bool isSelected)
{
    if (isUnlocked) {
        return isSelected ? "EvTileSelected" : "EvTileActivated";
    }
    return isSelected ? "EvTileLockedSelected" : "EvTileLocked";
}

void VerticalScrollTilePoolWidget::AddTile(int tileIndex, const std::monostate& args)
{
    Super::AddTile(tileIndex, args);
    // The base call comes first because it appends the tile that back() then returns.
    _tiles.back()->content().InitVerticalScrollTileContent();
}

} // namespace Halberd
