/*
 * Turns a look into a button state and paints that state onto the button's texts and images. The
 * constructor copies the look, TakeDefaults fills its gaps from the button, and Update writes the
 * result to the graphics. The state classes share PaintBackground and differ in how they treat the
 * title, the icon and the second colour.
 */
#include "game/kit/toolkit/buttons/ButtonStates.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {
namespace {

// The first marked image wins. Null means that no image is marked, and the callers then paint no
// icon.
Image* FindIcon(const ButtonGraphics& graphics)
{
    for (const Handle<Image>& image : graphics.images) {
        if (image && image->GetComponent<ButtonIconComponent>()) {
            return image.Get();
        }
    }
    return nullptr;
}

} // namespace

void ButtonStateLook::Describe(TypeBuilder<ButtonStateLook>& type)
{
    type.Field("sprite", &ButtonStateLook::sprite);
    type.Field("color", &ButtonStateLook::color);
    type.Field("iconColor", &ButtonStateLook::iconColor);
    type.Field("isInteractable", &ButtonStateLook::isInteractable);
}

// White only stands in for a missing colour, so _colorUndefined records the gap: a look that asks
// for white keeps it, whatever the button's default is.
StandardButtonState::StandardButtonState(ButtonStateId id, const ButtonStateLook& look)
    : IButtonState(id),
      title(look.title),
      sprite(look.sprite),
      color(look.color.value_or(Color::WHITE)),
      _colorUndefined(!look.color)
{
    isInteractable = look.isInteractable;
}

void StandardButtonState::Update(const ButtonGraphics& graphics) const
{
    if (Text* text = graphics.TextAt(0); text && title) {
        text->SetText(*title);
    }
    PaintBackground(graphics);
}

void StandardButtonState::TakeDefaults(const AbstractButton& button)
{
    if (!sprite) {
        sprite = button.defaultSprite;
    }
    if (_colorUndefined) {
        color = button.defaultColor;
    }
}

void StandardButtonState::PaintBackground(const ButtonGraphics& graphics) const
{
    if (Image* background = graphics.ImageAt(0)) {
        background->SetOverrideSprite(sprite);
        background->SetColor(color);
    }
}

void HB_ButtonState::Update(const ButtonGraphics& graphics) const
{
    // An empty title leaves the text as it is, so one written directly to the text survives the
    // repaint.
    if (Text* text = graphics.TextAt(0); text && title && !title->text.empty()) {
        text->SetText(*title);
    }
    PaintBackground(graphics);
    if (Image* icon = FindIcon(graphics)) {
        icon->SetSprite(iconSprite);
    }
}

void HB_ColoredIconButtonState::Update(const ButtonGraphics& graphics) const
{
    PaintBackground(graphics);
    if (Image* icon = FindIcon(graphics)) {
        icon->SetSprite(iconSprite);
        icon->SetColor(iconColor);
    }
}

void HB_ColoredTextButtonState::Update(const ButtonGraphics& graphics) const
{
    // Goes past HB_ButtonState's version, so a title that is set but empty is written as well.
    StandardButtonState::Update(graphics);
    if (Text* text = graphics.TextAt(0)) {
        text->SetColor(iconColor);
    }
}

void HB_ChapterButtonState::Update(const ButtonGraphics& graphics) const
{
    PaintBackground(graphics);
    Graphic* tinted = graphics.TextAt(0);
    // Image 0 is the background, which is already painted, so the icon to tint is image 1.
    if (useIcon) {
        tinted = graphics.ImageAt(1);
    }
    if (tinted) {
        tinted->SetColor(iconColor);
    }
}

} // namespace Halberd
