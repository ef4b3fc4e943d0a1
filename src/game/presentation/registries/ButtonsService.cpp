/*
 * Passes the button of each registration command to ButtonsModel, which keeps the list; when the
 * model refuses one, a warning is logged and nothing else happens.
 */
#include "game/presentation/registries/ButtonsService.h"

#include "engine/logging/LiveLogger.h"
#include "game/ui/toolkit/buttons/AbstractButton.h"
#include "game/ui/toolkit/buttons/ButtonsModel.h"

namespace Halberd {

ButtonsService::ButtonsService()
{
    BindCommand(&ButtonsService::ProcessRegisterButton);
}

void ButtonsService::ProcessRegisterButton(const RegisterButtonCommand& command)
{
    if (!GetModel<ButtonsModel>()->AddButton(command.toRegister.Get())) {
        LiveLogger::LogWarning("Error registering the button because it has already been added");
    }
}

} // namespace Halberd
