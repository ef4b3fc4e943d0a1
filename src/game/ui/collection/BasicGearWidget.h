#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

/// The small icon of one gear slot on a soldier collection tile.
class BasicGearWidget final : public Component
{
    DECLARE_TYPE(BasicGearWidget, Component);

public:
    enum class BasicGearState
    {
        EQUIPED = 0,
        FIND = 1,
        CAN_BE_EQUIPED = 2,
        COULD_BE_EQUIPED = 3,
    };

    static void Describe(TypeBuilder<BasicGearWidget>& type);

    /// A slot still to be found shows nothing.
    void RefreshGearIcon(BasicGearState state);

private:
    Handle<Image> _gearImage;
    Ref<Sprite> _gearEquipedIcon;
    Ref<Sprite> _gearCanBeEquipedIcon;
    Ref<Sprite> _gearLockedIcon;
};

} // namespace Halberd
