/*
 * Sets a border's thickness and colour in one call, passing both values on unchanged.
 */
#include "game/kit/toolkit/buttons/selection/SelectionButtonLook.h"

#include "game/kit/decoration/graphics/SimpleImage.h"

namespace Halberd {

void SetSelectionBorder(SimpleBorder& border, float size, Color color)
{
    border.SetBorderSize(size);
    border.SetColor(color);
}

} // namespace Halberd
