/*
 * Maps a gear piece's crafting state to a numbered button state, and lets that number drive the
 * background, the height and the faint piece image. RefreshAvailableAction chooses the state and
 * its icon, while OnCustomStateChanged applies the size and the piece's colour and visibility. The
 * piece's sprite can arrive before or after a state change, so both paths apply the same
 * visibility rule.
 */
#include "game/ui/soldier-sheet/GearButton.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {
namespace {

using namespace CustomColorHelper;

/// A gear slot's state in which its icon is the equipped piece.
constexpr int EQUIPPED_STATE = 4;
/// The faint piece under a gear slot's icon, on the dark and on the bright backgrounds.
constexpr Color PIECE_ON_DARK_COLOR = LOCKED_BLUE_01.WithAlpha(0.4f);
constexpr Color PIECE_ON_BRIGHT_COLOR = PUR_BLACK.WithAlpha(0.18f);

} // namespace

void GearButton::Describe(TypeBuilder<GearButton>& type)
{
    type.Field("smallHeight", &Self::_smallHeight);
    type.Field("bigHeight", &Self::_bigHeight);
    type.Field("addIcon", &Self::_addIcon);
    type.Field("findIcon", &Self::_findIcon);
    type.Field("lockIcon", &Self::_lockIcon);
    type.Field("findBackground", &Self::_findBackground);
    type.Field("piece", &Self::_piece);
}

void GearButton::InitStates()
{
    // Only the width of this size is used later; the height is replaced at each state change.
    _newSize = GetRectTransform().SizeDelta();
    AddLook(0, {_background, PUR_BLACK});
    AddLook(1, {_findBackground, PUR_WHITE});
    AddLook(2, {_ctaBackground, PUR_WHITE});
    // These three share the dark background of state 0, so only states 1 and 2 look bright.
    for (const int id : {3, 4, 5}) {
        AddLook(id, {_background, PUR_BLACK});
    }
}

void GearButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // States 1 and 2 have the bright backgrounds, so this flag picks both the height and the
    // piece's colour. State 2 gives _bigHeight and the dark tint; state 4 gives _smallHeight and
    // the pale one.
    const bool isBig = state.stateId == 1 || state.stateId == 2;
    GetRectTransform().SetSizeDelta({_newSize.x, static_cast<float>(isBig ? _bigHeight : _smallHeight)});
    if (_piece) {
        // Hidden without a sprite too, so that no empty image is drawn.
        _piece->Owner().SetActive(state.stateId != EQUIPPED_STATE && _piece->GetSprite());
        _piece->SetColor(isBig ? PIECE_ON_BRIGHT_COLOR : PIECE_ON_DARK_COLOR);
    }
}

void GearButton::RefreshAvailableAction(CraftableItemStateEnum craftingState)
{
    using enum CraftableItemStateEnum;
    switch (craftingState) {
    case LOCKED:
    case OWNED_BUT_LOCK:
        // Locked wins over ownership: an owned piece that is still locked shows the lock, not the
        // add icon.
        ChangeState(3);
        RefreshIcon(_lockIcon, LOCKED_BLUE_01);
        break;
    case OWNED:
    case CAN_CRAFT:
        ChangeState(2);
        RefreshIcon(_addIcon, PUR_BLACK);
        break;
    // Any state not named above means that the piece has yet to be found.
    default:
        ChangeState(1);
        RefreshIcon(_findIcon, PUR_BLACK);
        break;
    }
}

void GearButton::RefreshIcon(Ref<Sprite> icon, Color color)
{
    // Image 1 of the button's list is the state's icon; a button without it is left alone.
    Image* image = GetIcon(1);
    if (!image) {
        return;
    }
    image->Owner().SetActive(icon != nullptr);
    // With no sprite, the image is only switched off and keeps its former sprite and colour.
    if (icon) {
        image->SetSprite(std::move(icon));
        image->SetColor(color);
    }
}

void GearButton::RefreshPiece(Ref<Sprite> piece)
{
    if (!_piece) {
        return;
    }
    _piece->SetSprite(std::move(piece));
    // Tested after the new sprite is set, so a null piece hides the image at once. The colour is
    // not touched here, as it depends only on the state.
    _piece->Owner().SetActive(CurrentStateId() != EQUIPPED_STATE && _piece->GetSprite());
}

Image* GearButton::GetIcon(int index)
{
    return Graphics().ImageAt(index);
}

} // namespace Halberd
