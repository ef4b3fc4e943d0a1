#pragma once

#include "framework/core/GameAccessor.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/communicator/Receiver.h"

#include <fmt/ranges.h>

namespace Testing {

using namespace Halberd;

/// Notes the communicator's events of some names, from the next late update on.
class EventProbe final : public Receiver
{
    DECLARE_TYPE(EventProbe, Receiver);

public:
    static EventProbe& Create(const std::vector<std::string>& eventNames, std::string objectName = "Probe")
    {
        auto& probe = SceneObject::Create(std::move(objectName)).AddComponent<EventProbe>();
        for (const std::string& name : eventNames) {
            GameAccessor::Dispatch(RegisterToCommunicatorCommand{.eventName = name, .receiver = &probe});
        }
        return probe;
    }

    void Receive(const std::string& eventName, SceneObject*) override { heard.push_back(eventName); }

    /// The names so far, joined by spaces, which are then forgotten.
    std::string Take() { return fmt::to_string(fmt::join(std::exchange(heard, {}), " ")); }

    std::vector<std::string> heard;
};

} // namespace Testing
