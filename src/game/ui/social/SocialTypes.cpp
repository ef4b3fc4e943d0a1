/*
 * Adds this folder's two popups to the type registry in one call.
 */
#include "game/ui/social/SocialTypes.h"

#include "game/ui/social/GPGSLoginPopup.h"
#include "game/ui/social/LinkAccountPopup.h"

namespace Halberd {

void RegisterSocialTypes(TypeRegistry& types)
{
    types.Add<GPGSLoginPopup, LinkAccountPopup>();
}

} // namespace Halberd
