/*
 * Reports the text's preferred width as the row's horizontal minimum, and an empty size vertically
 * or where no text is found.
 */
#include "game/kit/toolkit/text/WholeTextWidth.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

namespace Halberd {

void WholeTextWidth::Describe(TypeBuilder<WholeTextWidth>&) {}

LayoutSize WholeTextWidth::Measure(Axis axis)
{
    Text* text = Owner().GetComponent<Text>();
    if (axis == Axis::VERTICAL || !text) {
        return {};
    }
    return {.min = text->PreferredWidth()};
}

} // namespace Halberd
