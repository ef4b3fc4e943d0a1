/*
 * Dims the first text of a stateless button while it is pressed, and sets it fully opaque on
 * release.
 */
#include "game/kit/toolkit/buttons/HB_Button.h"

#include "engine/ui/text/Text.h"
#include "game/helpers/battle/GameplayConfigHelper.h"

namespace Halberd {

void HB_TextButton::Press(bool isPressed)
{
    Super::Press(isPressed);
    if (Text* text = Graphics().TextAt(0)) {
        text->SetAlpha(isPressed ? GameplayConfigHelper::ALPHA_LEVEL_LOCKED : 1);
    }
}

} // namespace Halberd
