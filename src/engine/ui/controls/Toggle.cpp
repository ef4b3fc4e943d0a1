/*
 * Switches between on and off, and lets a group turn its other toggles off. Toggles enter their
 * group's list when enabled and leave it when disabled. SetOn changes the flag first, then deals
 * with the group, and only then fades the checkmark and raises the event, so the toggles turned
 * off raise theirs earlier.
 */
#include "engine/ui/controls/Toggle.h"

#include "base/containers/Lists.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

constexpr float FADE_SECONDS = 0.1f;

} // namespace

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetOn);
    type.Property("group", &Toggle::Group, &Toggle::SetGroup);
    type.Field("checkmark", &Toggle::checkmark);
    UIEvent<bool>::DescribeAs(type, "valueChanged", &Toggle::valueChanged);
}

void Toggle::SetOn(bool isOn)
{
    // Also ends the calls that a group makes to toggles that are already off.
    if (std::exchange(_isOn, isOn) == isOn) {
        return;
    }
    if (_group && _group->IsEnabled() && IsActiveAndEnabled()) {
        if (isOn) {
            // The flag is already set, so the others find an active toggle in ActiveToggle and
            // agree to turn off.
            _group->NotifyToggleOn(*this);
        } else if (!_group->allowSwitchOff && !_group->ActiveToggle()) {
            // The last toggle that is on stays on, with no fade and no event.
            _isOn = true;
            return;
        }
    }
    ShowCheckmark(FADE_SECONDS);
    valueChanged.Raise(_isOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> group)
{
    // Must come first, while the old group is still known.
    LeaveGroup();
    _group = group;
    if (IsActiveAndEnabled()) {
        JoinGroup();
    }
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable()) {
        SetOn(!_isOn);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowCheckmark(0);
    JoinGroup();
}

void Toggle::OnDisable()
{
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::JoinGroup()
{
    if (!_group) {
        return;
    }
    _group->_toggles.emplace_back(this);
    if (_isOn && _group->IsEnabled()) {
        _group->NotifyToggleOn(*this);
    }
}

void Toggle::LeaveGroup()
{
    if (_group) {
        RemoveFirst(_group->_toggles, this);
    }
}

void Toggle::ShowCheckmark(float seconds) const
{
    if (checkmark) {
        checkmark->CrossFadeAlpha(_isOn ? 1 : 0, seconds, FadeClock::REAL_TIME);
    }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type)
{
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    const Handle<Toggle>* found = FindFirst(_toggles, [](const Handle<Toggle>& toggle) { return toggle->IsOn(); });
    return found ? found->Get() : nullptr;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle)
{
    // Walks a copy, since a listener to valueChanged may make toggles join or leave.
    for (const Handle<Toggle>& other : std::vector(_toggles)) {
        if (other && other != &toggle) {
            other->SetOn(false);
        }
    }
}

} // namespace Engine
