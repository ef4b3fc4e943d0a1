/*
 * Hands the controllers' requests over to the one shared `Network` instance.
 */
#include "game/controllers/VantorComplientController.h"

#include "game/net/router/Network.h"

namespace Halberd {

void VantorComplientController::Send(Ref<Request> request)
{
    Network::Instance().Send(std::move(request));
}

} // namespace Halberd
