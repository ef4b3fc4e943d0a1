#include "game/ui/battle/orders/OrderButtonTutorial.h"

#include "game/kit/toolkit/buttons/RegisterButtonView.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <fmt/format.h>

namespace Halberd {

void OrderButtonTutorial::Init(AbstractButton& button, int index)
{
    if (registerButtonView) {
        return;
    }
    SceneObject& owner = button.Owner();
    registerButtonView = &owner.AddComponent<RegisterButtonView>();

    // Set up before it is added: the element registers its key as soon as it may.
    const Ref<TutorialElementView> element = New<TutorialElementView>();
    element->prefix = fmt::format("battle_order_{}", index);
    element->isStatic = true;
    element->canvasRenderMode = CanvasRenderMode::SCREEN_SPACE_OVERLAY;
    element->hitZones = {&button.GetRectTransform()};
    owner.AddComponent(element);
    tutorialElementView = element;
}

} // namespace Halberd
