#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "framework/commands/Command.h"

namespace Halberd {

class Receiver;

/// A delayed event loses its target, and comes within five frames.
struct SendSingleEventCommand : Command
{
    std::string eventName;
    bool isDelayed = false;
    Handle<SceneObject> target;
};

struct SendMultipleEventsCommand : Command
{
    std::vector<std::string> eventNames;
    bool isDelayed = false;
    Handle<SceneObject> target;
};

struct RegisterToCommunicatorCommand : Command
{
    std::string eventName;
    Handle<Receiver> receiver;
    /// Is given the name as it was expanded against the receiver's object.
    Delegate<void(const std::string&)> registeredCallback;
};

struct UnregisterToCommunicatorCommand : Command
{
    Handle<Receiver> receiver;
    /// The expanded name, or empty for every name.
    std::string eventName;
};

/// Queues an event that is delivered in this frame's late update.
void SendUIEvent(std::string eventName, Handle<SceneObject> target = {});
void SendUIEvents(std::vector<std::string> eventNames, Handle<SceneObject> target = {});

} // namespace Halberd
