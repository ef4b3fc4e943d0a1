/*
 * Shows one battle as a tile whose colours and icons follow its state, and reports clicks by
 * index. InitTile gives the tile its index, title and click handler; SetTile can then be called
 * again whenever the state or the selection changes.
 */
#include "game/ui/guild-war/GPVPBattleTileWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

using namespace CustomColorHelper;

void GPVPBattleTileWidget::Describe(TypeBuilder<GPVPBattleTileWidget>& type)
{
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("completeIcon", &Self::_completeIcon).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
}

void GPVPBattleTileWidget::InitTile(int tileIndex, const std::string& title)
{
    _tileIndex = tileIndex;
    _lockIcon->SetColor(DISABLE_GREY);
    _completeIcon->SetColor(VALID_GREEN);
    _title->SetText(title);
    // Removed before being added, so that initialising a tile twice still gives one onSelected per
    // click.
    _tileButton->onClick.RemoveAll(this);
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
}

void GPVPBattleTileWidget::OnDestroy()
{
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
    Super::OnDestroy();
}

void GPVPBattleTileWidget::OnTileClicked(int)
{
    onSelected.Execute(_tileIndex);
}

void GPVPBattleTileWidget::SetTile(STATE state, bool isSelected)
{
    const bool isLocked = state == STATE::LOCKED;
    // Selection wins over the lock on the border alone: a selected locked tile has a blue border
    // but keeps its grey title.
    _border->SetColor(isSelected ? ACTIVE_BLUE : isLocked ? DISABLE_GREY : PUR_WHITE);
    _title->SetColor(isLocked ? DISABLE_GREY : PUR_WHITE);
    _completeIcon->Owner().SetActive(state == STATE::COMPLETED);
    // The icon's parent is switched, so everything beside the lock icon under it is hidden too.
    _lockIcon->Owner().Parent()->SetActive(isLocked);
}

} // namespace Halberd
