#pragma once

#include "platform/fonts/FreeTypeFonts.h"

namespace Engine {

/// Gives the engine the back ends that it needs to read assets, with or without a screen.
void InstallMediaReaders(FontSearchStart fontSearch = FontSearchStart::IN_BACKGROUND);

} // namespace Engine
