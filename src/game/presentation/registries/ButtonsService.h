#pragma once

#include "framework/core/Service.h"
#include "game/presentation/registries/ButtonCommands.h"

namespace Halberd {

/// Keeps the list of ButtonsModel, and switches the buttons on it.
class ButtonsService final : public Service
{
    DECLARE_TYPE(ButtonsService, Service);

public:
    ButtonsService();

private:
    void ProcessRegisterButton(const RegisterButtonCommand& command);
    void ProcessUpdateButton(const UpdateButtonStateCommand& command);
};

} // namespace Halberd
