/*
 * Registers the looks of the switch buttons and shows the selection line to match the state. The
 * derived buttons either add to the two base looks or put their own in place of them.
 */
#include "game/kit/toolkit/buttons/standard/SwitchButtons.h"

#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"

namespace Halberd {

using namespace CustomColorHelper;

void HB_SwitchButton::Describe(TypeBuilder<HB_SwitchButton>& type)
{
    type.Field("selectedLine", &Self::_selectedLine).Required();
}

void HB_SwitchButton::InitStates()
{
    AddLook<HB_ColoredTextButtonState>(ButtonStateEnum::NORMAL, {_background, PUR_WHITE, CLEAR_BLUE});
    AddLook<HB_ColoredTextButtonState>(ButtonStateEnum::SELECTED, {_background, PUR_WHITE, PUR_WHITE});
}

void HB_SwitchButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // Every state but SELECTED hides the line, LOCK included.
    _selectedLine->SetActive(state.stateId == ButtonStateEnum::SELECTED);
}

void HB_TabTextButton::InitStates()
{
    // Brings in NORMAL and SELECTED, to which LOCK is added.
    Super::InitStates();
    AddLook<HB_ColoredTextButtonState>(ButtonStateEnum::LOCK, {_lockBackground, PUR_BLACK_ALPHA_02, LOCKED_BLUE_02});
}

void HB_IconSwitchButton::InitStates()
{
    // The base method is not called, as it would register text looks for these same two states.
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::NORMAL, {_background, PUR_WHITE, CLEAR_BLUE});
    AddLook<HB_ColoredIconButtonState>(ButtonStateEnum::SELECTED, {_background, PUR_WHITE, PUR_WHITE});
}

} // namespace Halberd
