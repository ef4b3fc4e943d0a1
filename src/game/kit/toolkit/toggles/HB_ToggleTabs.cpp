/*
 * Sets two objects active by opposite readings of one toggle, on creation and again at each call
 * wired in content, looking the toggle up at first need if unset.
 */
#include "game/kit/toolkit/toggles/HB_ToggleTabs.h"

#include "engine/ui/controls/Toggle.h"

namespace Halberd {

void HB_ToggleTabs::Describe(TypeBuilder<HB_ToggleTabs>& type)
{
    type.Field("showIsOn", &Self::_showIsOn).Required();
    type.Field("showIsOff", &Self::_showIsOff).Required();
    type.Field("toggle", &Self::_toggle);
    type.Method("OnValueChanged", &Self::OnValueChanged);
}

void HB_ToggleTabs::OnValueChanged()
{
    if (!_toggle) {
        _toggle = GetComponent<Toggle>();
    }
    _showIsOn->SetActive(_toggle->IsOn());
    _showIsOff->SetActive(!_toggle->IsOn());
}

} // namespace Halberd
