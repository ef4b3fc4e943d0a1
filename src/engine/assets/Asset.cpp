/*
 * Marks the asset type as shared between copies.
 */
#include "engine/assets/Asset.h"

#include "base/types/Copier.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& type)
{
    type.Mark(SharedBetweenCopies());
}

} // namespace Engine
