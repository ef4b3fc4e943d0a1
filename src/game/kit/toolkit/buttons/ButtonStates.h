#pragma once

#include "base/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/AbstractStateButton.h"

namespace Engine {
class Sprite;
}

namespace Halberd {

/// Marks the image of a button that shows the icon of its current state.
class ButtonIconComponent final : public Component
{
    DECLARE_TYPE(ButtonIconComponent, Component);
};

/// What a state is made from. A sprite or colour that is left out is the button's default.
struct ButtonStateLook
{
    /// A look written in content has no title: the screen gives it.
    static void Describe(TypeBuilder<ButtonStateLook>& type);

    Ref<Sprite> sprite;
    std::optional<Color> color;
    /// Of a coloured state's title or icon.
    Color iconColor = Color::WHITE;
    std::optional<std::string> title;
    bool isInteractable = true;
};

/// Paints the background, and the title when it has one.
class StandardButtonState : public IButtonState
{
public:
    StandardButtonState(ButtonStateId id, const ButtonStateLook& look);

    void Update(const ButtonGraphics& graphics) const override;

    /// Fills in what the look left out.
    void TakeDefaults(const AbstractButton& button);

    std::optional<ReadableText> title;
    Ref<Sprite> sprite;
    Color color;

protected:
    void PaintBackground(const ButtonGraphics& graphics) const;

private:
    bool _colorUndefined;
};

/// A state that has listeners of its own for the clicks made while it is current.
class HB_State : public StandardButtonState
{
public:
    using StandardButtonState::StandardButtonState;

    /// An event, not a signal: a callback that the state is given twice answers each click twice.
    Event<int> callback;
};

/// The state of the game's buttons. It paints the background, the marked icon, and a title that is not empty.
class HB_ButtonState : public HB_State
{
public:
    using HB_State::HB_State;

    void Update(const ButtonGraphics& graphics) const override;

    Ref<Sprite> iconSprite;
};

/// A state with a second colour.
class HB_AbstractColoredButtonState : public HB_ButtonState
{
public:
    HB_AbstractColoredButtonState(ButtonStateId id, const ButtonStateLook& look)
        : HB_ButtonState(id, look), iconColor(look.iconColor)
    {
    }

    void Update(const ButtonGraphics& graphics) const override = 0;

    Color iconColor;
};

/// Tints the marked icon, and leaves the title alone.
class HB_ColoredIconButtonState final : public HB_AbstractColoredButtonState
{
public:
    using HB_AbstractColoredButtonState::HB_AbstractColoredButtonState;

    void Update(const ButtonGraphics& graphics) const override;
};

/// Tints the title, and leaves the icon alone.
class HB_ColoredTextButtonState : public HB_AbstractColoredButtonState
{
public:
    using HB_AbstractColoredButtonState::HB_AbstractColoredButtonState;

    void Update(const ButtonGraphics& graphics) const override;
};

/// Has a size, and tints the title or the second image. It writes no title.
class HB_ChapterButtonState final : public HB_ColoredTextButtonState
{
public:
    HB_ChapterButtonState(ButtonStateId id, bool isIconButton, Vector2 sizeFactors, const ButtonStateLook& look)
        : HB_ColoredTextButtonState(id, look), size(sizeFactors), useIcon(isIconButton)
    {
    }

    void Update(const ButtonGraphics& graphics) const override;

    /// Factors on the button's authored size.
    Vector2 size;
    bool useIcon;
};

/// Has an object that is shown while it is current. It is always interactable.
class HB_SwapContentButtonState final : public HB_ButtonState
{
public:
    HB_SwapContentButtonState(ButtonStateId id, const ButtonStateLook& look, Handle<SceneObject> content)
        : HB_ButtonState(id, look), parent(content)
    {
        isInteractable = true;
    }

    Handle<SceneObject> parent;
};

} // namespace Halberd
