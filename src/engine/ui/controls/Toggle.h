#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that each click turns over.
class Toggle : public Selectable
{
    DECLARE_TYPE(Toggle, Selectable);

public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    const Handle<ToggleGroup>& Group() const { return _group; }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    /// Seen only while the toggle is on.
    Handle<Graphic> checkmark;
    /// Raised for every real change, by the player or by code.
    UIEvent<bool> valueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void JoinGroup();
    void LeaveGroup();
    void ShowCheckmark(float seconds) const;

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

/// Lets at most one of its enabled toggles be on.
class ToggleGroup final : public Component
{
    DECLARE_TYPE(ToggleGroup, Component);

public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Null when all are off.
    Toggle* ActiveToggle() const;
    /// Turns off every toggle but this one.
    void NotifyToggleOn(const Toggle& toggle);

    /// Whether the toggle that is on may be turned off without another taking over.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> _toggles;
};

} // namespace Engine
