#include "game/presentation/buttons/ButtonsService.h"

#include "engine/logging/LiveLogger.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonsModel.h"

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
