/*
 * Gathers a service's handlers while it is constructed and registers them afterwards. Services
 * calls BindHandlers on the finished object, which passes command handlers to the dispatcher and
 * data handlers to the game's data.
 */
#include "framework/game/Service.h"

#include "framework/game/Game.h"

#include <fmt/format.h>

namespace Vantor {

void Service::AddCommandHandler(const TypeInfo& commandType, Handler handler)
{
    // Catches a duplicate within this service; Dispatcher::BindHandler catches one between two
    // services.
    if (!_commandHandlers.TryAdd(&commandType, std::move(handler))) {
        throw ArgumentError(fmt::format("{} has two handlers of {}", TypeName(), commandType.Name()));
    }
}

void Service::BindHandlers()
{
    Game& game = Game::Instance();
    for (const auto& [commandType, handler] : _commandHandlers) {
        game.dispatcher.BindHandler(*commandType, handler);
    }
    for (const Ref<DataHandlerStorage>& storage : _dataHandlers) {
        game.data.BindDataStorage(storage);
    }
}

} // namespace Vantor
