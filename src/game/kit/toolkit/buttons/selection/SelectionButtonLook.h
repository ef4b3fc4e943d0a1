#pragma once

#include "base/math/Color.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

class SimpleBorder;

/// The look that the selection buttons of the screens share. Normal and selected share their fill; the border tells
/// them apart.
inline constexpr Color SELECTION_BUTTON_NORMAL_COLOR = CustomColorHelper::PUR_WHITE.WithAlpha(0.5f);
inline constexpr Color SELECTION_BUTTON_SELECTED_COLOR = CustomColorHelper::PUR_WHITE.WithAlpha(0.5f);
inline constexpr Color SELECTION_BORDER_NORMAL_COLOR = CustomColorHelper::ACTIVE_BLUE.WithAlpha(0.1f);
inline constexpr Color SELECTION_BORDER_SELECTED_COLOR = CustomColorHelper::ACTIVE_BLUE;

void SetSelectionBorder(SimpleBorder& border, float size, Color color);

} // namespace Halberd
