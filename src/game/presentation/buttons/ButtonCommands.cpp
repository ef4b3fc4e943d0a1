#include "game/presentation/buttons/ButtonCommands.h"

#include "base/log/Console.h"

namespace Halberd {

RegisterButtonCommand::RegisterButtonCommand(Handle<AbstractButton> button) : toRegister(button)
{
    if (!toRegister) {
        Console::Error("The button you want to register is null");
    }
}

} // namespace Halberd
