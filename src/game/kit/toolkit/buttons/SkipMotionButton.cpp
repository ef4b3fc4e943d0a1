/*
 * Shows the skip button with a callback for its clicks, and on disabling drops every callback and
 * hides it again.
 */
#include "game/kit/toolkit/buttons/SkipMotionButton.h"

#include "game/data/tutorial/TutorialModel.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void SkipMotionButton::Describe(TypeBuilder<SkipMotionButton>& type)
{
    type.Field("skipText", &Self::_skipText);
}

void SkipMotionButton::EnableSkipMotion(ButtonCallback callback, const TutorialModel& tutorialModel)
{
    // During a tutorial the callback is dropped and the button's visibility stays as it was.
    if (!tutorialModel.IsTutorialRunning()) {
        Show(true);
        onClick.Add(std::move(callback));
    }
}

void SkipMotionButton::DisableSkipMotion()
{
    onClick.Clear();
    Show(false);
}

void SkipMotionButton::Show(bool isShown)
{
    Owner().SetActive(isShown);
    // The text is optional and is switched through its own object.
    if (_skipText) {
        _skipText->Owner().SetActive(isShown);
    }
}

} // namespace Halberd
