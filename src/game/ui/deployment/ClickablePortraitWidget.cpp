/*
 * Turns clicks and presses on a soldier portrait into signals that carry the soldier's id, and
 * pools such tiles. A tile hooks its button in OnCreate and unhooks it in OnDestroy; in between,
 * SetPickSoldierTile stores the id that both button handlers read, and an id of 0 keeps them
 * silent. The pool binds the caller's handlers as tiles are added or taken, first clearing those
 * it replaces so that a reused tile doesn't also call its former user.
 */
#include "game/ui/deployment/ClickablePortraitWidget.h"

#include "engine/scene/SceneObject.h"
#include "game/data/deployment/SoldierSelectionData.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/soldiers/SoldierPortraitWidget.h"

namespace Halberd {

void ClickablePortraitWidget::Describe(TypeBuilder<ClickablePortraitWidget>& type)
{
    type.Field("portrait", &Self::_portrait).Required();
}

void ClickablePortraitWidget::OnCreate()
{
    Super::OnCreate();
    _holdFeedbackAnchorTransform = _portrait->HoldFeedbackAnchor();
    // Without an anchor in the portrait the tile's own object serves, so that HoldFeedbackAnchor
    // has something to return.
    if (!_holdFeedbackAnchorTransform) {
        _holdFeedbackAnchorTransform = &Owner();
    }
    _baseButton = Owner().GetComponent<HB_BaseButton>();
    if (_baseButton) {
        _baseButton->onClick.Add({this, &Self::OnButtonClicked});
        _baseButton->onPress.Add({this, &Self::OnButtonPressed});
    }
}

void ClickablePortraitWidget::OnDestroy()
{
    // The button is optional, so it is checked here as in OnCreate. Removing both listeners keeps
    // the button from calling a tile that is gone.
    if (_baseButton) {
        _baseButton->onClick.RemoveAll(this);
        _baseButton->onPress.RemoveAll(this);
    }
    Super::OnDestroy();
}

void ClickablePortraitWidget::Init(const ClickHandler& onClicked, const PressHandler& onPressed)
{
    onTileClicked.Dispose();
    onTilePressed.Dispose();
    onTileClicked.Bind(onClicked);
    onTilePressed.Bind(onPressed);
}

void ClickablePortraitWidget::SetPickSoldierTile(const PortraitData& data, Color buffColor)
{
    if (!_portrait) {
        return;
    }
    _portrait->Owner().SetActive(true);
    // Without a progression the id is 0: the tile is still drawn, with rank and power 0, but
    // clicks and presses on it are dropped.
    _soldierID = data.progression ? data.progression->soldierId : 0;
    _portrait->SetSoldierPortrait({
        .portrait = data.portrait,
        .roleIcon = data.soldierRoleIcon,
        .factionIcon = data.soldierFactionIcon,
        .traitIcon = data.soldierTraitIcon,
        .factionBonusIcon = data.soldierFactionBonusIcon,
        .levelText = data.levelText,
        .rank = data.progression ? data.progression->rank : 0,
        .buffColor = buffColor,
        .power = data.progression ? data.progression->power : 0,
        .gotBuff = data.gotBuff,
    });
}

void ClickablePortraitWidget::SetCouldFit(const CouldFit& couldFit)
{
    if (!_portrait) {
        return;
    }
    _portrait->Owner().SetActive(true);
    _portrait->SetCouldFitPortrait(couldFit.upgradeText, couldFit.rank, couldFit.isUnlocked, couldFit.canUnlock,
                                   couldFit.fitGatingResult);
}

void ClickablePortraitWidget::SetEmpty()
{
    if (_portrait) {
        _portrait->Owner().SetActive(false);
    }
    // Cleared even when there is no portrait to hide, so the tile can't go on reporting the
    // soldier it held before.
    _soldierID = 0;
}

void ClickablePortraitWidget::OnButtonClicked(int)
{
    if (_soldierID != 0) {
        onTileClicked.Execute(_soldierID);
    }
}

void ClickablePortraitWidget::OnButtonPressed(bool pressed)
{
    if (_soldierID != 0) {
        onTilePressed.Execute(pressed, _soldierID, *this);
    }
}

ClickablePortraitWidget& ClickablePortraitPoolWidget::GetTile(int index, const ClickablePortraitHandlers& handlers)
{
    // Only a tile already in the pool is rebound here; a new one gets its handlers in AddTile.
    if (!IsMissing(index)) {
        ClickablePortraitWidget& tile = *At(_tiles, index);
        tile.onTileClicked.Dispose();
        // This must match the test in Bind: clearing without it would drop press handlers that
        // Bind doesn't put back.
        if (handlers.onPressed) {
            tile.onTilePressed.Dispose();
        }
        Bind(tile, handlers);
    }
    return Super::GetTile(index, handlers);
}

void ClickablePortraitPoolWidget::AddTile(int index, const ClickablePortraitHandlers& handlers)
{
    Super::AddTile(index, handlers);
    // The new tile is read from the back of _tiles, so this has to follow the base call that puts
    // it there.
    Bind(*_tiles.back(), handlers);
}

void ClickablePortraitPoolWidget::OnDestroy()
{
    // Handles that have become empty are skipped; the others drop their listeners before the base
    // class is torn down.
    for (const Handle<ClickablePortraitWidget>& tile : _tiles) {
        if (tile) {
            tile->onTileClicked.Dispose();
            tile->onTilePressed.Dispose();
        }
    }
    Super::OnDestroy();
}

void ClickablePortraitPoolWidget::Bind(ClickablePortraitWidget& tile, const ClickablePortraitHandlers& handlers)
{
    tile.onTileClicked.Bind(handlers.onClicked);
    if (handlers.onPressed) {
        tile.onTilePressed.Bind(*handlers.onPressed);
    }
}

} // namespace Halberd
