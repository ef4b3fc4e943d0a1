#pragma once

#include "base/math/Color.h"

#include <string>

namespace Halberd {

/// A text and the colour in which it is to be shown.
struct TextAndColor
{
    std::string text;
    Color color = Color::WHITE;
};

} // namespace Halberd
