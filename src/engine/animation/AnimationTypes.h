/*
 * Declares how animation adds its classes and file readers to the engine's.
 */
#pragma once

#include "base/types/TypeRegistry.h"

namespace Engine {

class AssetFormats;

void RegisterAnimationTypes(TypeRegistry& types);
void RegisterAnimationFormats(AssetFormats& formats);

} // namespace Engine
