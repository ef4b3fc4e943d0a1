/*
 * Switches a set of graphics and objects between a locked and an unlocked look. SetLockFeedback
 * applies one flag to three lists: graphics change alpha, one group of objects is hidden while
 * locked, and the other is shown while locked.
 */
#include "game/ui/screens/soldiers/LockWidget.h"

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/battle/GameplayConfigHelper.h"

namespace Halberd {

void LockWidget::Describe(TypeBuilder<LockWidget>& type)
{
    type.Field("graphicToDisable", &Self::graphicToDisable);
    type.Field("objectToHide", &Self::_objectToHide);
    type.Field("objectToShow", &Self::objectToShow);
}

void LockWidget::SetLockFeedback(bool isLocked)
{
    DisableGraphics(isLocked);
    HideObjects(isLocked);
    ShowObjects(isLocked);
}

void LockWidget::DisableGraphics(bool isLocked)
{
    const float alpha = isLocked ? GameplayConfigHelper::ALPHA_LEVEL_LOCKED : 1.0f;
    // Empty handles are skipped here and in the two object lists, so an entry whose target is gone
    // does no harm to the rest.
    for (const Handle<Graphic>& graphic : graphicToDisable) {
        if (graphic) {
            graphic->SetAlpha(alpha);
        }
    }
}

void LockWidget::HideObjects(bool isLocked)
{
    for (const Handle<SceneObject>& object : _objectToHide) {
        if (object) {
            object->SetActive(!isLocked);
        }
    }
}

void LockWidget::ShowObjects(bool isLocked)
{
    for (const Handle<SceneObject>& object : objectToShow) {
        if (object) {
            object->SetActive(isLocked);
        }
    }
}

void AbilityLockWidget::Describe(TypeBuilder<AbilityLockWidget>& type)
{
    type.Field("unlockLevel", &Self::_unlockLevel);
}

void AbilityLockWidget::SetAbilityUnlockLevel(int unlockLevel)
{
    // The level text is optional; without it the call does nothing.
    if (_unlockLevel) {
        _unlockLevel->SetText(std::to_string(unlockLevel));
    }
}

} // namespace Halberd
