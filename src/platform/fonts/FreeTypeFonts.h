#pragma once

#include <memory>

#include "engine/ui/text/FontBackend.h"

namespace Engine {

/// When Fontconfig reads its configuration and its caches of the fonts, which takes a while.
enum class FontSearchStart
{
    /// At once, on a thread of its own, for a program that has other work to do before its first text.
    IN_BACKGROUND,
    /// With the first font looked for, for runs that may draw no text at all, such as most tests.
    WITH_FIRST_SEARCH,
};

/// The installed fonts, found by Fontconfig and drawn by FreeType.
std::unique_ptr<FontBackend> CreateFreeTypeFonts(FontSearchStart start = FontSearchStart::IN_BACKGROUND);

} // namespace Engine
