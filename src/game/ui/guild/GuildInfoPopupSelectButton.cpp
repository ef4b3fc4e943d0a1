/*
 * Turns the state changes of the base button into the look of one entry. The colour looks added in
 * InitStates cover the background, while the border and the width are set here by state id.
 * InitStates must run before the first state change, because both widths are worked out from the
 * size it stores. A click changes no state here; it raises OnSelect with the entry's index.
 */
#include "game/ui/guild/GuildInfoPopupSelectButton.h"

#include "engine/ui/canvas/RectTransform.h"
#include "game/kit/decoration/graphics/SimpleImage.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/buttons/selection/SelectionButtonLook.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"

namespace Halberd {

void GuildInfoPopupSelectButton::Describe(TypeBuilder<GuildInfoPopupSelectButton>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    UIEvent<int>::DescribeAs(type, "OnSelect", &Self::OnSelect);
}

void GuildInfoPopupSelectButton::InitStates()
{
    // Kept as the base for both widths. Measuring the root again later could pick up an entry that
    // is already widened.
    _originalSize = _root->SizeDelta();
    AddLook<HB_ColoredIconButtonState>(NormalStateInt, {_background, SELECTION_BUTTON_NORMAL_COLOR});
    AddLook<HB_ColoredIconButtonState>(SelectedStateInt, {_background, SELECTION_BUTTON_SELECTED_COLOR});
}

void GuildInfoPopupSelectButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // A state with another kind of look leaves colours, border and width alone.
    if (!Cast<HB_ColoredIconButtonState>(&state)) {
        return;
    }
    // Also before InitButton has finished, when the base does not paint yet. A button without an image list paints
    // its own image, which the list is filled from.
    UpdateStateComponents(state);
    // A colour state with an id other than these two keeps the border and width it had.
    if (state.stateId == SelectedStateInt) {
        SetBorderAndObjectToSelected();
    } else if (state.stateId == NormalStateInt) {
        SetBorderAndObjectToNormal();
    }
}

void GuildInfoPopupSelectButton::SetBorderAndObjectToNormal()
{
    SetSelectionBorder(*_border, BorderNormalSize, SELECTION_BORDER_NORMAL_COLOR);
    _root->SetSizeDelta(_originalSize);
}

void GuildInfoPopupSelectButton::SetBorderAndObjectToSelected()
{
    SetSelectionBorder(*_border, BorderSelectedSize, SELECTION_BORDER_SELECTED_COLOR);
    // Adds to the stored width, not the current one: 200 becomes 215 and stays 215 when the entry
    // is selected twice. The height does not change.
    _root->SetSizeDelta({_originalSize.x + SceneobjectWidthDelta, _originalSize.y});
}

bool GuildInfoPopupSelectButton::OnCustomClick()
{
    OnSelect.Raise(CurrentIndex());
    return true;
}

void GuildInfoPopupSelectButton::Populate(std::string_view title, std::string_view subtitle)
{
    _title->SetHeader(title);
    _subtitle->SetHeader(subtitle);
}

} // namespace Halberd
