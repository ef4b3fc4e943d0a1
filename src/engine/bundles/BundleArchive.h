#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/bundles/Hash128.h"

namespace Engine {

/// The kinds of compression that a pack description can name. All but None are levels of deflate here, and Lz4 is the
/// quickest.
enum class BundleCompression
{
    None,
    Lzma,
    Lz4,
    Lz4HC
};
ENUM_NAMES(BundleCompression, None, Lzma, Lz4, Lz4HC)

/// A bundle's name becomes that of a file or folder, so it must not be, or hold, a path.
bool IsValidBundleName(std::string_view name);

/// What a bundle file holds. The file is a ZIP archive, whose first entry gives the name and the compression. Any
/// thread may read and write one.
struct BundleArchive
{
    /// The project path of compiled content is this, followed by its own path.
    static constexpr std::string_view CONTENT_ROOT = "Assets/Res/";

    /// Checks every file against its checksum. Throws when the bytes are no sound bundle.
    static BundleArchive Read(std::string_view bytes);

    /// Equal archives give equal bytes.
    std::string Write() const;
    Hash128 ContentHash() const;

    std::string name;
    BundleCompression compression = BundleCompression::Lz4;

    /// By project path, with the extension.
    OrderedMap<std::string, std::string> bytesByPath;
};

} // namespace Engine
