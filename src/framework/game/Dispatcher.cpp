/*
 * Queues commands and delivers each to the handler bound to its type. Push only stores a command;
 * Update, hooked to the lifecycle's late update, drains the queue through Execute, which callers
 * may also use directly to bypass the queue. A standard exception from a handler is caught in
 * Execute, so the commands behind it still run.
 */
#include "framework/game/Dispatcher.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/Lifecycle.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

std::string NameOf(const CommandHandler& handler)
{
    return handler.Receiver() ? handler.Receiver()->TypeName() : "a function";
}

} // namespace

Dispatcher::Dispatcher(Lifecycle& lifecycle)
{
    lifecycle.onLateUpdate.Add({this, &Dispatcher::Update});
}

void Dispatcher::Push(AnyCommand command)
{
    // An empty command is refused here, while the caller at fault is still on the stack, rather
    // than later in Update.
    if (!command) {
        throw ArgumentError("There is no command to push");
    }
    _commandsToDispatch.Enqueue(std::move(command));
}

void Dispatcher::Execute(const AnyCommand& command)
{
    // The caller's holder may be overwritten while the handler reads the command.
    const AnyCommand held = command;
    // A copy, so the running call does not depend on the map, which a handler may extend through
    // BindHandler.
    const CommandHandler handler = _handlers.GetOr(&held.Type(), nullptr);
    try {
        handler(held);
    } catch (const std::exception& exception) {
        const std::string& commandName = held.Type().Name();
        LiveLogger::LogError(fmt::format("Exception while processing {} in  {} : {}", commandName, NameOf(handler),
                                         Console::Describe(exception)),
                             exception);
        onCommandHandlerException.Raise(commandName, NameOf(handler), exception);
    }
}

void Dispatcher::BindHandler(const TypeInfo& commandType, CommandHandler handler)
{
    // Looked up before Add so that the message can name both handlers; the first binding stays in
    // place.
    if (const CommandHandler* bound = _handlers.Find(&commandType)) {
        throw InvalidOperationError(fmt::format("Can't bind {} to handle {}! It is already being handled by {}",
                                                NameOf(handler), commandType.Name(), NameOf(*bound)));
    }
    _handlers.Add(&commandType, std::move(handler));
}

void Dispatcher::Reset()
{
    _commandsToDispatch.Clear();
}

void Dispatcher::Update()
{
    while (!_commandsToDispatch.IsEmpty()) {
        // The command leaves the queue before it runs, so its handler may push an equal one again.
        Execute(_commandsToDispatch.Dequeue());
    }
}

} // namespace Vantor
