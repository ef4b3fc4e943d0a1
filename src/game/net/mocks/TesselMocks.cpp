#include "game/net/mocks/TesselMocks.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/net/router/Network.h"

namespace Halberd {

bool IsTutorialPlayedLocally()
{
    const Handle<TutorialModel> tutorial = GameAccessor::GetModel<TutorialModel>();
    return tutorial->IsTutorialRunning() || !tutorial->IsForcedTutorialComplete();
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
