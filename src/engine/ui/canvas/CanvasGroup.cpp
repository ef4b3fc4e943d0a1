/*
 * Works out whether an object may be interacted with or hit by walking up its parents at each
 * query, so no cached answer can go stale. A changed flag is announced to the UI components on and
 * beneath the group, as is the group's coming or going.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable);
    type.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.Property("ignoreParentGroups", &CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoresParentGroups);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    return AllHave(object, &CanvasGroup::_isInteractable);
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object)
{
    return AllHave(object, &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::OnEnable()
{
    Canvas::MarkHierarchyDirty(Owner());
    AnnounceChange();
}

void CanvasGroup::OnDisable()
{
    Canvas::MarkHierarchyDirty(Owner());
    AnnounceChange();
}

bool CanvasGroup::AllHave(const SceneObject& object, bool CanvasGroup::* flag)
{
    for (const SceneObject* level = &object; level; level = level->Parent()) {
        const CanvasGroup* group = level->GetComponent<CanvasGroup>();
        // The walk ends at the first enabled group that settles the answer: one without the flag
        // gives false, and one that ignores its parents gives its own flag.
        if (group && group->IsEnabled() && (!(group->*flag) || group->_ignoresParentGroups)) {
            return group->*flag;
        }
    }
    return true;
}

void CanvasGroup::SetFlag(bool& flag, bool value)
{
    // The value is stored on a disabled group too, and OnEnable announces it later.
    if (std::exchange(flag, value) != value && IsActiveAndEnabled()) {
        AnnounceChange();
    }
}

void CanvasGroup::AnnounceChange()
{
    for (UIComponent* component : Owner().GetComponentsInChildren<UIComponent>(Inactive::INCLUDE)) {
        if (!component->IsExpired()) {
            component->OnCanvasGroupChanged();
        }
    }
}

} // namespace Engine
