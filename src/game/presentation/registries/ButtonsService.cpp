#include "game/presentation/registries/ButtonsService.h"

#include "framework/logging/LiveLogger.h"
#include "game/ui/toolkit/buttons/AbstractButton.h"
#include "game/ui/toolkit/buttons/ButtonsModel.h"

namespace Halberd {
namespace {

void UpdateButton(bool isInteractable, Handle<AbstractButton> button)
{
    if (!button) {
        LiveLogger::LogError("Cannot update a null button.");
        return;
    }
    button->interactable = isInteractable;
}

} // namespace

ButtonsService::ButtonsService()
{
    BindCommand(&ButtonsService::ProcessRegisterButton);
    BindCommand(&ButtonsService::ProcessUpdateButton);
}

void ButtonsService::ProcessRegisterButton(const RegisterButtonCommand& command)
{
    if (!GetModel<ButtonsModel>()->AddButton(command.toRegister.Get())) {
        LiveLogger::LogWarning("Error registering the button because it has already been added");
    }
}

void ButtonsService::ProcessUpdateButton(const UpdateButtonStateCommand& command)
{
    if (command.target) {
        UpdateButton(command.isInteractable, command.target);
        return;
    }
    for (const Handle<AbstractButton>& button : GetModel<ButtonsModel>()->Buttons()) {
        UpdateButton(command.isInteractable, button);
    }
}

} // namespace Halberd
