#pragma once

#include "framework/game/Service.h"
#include "game/presentation/buttons/ButtonCommands.h"

namespace Halberd {

/// Keeps the list of ButtonsModel, and switches whether its buttons take clicks.
class ButtonsService final : public Service
{
    DECLARE_TYPE(ButtonsService, Service);

public:
    ButtonsService();

    void RegisterButton(AbstractButton* button);

    /// A button that is missing or destroyed is reported as an error.
    static void UpdateButton(bool isInteractable, const Handle<AbstractButton>& button);

    /// Goes on past the destroyed buttons that are still listed.
    void UpdateButtons(bool isInteractable);

private:
    void ProcessRegisterButton(const RegisterButtonCommand& command);
    void ProcessUpdateButton(const UpdateButtonStateCommand& command);
};

} // namespace Halberd
