/*
 * Asks the player before the application quits. The command opens a yes/no popup, and only its
 * confirm button leads to Quit, which tells the listeners first and then ends the application.
 */
#include "game/app/lifetime/ApplicationQuitService.h"

#include "engine/device/Application.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

ApplicationQuitService::ApplicationQuitService()
{
    BindCommand(&Self::ApplicationQuitCommandHandler);
}

void ApplicationQuitService::ApplicationQuitCommandHandler(const ApplicationQuitCommand&)
{
    ShowQuitConfirmationDialog();
}

void ApplicationQuitService::ShowQuitConfirmationDialog()
{
    // The second button gets a label and no callback, so declining runs nothing of this service.
    YesNoPopup::Open({{
                          {
                              .title = Localization::GetReadable("EXIT_CONFIRMATION_POPUP_TITLE"),
                              .description = Localization::GetReadable("EXIT_CONFIRMATION_POPUP_DESCRIPTION"),
                              .confirmButtonTitle = Localization::GetReadable("LABEL_YES"),
                          },
                          {this, &Self::Quit},
                      },
                      Localization::Get("LABEL_NO")});
}

void ApplicationQuitService::Quit()
{
    // Without the model there is nobody to tell, and the quit goes ahead all the same.
    if (const Handle<ApplicationModel> application = GetTesselModel<ApplicationModel>(this)) {
        application->applicationQuit.Execute();
    }
    Global<Application>().Quit();
}

} // namespace Halberd
