#pragma once

#include "game/kit/toolkit/buttons/ButtonStateContext.h"
#include "game/kit/toolkit/buttons/HB_Button.h"

namespace Halberd {

class CustomText;
class TutorialModel;

/// Lets the player cut a ceremony short, except during a tutorial.
class SkipMotionButton final : public HB_Button
{
    DECLARE_TYPE(SkipMotionButton, HB_Button);

public:
    static void Describe(TypeBuilder<SkipMotionButton>& type);

    /// Callbacks accumulate until the button is disabled again.
    void EnableSkipMotion(ButtonCallback callback, const TutorialModel& tutorialModel);
    void DisableSkipMotion();

private:
    void Show(bool isShown);

    Handle<CustomText> _skipText;
};

} // namespace Halberd
