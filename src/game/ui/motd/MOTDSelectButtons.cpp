/*
 * Lets a player pick one message from a column of buttons. A click raises the button's index
 * through onSelect, and the selector answers in Select: the previous button goes back to normal,
 * the new one becomes selected, and onSelected passes the choice on. Each state change returns to
 * the button as OnCustomStateChanged, which sets the colour and the border. OnStart numbers the
 * buttons by their position in _buttons and subscribes to them; Reset only refills the list.
 */
#include "game/ui/motd/MOTDSelectButtons.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/decoration/graphics/SimpleImage.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/buttons/selection/SelectionButtonLook.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"

#include <algorithm>

namespace Halberd {

void MOTDSelectButton::Describe(TypeBuilder<MOTDSelectButton>& type)
{
    type.Field("border", &Self::_border).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    UIEvent<int>::DescribeAs(type, "onSelect", &Self::onSelect);
}

void MOTDSelectButton::InitStates()
{
    AddLook<HB_ColoredIconButtonState>(NORMAL_STATE, {_background, SELECTION_BUTTON_NORMAL_COLOR});
    AddLook<HB_ColoredIconButtonState>(SELECTED_STATE, {_background, SELECTION_BUTTON_SELECTED_COLOR});
}

void MOTDSelectButton::OnCustomStateChanged(HB_ButtonState& state)
{
    if (!Cast<HB_ColoredIconButtonState>(&state)) {
        return;
    }
    // Also before InitButton has finished, when the base does not paint yet. A button without an image list paints
    // its own image, which the list is filled from.
    UpdateStateComponents(state);
    // State ids other than these two leave the border as it was.
    if (state.stateId == SELECTED_STATE) {
        SetBorderToSelected();
    } else if (state.stateId == NORMAL_STATE) {
        SetBoderToNormal();
    }
}

void MOTDSelectButton::SetBorderToSelected()
{
    SetSelectionBorder(*_border, BORDER_SELECTED_SIZE, SELECTION_BORDER_SELECTED_COLOR);
}

void MOTDSelectButton::SetBoderToNormal()
{
    SetSelectionBorder(*_border, BORDER_NORMAL_SIZE, SELECTION_BORDER_NORMAL_COLOR);
}

bool MOTDSelectButton::OnCustomClick()
{
    onSelect.Raise(CurrentIndex());
    return true;
}

void MOTDSelectButton::Populate(Ref<Sprite> icon, std::string_view title, std::string_view subtitle)
{
    _icon->SetSprite(std::move(icon));
    _title->SetHeader(title);
    _subtitle->SetHeader(subtitle);
}

void MOTDSelector::Describe(TypeBuilder<MOTDSelector>& type)
{
    type.Field("buttons", &Self::_buttons);
    type.Method("Reset", &Self::Reset);
    type.Method("SelectDefault", &Self::SelectDefault);
}

void MOTDSelector::Reset()
{
    std::vector<MOTDSelectButton*> found = Global<Scenes>().FindComponents<MOTDSelectButton>();
    // A larger y comes first, so heights of -10, -120 and -65 give the order -10, -65, -120.
    // Buttons at equal height stay in the order found.
    std::ranges::stable_sort(found, [](const MOTDSelectButton* left, const MOTDSelectButton* right) {
        return left->GetTransform().LocalPosition().y > right->GetTransform().LocalPosition().y;
    });
    _buttons.assign(found.begin(), found.end());
}

void MOTDSelector::OnStart()
{
    // Its popup shows it only once its buttons are in place.
    if (_buttons.empty()) {
        Reset();
    }
    for (int index = 0; index < Count(_buttons); ++index) {
        MOTDSelectButton& button = *_buttons[index];
        button.InitButton();
        button.SetIndex(index);
        // A click arrives with the button's own index and is passed on as not default.
        button.onSelect.Add({this, [this](int selected) { Select(selected, false); }});
    }
}

void MOTDSelector::Select(int index, bool isDefault)
{
    // Empty before the first selection. Choosing the selected button again takes it to normal and
    // back.
    if (_selected) {
        _selected->ChangeState(MOTDSelectButton::NORMAL_STATE);
    }
    _selected = At(_buttons, index);
    _selected->ChangeState(MOTDSelectButton::SELECTED_STATE);
    // Raised last, so listeners find the new button already in its selected state.
    onSelected.Execute(index, isDefault);
}

MOTDSelectButton& MOTDSelector::Item(int index) const
{
    return *At(_buttons, index);
}

} // namespace Halberd
