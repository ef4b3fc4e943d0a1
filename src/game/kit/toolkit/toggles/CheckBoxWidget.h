#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Halberd {

class HB_BaseButton;

/// A button with a check mark.
class CheckBoxWidget final : public Component
{
    DECLARE_TYPE(CheckBoxWidget, Component);

public:
    static void Describe(TypeBuilder<CheckBoxWidget>& type);

    bool IsChecked() const { return _isChecked; }
    void SetCheckBox(bool isChecked);
    void SwitchSelection() { SetCheckBox(!_isChecked); }
    /// Shows or hides the mark, and leaves the value alone.
    void Check(bool isShown) { _checkImage->SetActive(isShown); }

    /// Raised with the new value, for the player's clicks only.
    Signal<bool> onButtonClicked;

private:
    void OnCreate() override;
    void OnClick(int);

    Handle<SceneObject> _checkImage;
    Handle<HB_BaseButton> _button;
    bool _isChecked = false;
};

} // namespace Halberd
