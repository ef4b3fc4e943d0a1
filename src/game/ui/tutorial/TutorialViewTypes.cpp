/*
 * Adds the tutorial's view classes to the type registry in a single call; a new view of this group
 * has to join one of the lists below before the registry learns of it from here.
 */
#include "game/ui/tutorial/TutorialViewTypes.h"

#include "game/ui/tutorial/CutoutMaskViews.h"
#include "game/ui/tutorial/TutorialCutoutView.h"
#include "game/ui/tutorial/TutorialDragAndDropView.h"
#include "game/ui/tutorial/TutorialElementView.h"
#include "game/ui/tutorial/TutorialPointerView.h"
#include "game/ui/tutorial/TutorialStepViews.h"
#include "game/ui/tutorial/TutorialTextBoxView.h"

namespace Halberd {

void RegisterTutorialViewTypes(TypeRegistry& types)
{
    types.Add<TutorialTextBoxView, TutorialElementView, TutorialCanvasMaskView, TutorialContinueButtonView>();
    types.Add<TutorialCutoutView, TutorialPointerView, TutorialDragAndDropView>();
    types.Add<CutoutMaskElementView, CutoutMaskView>();
}

} // namespace Halberd
