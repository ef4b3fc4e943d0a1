/*
 * Adds the inbox view, its mail tile and tile pool to the registry.
 */
#include "game/ui/inbox/InboxTypes.h"

#include "game/ui/inbox/InboxView.h"
#include "game/ui/inbox/MailTileWidget.h"

namespace Halberd {

void RegisterInboxTypes(TypeRegistry& types)
{
    types.Add<MailTileWidget, MailTilePoolWidget, InboxView>();
}

} // namespace Halberd
