#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"
#include "base/object/Delegate.h"
#include "engine/ui/text/TextReadings.h"

#include <optional>
#include <string>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// Takes what the button reports: its state's id, or its index.
using ButtonCallback = Delegate<void(int)>;

/// What a screen sets on one state of a button. Whatever is left empty stays as it was.
struct ButtonStateContext
{
    struct Colors
    {
        Color colorBackground;
        /// Of the title or the icon.
        Color secondColor;
    };

    ButtonCallback callback;
    ReadableText title;
    Ref<Sprite> icon;
    /// Only coloured states take them.
    std::optional<Colors> colors;
};

/// A context with colours.
struct BaseButtonStateContext : ButtonStateContext
{
    BaseButtonStateContext(ButtonCallback onClick, Color colorBackground, Color secondColor, ReadableText newTitle = {},
                           Ref<Sprite> newIcon = nullptr)
        : ButtonStateContext{std::move(onClick), std::move(newTitle), std::move(newIcon),
                             Colors{colorBackground, secondColor}}
    {
    }
};

} // namespace Halberd
