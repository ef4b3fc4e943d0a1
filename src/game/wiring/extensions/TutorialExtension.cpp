/*
 * Binds the tutorial's two models and gives each of four events, all of the type
 * RegisterTutorialEvent, a controller of its own.
 */
#include "game/wiring/extensions/TutorialExtension.h"

#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/tutorial/TutorialProgressionControllers.h"

namespace Halberd {

void TutorialExtension::BindExtensionModels()
{
    BindModel<UIModel>();
    BindModel<TutorialCompleteModel>();
}

void TutorialExtension::BindExtensionControllers()
{
    // Registering and forgetting a view are separate from saving and restoring progress:
    // dispatching FORGET runs neither of the progression controllers.
    BindController<RegisterTutorialViewController>(RegisterTutorialEvent::REGISTER_KEY);
    BindController<SaveTutorialProgressionController>(RegisterTutorialEvent::SAVE);
    BindController<RestoreTutorialProgressionController>(RegisterTutorialEvent::RESTORE);
    BindController<ForgetTutorialViewController>(RegisterTutorialEvent::FORGET);
}

} // namespace Halberd
