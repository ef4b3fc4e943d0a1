/*
 * Looks up the world of the owner's layer and, while there is none, waits for the manager to
 * announce one.
 */
#include "ai/runtime/world/AbstractEnvironmentClient.h"

#include "ai/runtime/world/EnvironmentManager.h"

namespace Quillon {

void AbstractEnvironmentClient::FindEnvironment()
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    const Ref<Environment> environment = worlds.GetEnvironment(Owner());
    // Listens only while the lookup fails; success ends the wait.
    worlds.environmentAdded.SetBound({this, &AbstractEnvironmentClient::OnEnvironmentAdded}, !environment);
    if (environment) {
        _environment = environment;
        OnEnvironmentFound(*environment);
    }
}

} // namespace Quillon
