#pragma once

#include <memory>

#include "engine/ui/text/FontBackend.h"

namespace Engine {

/// The installed fonts, found by Fontconfig and drawn by FreeType.
std::unique_ptr<FontBackend> CreateFreeTypeFonts();

} // namespace Engine
