#pragma once

#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Halberd {

class HB_ButtonState;

/// An indexed button that is NORMAL or SELECTED, and shows a line while it is selected.
class HB_SwitchButton : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(HB_SwitchButton, HB_AbstractIndexedButton);

public:
    static void Describe(TypeBuilder<HB_SwitchButton>& type);

protected:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

private:
    Handle<SceneObject> _selectedLine;
};

/// A switch that can also be locked.
class HB_TabTextButton final : public HB_SwitchButton
{
    DECLARE_TYPE(HB_TabTextButton, HB_SwitchButton);

    void InitStates() override;
};

/// A switch that tints its icon in place of its title.
class HB_IconSwitchButton final : public HB_SwitchButton
{
    DECLARE_TYPE(HB_IconSwitchButton, HB_SwitchButton);

    void InitStates() override;
};

} // namespace Halberd
