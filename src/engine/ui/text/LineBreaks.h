#pragma once

#include "base/Namespaces.h"

namespace Engine {

/// A character that draws nothing and may hang past the end of a line.
bool IsBlank(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, and between Chinese and Japanese characters
/// unless that would part punctuation from its word. Korean breaks at spaces only.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Engine
