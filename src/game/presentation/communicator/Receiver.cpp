#include "game/presentation/communicator/Receiver.h"

#include "base/types/Type.h"
#include "framework/core/GameAccessor.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {

void WiredReceiver::Describe(TypeBuilder<WiredReceiver>& type)
{
    type.Method("Stop", &Self::Stop);
}

void WiredReceiver::Stop()
{
    for (const std::string* setting : EventSettings()) {
        GameAccessor::Dispatch(UnregisterToCommunicatorCommand{.receiver = this, .eventName = *setting});
    }
}

void WiredReceiver::OnStart()
{
    for (std::string* setting : EventSettings()) {
        Listen(*setting);
    }
}

void WiredReceiver::Listen(std::string& setting)
{
    GameAccessor::Dispatch(RegisterToCommunicatorCommand{
        .eventName = setting,
        .receiver = this,
        .registeredCallback = {this, [&setting](const std::string& expanded) { setting = expanded; }},
    });
}

} // namespace Halberd
