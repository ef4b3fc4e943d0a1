#pragma once

#include "base/object/Handle.h"

namespace Halberd {

class AbstractButton;
class RegisterButtonView;
class TutorialElementView;

/// What makes an order button an element of the tutorial, once.
struct OrderButtonTutorial
{
    /// Lists the button with the buttons service and marks it as "battle_order_" + index, its own rectangle being the
    /// zone that the tutorial's touch may reach. A button that is already marked stays as it is.
    void Init(AbstractButton& button, int index);

    Handle<TutorialElementView> tutorialElementView;
    Handle<RegisterButtonView> registerButtonView;
};

} // namespace Halberd
