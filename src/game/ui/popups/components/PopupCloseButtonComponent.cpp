/*
 * Closes each IPopup on the component's own scene object when its button is clicked.
 */
#include "game/ui/popups/components/PopupCloseButtonComponent.h"

#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

void PopupCloseButtonComponent::Describe(TypeBuilder<PopupCloseButtonComponent>& type)
{
    type.Field("closeButton", &Self::_closeButton);
}

void PopupCloseButtonComponent::SetActive(bool state)
{
    _closeButton->Owner().SetActive(state);
}

void PopupCloseButtonComponent::OnCreate()
{
    // The button is optional: without one nothing is subscribed, and the component is created all
    // the same.
    if (_closeButton) {
        _closeButton->onClick.Add({this, &Self::ClosePopups});
    }
}

void PopupCloseButtonComponent::ClosePopups(int)
{
    for (IPopup* popup : Owner().GetComponents<IPopup>()) {
        popup->Close();
    }
}

} // namespace Halberd
