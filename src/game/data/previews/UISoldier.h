#pragma once

#include "base/object/Handle.h"
#include "base/types/Type.h"

#include <vector>

namespace Engine {
class Animator;
class AnimatorOverrideController;
class Renderer;
class SceneObject;
} // namespace Engine

namespace Halberd {

class SoldierConfig;

/// A soldier's full model, as the menus show it.
class UISoldier final : public Object
{
    DECLARE_TYPE(UISoldier, Object);

public:
    /// 0 without a configuration.
    uint32_t SoldierId() const;
    void SetLayerOnRenderers(int layer);

    Ref<SoldierConfig> soldierConfig;
    Handle<SceneObject> soldierRoot;
    Handle<Animator> soldierAnimator;

    /// Those of inactive objects too.
    std::vector<Handle<Renderer>> soldierRenderers;

    /// A weapon that could not be loaded is listed without an object.
    OrderedMap<uint32_t, Handle<SceneObject>> weaponIdToWeaponRoots;

    /// The preview's own copies, which screens may change.
    Ref<AnimatorOverrideController> characterOverrideAnimatorController;
    Ref<AnimatorOverrideController> cameraOverrideAnimatorController;

    // Filled by the screens that need them.
    Handle<SceneObject> specialWeapon;
    OrderedMap<int, Handle<SceneObject>> soldierAnimToSoldierPositions;
};

} // namespace Halberd
