#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// The reader of each kind of file, by extension, as Global<AssetFormats>().
class AssetFormats
{
public:
    /// Throws when the file is damaged.
    using Reader = AssetList (*)(AssetFile file);

    void Add(std::string extension, Reader reader) { _readers.Add(std::move(extension), reader); }

    /// Null for an unknown extension.
    Reader Find(std::string_view extension) const { return _readers.GetOr(extension, nullptr); }

private:
    OrderedMap<std::string, Reader> _readers;
};

} // namespace Engine
