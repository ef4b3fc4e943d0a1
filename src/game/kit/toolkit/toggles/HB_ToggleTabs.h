#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace Halberd {

/// Shows one of two objects by the value of a toggle, whose `valueChanged` content wires to OnValueChanged.
class HB_ToggleTabs final : public Component
{
    DECLARE_TYPE(HB_ToggleTabs, Component);

public:
    static void Describe(TypeBuilder<HB_ToggleTabs>& type);

    void OnValueChanged();

private:
    void OnCreate() override { OnValueChanged(); }

    Handle<SceneObject> _showIsOn;
    Handle<SceneObject> _showIsOff;
    /// The one beside it when unset.
    Handle<Toggle> _toggle;
};

} // namespace Halberd
