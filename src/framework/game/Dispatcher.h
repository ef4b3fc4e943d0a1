#pragma once

#include "base/object/Event.h"
#include "framework/collections/UniqueQueue.h"
#include "framework/commands/Command.h"

namespace Vantor {

class Lifecycle;

using CommandHandler = Delegate<void(const AnyCommand&)>;

/// Brings each command to the one handler of its class. A command without a handler is dropped silently; a handler
/// that throws is logged, and the queue goes on.
class Dispatcher final : public Object
{
    DECLARE_TYPE(Dispatcher, Object);

public:
    explicit Dispatcher(Lifecycle& lifecycle);

    /// Queues the command for the next late update, unless an equal one is waiting.
    void Push(AnyCommand command);

    /// Handles the command at once.
    void Execute(const AnyCommand& command);

    /// Throws when the class has a handler already.
    void BindHandler(const TypeInfo& commandType, CommandHandler handler);

    /// Drops the waiting commands and keeps the handlers.
    void Reset();

    /// The names of the command's class and of the handler's, and what was thrown.
    Event<const std::string&, const std::string&, const std::exception&> onCommandHandlerException;

private:
    static constexpr int INITIAL_CAPACITY = 100;

    /// Runs until the queue is empty, through the commands that handlers push too.
    void Update();

    UniqueQueue<AnyCommand> _commandsToDispatch{INITIAL_CAPACITY};
    OrderedMap<const TypeInfo*, CommandHandler> _handlers;
};

} // namespace Vantor
