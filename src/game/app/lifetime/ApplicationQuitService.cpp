#include "game/app/lifetime/ApplicationQuitService.h"

#include "engine/device/Application.h"
#include "game/data/application/ApplicationModel.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

ApplicationQuitService::ApplicationQuitService()
{
    BindCommand(&Self::ApplicationQuitCommandHandler);
}

void ApplicationQuitService::ApplicationQuitCommandHandler(const ApplicationQuitCommand&)
{
    Quit();
}

void ApplicationQuitService::Quit()
{
    if (const Handle<ApplicationModel> application = GetTesselModel<ApplicationModel>(this)) {
        application->applicationQuit.Execute();
    }
    Global<Application>().Quit();
}

} // namespace Halberd
