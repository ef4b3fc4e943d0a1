#include "game/net/mocks/TesselMocks.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/net/router/Network.h"

namespace Halberd {

bool IsTutorialPlayedLocally()
{
    // A chain that runs after the forced tutorial must not keep the player's own training, purchases or battles from
    // the server: the next login would take them back.
    return !GameAccessor::GetModel<TutorialModel>()->IsForcedTutorialComplete();
}

void LogSkippedFirstRun(const Request& request)
{
    if (Network::DebugHttp()) {
        LiveLogger::Log(
            fmt::format("<color=blue>[Network mock] Skipped first run for {} mock. Waiting for server. </color>",
                        request.ToString()));
    }
}

} // namespace Halberd
