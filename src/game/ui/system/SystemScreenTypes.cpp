/*
 * Adds the popups and widgets of the system screens to the registry that the caller passes in,
 * with related classes grouped in one call. Nothing is created or shown here. A new class of this
 * kind is registered by this function only once it is listed here.
 */
#include "game/ui/system/SystemScreenTypes.h"

#include "game/ui/system/consent/GDPRPopup.h"
#include "game/ui/system/downloads/BundlesUpdatePopup.h"
#include "game/ui/system/downloads/DownloadAllPopup.h"
#include "game/ui/system/errors/SystemPopups.h"
#include "game/ui/system/loading/LoadingWidgets.h"
#include "game/ui/system/naming/PlayerNameRegistrationPopup.h"
#include "game/ui/system/rating/RatingPopups.h"
#include "game/ui/system/rating/RatingWidgets.h"
#include "game/ui/system/widgets/ShellWidgets.h"

namespace Halberd {

void RegisterSystemScreenTypes(TypeRegistry& types)
{
    types.Add<GDPRPopup>();
    types.Add<BundlesUpdatePopup, DownloadAllPopup>();
    types.Add<PlayerNameRegistrationPopup>();
    types.Add<StoreRatingPopup, InGameQuestionPopup, HB_RatingWidget, RatingStarWidget>();
    types.Add<SoftErrorPopup, LoadingServerPopup>();
    types.Add<LoadingBackgroundWidget, GameSceneLoadingView, AlphaWarningWidget>();
    types.Add<SettingTileWidget, CreditLineGUIElement, ValueChangedWidget, CapTilePoolWidget>();
}

} // namespace Halberd
