#pragma once

#include "base/types/Type.h"
#include "engine/bundles/BundleArchive.h"

namespace Vantor {

/// One bundle of the pack description.
struct BundleContent
{
    static void Describe(TypeBuilder<BundleContent>& type);

    /// The same for either case, either kind of slash, and with slashes at the ends.
    static int32_t HashPath(std::string_view path);

    /// Adds an asset and the folders above it.
    void AddPath(std::string_view path);

    /// For a folder, whether anything beneath it is in the bundle.
    bool Contains(std::string_view path) const { return Contains(HashPath(path)); }
    bool Contains(int32_t pathHash) const;

    bool IsAbleToBeRecompressed() const { return compression != BundleCompression::None; }

    /// A file name that is this version's alone.
    std::string FileNameCopy() const;
    std::string ToString() const;

    std::string name;
    Hash128 hash;

    /// Of the bundle's file. A size of 0 is unknown.
    uint32_t crc = 0;
    uint32_t size = 0;
    BundleCompression compression = BundleCompression::None;

    /// Ascending.
    std::vector<int32_t> hashPaths;
    std::string url;
};

} // namespace Vantor
