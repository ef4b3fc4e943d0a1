/*
 * Turns a ShowYesPopupCommand into an open YesPopup. The constructor binds the handler, which
 * passes the three texts on.
 */
#include "game/ui/popups/dialogs/DialogService.h"

#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

DialogService::DialogService()
{
    BindCommand(&Self::ShowYesPopupCommandHandler);
}

void DialogService::ShowYesPopupCommandHandler(const ShowYesPopupCommand& command)
{
    YesPopupContext context;
    context.title = command.title;
    context.description = command.description;
    context.confirmButtonTitle = command.confirmButtonTitle;
    // No confirmedCallback is set, so confirming just closes the dialog.
    YesPopup::Open(std::move(context));
}

} // namespace Halberd
