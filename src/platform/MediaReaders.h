#pragma once

#include "base/Namespaces.h"

namespace Engine {

/// Gives the engine the back ends that it needs to read assets, with or without a screen.
void InstallMediaReaders();

} // namespace Engine
