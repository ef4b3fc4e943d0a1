#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class LockWidget;

/// One ability's icon in its coloured outline, with a lock over it and the rank at which it unlocks.
class AbilityWidget final : public Component
{
    DECLARE_TYPE(AbilityWidget, Component);

public:
    static void Describe(TypeBuilder<AbilityWidget>& type);

    void SetAbilityIcon(Ref<Sprite> icon, Color outlineColor);
    void RefreshLockAbility(bool isLocked, std::string_view lockRank);

    /// Owners call it when they are destroyed.
    void ReleaseSprite(bool forceUnload);

private:
    Handle<Image> _icon;
    Handle<Image> _outlineColor;
    Handle<Text> _lockRank;
    Handle<LockWidget> _lockWidget;
};

} // namespace Halberd
