/*
 * Numbers requests as they are constructed, and passes their answers to the game's data layer with
 * the request as the source.
 */
#include "game/net/router/Request.h"

#include "base/object/Global.h"
#include "framework/game/Game.h"

namespace Vantor {
namespace {

struct RequestCounter
{
    uint32_t next = 0;
};

} // namespace

// The post-increment gives 0, 1, 2 in order of construction.
Request::Request() : _number(Global<RequestCounter>().next++) {}

void Request::SyncJSONData(std::string_view jsonText)
{
    Game::Instance().data.Synchronize(jsonText, this);
}

void Request::SyncFinalObject(Ref<Object> finalObject)
{
    Game::Instance().data.SynchronizeFinalObject(std::move(finalObject), this);
}

} // namespace Vantor
