#include "game/ui/system/SystemScreenTypes.h"

#include "game/ui/system/consent/GDPRPopup.h"
#include "game/ui/system/downloads/BundlesUpdatePopup.h"
#include "game/ui/system/downloads/DownloadAllPopup.h"

namespace Halberd {

void RegisterSystemScreenTypes(TypeRegistry& types)
{
    types.Add<GDPRPopup>();
    types.Add<BundlesUpdatePopup, DownloadAllPopup>();
}

} // namespace Halberd
