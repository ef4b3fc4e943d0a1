#pragma once

#include "framework/popups/IPopup.h"

namespace Halberd {

class HB_BaseButton;

/// Lets the player dismiss the popup beside it, by a button or by the back action.
class PopupCloseButtonComponent final : public Component, public IClosablePopup
{
    DECLARE_TYPE(PopupCloseButtonComponent, Component);

public:
    static void Describe(TypeBuilder<PopupCloseButtonComponent>& type);

    /// Shows or hides the button.
    void SetActive(bool state);

private:
    void OnCreate() override;
    void ClosePopups(int state);

    Handle<HB_BaseButton> _closeButton;
};

} // namespace Halberd
