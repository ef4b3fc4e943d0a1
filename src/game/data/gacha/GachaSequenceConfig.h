#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"

namespace Halberd {

/// The assets of one way to reveal a gacha's contents.
struct GachaSequenceConfig
{
    std::string referenceId;

    /// By GachaHelper::AssetType.
    OrderedMap<uint32_t, uint32_t> typeIdToAssetId;
};

} // namespace Halberd
