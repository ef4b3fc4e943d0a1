#pragma once

#include "base/types/Type.h"

#include <string>
#include <vector>

namespace Engine {

/// Something loaded from a file and shared by all who use it. A field that is a Ref to one is authored as its path.
class Asset : public Object
{
    DECLARE_TYPE(Asset, Object);

public:
    static void Describe(TypeBuilder<Asset>& type);

    /// The file's name without its extension, unless its reader gave another.
    std::string name;

    /// The file, with its extension. Empty for an asset made at run time.
    std::string path;
};

struct AssetFile
{
    std::string path;
    std::string bytes;
};

/// What one file holds: its main asset, then its sub-assets in order.
using AssetList = std::vector<Ref<Asset>>;

} // namespace Engine
