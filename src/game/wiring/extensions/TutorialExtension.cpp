#include "game/wiring/extensions/TutorialExtension.h"

#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/data/ui/UIModel.h"

namespace Halberd {

void TutorialExtension::BindExtensionModels()
{
    BindModel<UIModel>();
    BindModel<TutorialCompleteModel>();
}

void TutorialExtension::BindExtensionControllers() {}

} // namespace Halberd
