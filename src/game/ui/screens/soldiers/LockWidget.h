#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Halberd {

/// Shows that something is locked: its graphics dim, and some objects swap for others.
class LockWidget : public Component
{
    DECLARE_TYPE(LockWidget, Component);

public:
    static void Describe(TypeBuilder<LockWidget>& type);

    void SetLockFeedback(bool isLocked);
    virtual void DisableGraphics(bool isLocked);
    void HideObjects(bool isLocked);
    void ShowObjects(bool isLocked);

    /// Owners add entries at run time.
    std::vector<Handle<Graphic>> graphicToDisable;
    std::vector<Handle<SceneObject>> objectToShow;

private:
    std::vector<Handle<SceneObject>> _objectToHide;
};

/// The lock of an ability, which can also show the level at which the ability unlocks.
class AbilityLockWidget final : public LockWidget
{
    DECLARE_TYPE(AbilityLockWidget, LockWidget);

public:
    static void Describe(TypeBuilder<AbilityLockWidget>& type);

    void SetAbilityUnlockLevel(int unlockLevel);

private:
    Handle<Text> _unlockLevel;
};

} // namespace Halberd
