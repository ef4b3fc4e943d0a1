#pragma once

#include "engine/ui/canvas/UIComponent.h"

namespace Engine {

/// Fades, greys out or makes untouchable everything on and beneath its object.
class CanvasGroup final : public UIComponent
{
    DECLARE_TYPE(CanvasGroup, UIComponent);

public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether every group that governs `object` is interactable.
    static bool AllowsInteraction(const SceneObject& object);
    /// Whether every group that governs `object` blocks raycasts, so that its graphics can be hit.
    static bool AllowsRaycasts(const SceneObject& object);

    /// 0 to 1. It multiplies that of the groups above.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { SetFlag(_isInteractable, isInteractable); }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { SetFlag(_blocksRaycasts, blocks); }

    bool IgnoresParentGroups() const { return _ignoresParentGroups; }
    void SetIgnoresParentGroups(bool ignores) { SetFlag(_ignoresParentGroups, ignores); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool AllHave(const SceneObject& object, bool CanvasGroup::* flag);

    void SetFlag(bool& flag, bool value);
    void AnnounceChange();

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
    bool _ignoresParentGroups = false;
};

} // namespace Engine
