#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;

/// A bonus that a message of the day announces: its icon and its signed value.
class MOTDBonusWidget final : public Component
{
    DECLARE_TYPE(MOTDBonusWidget, Component);

public:
    static void Describe(TypeBuilder<MOTDBonusWidget>& type);

    /// With its sign: "+15", "-5", and "0".
    static std::string SignedValue(int value);

    void SetBonusValue(int value);
    void SetIcon(Ref<Sprite> sprite);

private:
    Handle<CustomText> _text;
    Handle<Image> _icon;
};

} // namespace Halberd
