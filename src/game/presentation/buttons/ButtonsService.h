#pragma once

#include "framework/game/Service.h"
#include "game/presentation/buttons/ButtonCommands.h"

namespace Halberd {

/// Keeps the list of ButtonsModel.
class ButtonsService final : public Service
{
    DECLARE_TYPE(ButtonsService, Service);

public:
    ButtonsService();

private:
    void ProcessRegisterButton(const RegisterButtonCommand& command);
};

} // namespace Halberd
