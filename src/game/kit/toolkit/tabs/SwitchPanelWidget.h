#pragma once

#include "engine/scene/Component.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Halberd {

class HB_AbstractIndexedButton;

/// The indexed buttons beneath it as a row of choices, of which one is selected.
class SwitchPanelWidget final : public Component
{
    DECLARE_TYPE(SwitchPanelWidget, Component);

public:
    static void Describe(TypeBuilder<SwitchPanelWidget>& type);

    /// Collects the buttons and selects the initial one.
    void InitSwitchs();

    /// `callback` is given the switch's index when that is clicked while it is not selected.
    void SetSwitch(int switchNumber, ButtonCallback callback);
    void SetSwitch(int switchNumber, Ref<Sprite> icon, ButtonCallback callback);
    void SetSwitch(int switchNumber, ReadableText buttonName, ButtonCallback callback);

    /// Ignores a switch that is not there.
    void RemoveSwitchCallback(int switchNumber, const ButtonCallback& callback);

    /// Calls no callback.
    void Switch(int newSwitch);

private:
    void WireSwitch(int switchNumber, ButtonStateContext context);

    int _initialActiveSwitchIndex = 0;
    std::vector<Handle<HB_AbstractIndexedButton>> _switchButtons;
    int _currentSwitchActivated = 0;
};

} // namespace Halberd
