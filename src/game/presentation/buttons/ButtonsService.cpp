#include "game/presentation/buttons/ButtonsService.h"

#include "engine/logging/LiveLogger.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonsModel.h"

namespace Halberd {

ButtonsService::ButtonsService()
{
    BindCommand(&ButtonsService::ProcessRegisterButton);
    BindCommand(&ButtonsService::ProcessUpdateButton);
}

void ButtonsService::RegisterButton(AbstractButton* button)
{
    if (!GetModel<ButtonsModel>()->AddButton(button)) {
        LiveLogger::LogWarning("Error registering the button because it has already been added");
    }
}

void ButtonsService::UpdateButton(bool isInteractable, const Handle<AbstractButton>& button)
{
    if (!button) {
        LiveLogger::LogError("Cannot update a null button.");
        return;
    }
    button->interactable = isInteractable;
}

void ButtonsService::UpdateButtons(bool isInteractable)
{
    for (const Handle<AbstractButton>& button : GetModel<ButtonsModel>()->Buttons()) {
        UpdateButton(isInteractable, button);
    }
}

void ButtonsService::ProcessRegisterButton(const RegisterButtonCommand& command)
{
    RegisterButton(command.toRegister.Get());
}

void ButtonsService::ProcessUpdateButton(const UpdateButtonStateCommand& command)
{
    if (command.target) {
        UpdateButton(command.isInteractable, *command.target);
    } else {
        UpdateButtons(command.isInteractable);
    }
}

} // namespace Halberd
