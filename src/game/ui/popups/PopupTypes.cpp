/*
 * Registers the shared dialogs, the pause popup and the parts popups are built from, so that the
 * type registry knows them.
 */
#include "game/ui/popups/PopupTypes.h"

#include "game/ui/popups/battle/GamePausePopup.h"
#include "game/ui/popups/components/PopupAnimationComponent.h"
#include "game/ui/popups/components/PopupBackgrounds.h"
#include "game/ui/popups/components/PopupCloseButtonComponent.h"
#include "game/ui/popups/components/PopupUnderlays.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

void RegisterPopupTypes(TypeRegistry& types)
{
    types.Add<YesPopup, YesNoPopup, YesNoWithFeedbackPopup, ExternalURLPopup>();
    types.Add<GamePausePopup>();
    types.Add<PopupAnimationComponent, PopupCloseButtonComponent>();
    // From here on each background or underlay comes as a view and its component, added in one
    // call. A new kind needs both types registered, so keep the pairs together.
    types.Add<PopupBigBackgroundView, PopupBigBackgroundComponent>();
    types.Add<PopupMediumBackgroundView, PopupMediumBackgroundComponent>();
    types.Add<PopupPortraitBackgroundView, PopupPortraitBackgroundComponent>();
    types.Add<PopupSmallBackgroundView, PopupSmallBackgroundComponent>();
    types.Add<PopupDefaultUnderlayView, PopupDefaultUnderlayComponent>();
    types.Add<PopupBlurUnderlayView, PopupBlurUnderlayComponent>();
}

} // namespace Halberd
