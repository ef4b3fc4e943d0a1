#pragma once

#include "base/object/Global.h"
#include "base/tasks/Future.h"
#include "base/types/Type.h"
#include "engine/bundles/BundleArchive.h"

#include <filesystem>

namespace Engine {

/// The downloaded bundles, as Global<BundleCache>(): in the profile, a folder for each name, with a file for each
/// version. Without a profile it keeps nothing.
class BundleCache final : public Object
{
    DECLARE_TYPE(BundleCache, Object);

public:
    BundleCache();

    /// False until the folder has been looked through, in the background. Until then the cache seems empty.
    bool IsReady() const { return _isReady; }

    std::vector<std::string> BundleNames() const { return _versions.Keys(); }

    /// The oldest first.
    std::vector<Hash128> CachedVersions(std::string_view name) const { return _versions.GetOr(name, {}); }

    /// Throws for a name that holds a path.
    std::filesystem::path VersionFile(std::string_view name, const Hash128& hash) const;

    /// Keeps a bundle file, whose own compression is given. Throws when it cannot.
    Task<> Store(std::string name, Hash128 hash, std::string bytes, BundleCompression compression);

    /// Rewrites every version of a bundle in place. A version that cannot be rewritten is logged and stays as it is.
    Future<> Recompress(std::string name, BundleCompression compression);

    void ClearCachedVersion(std::string_view name, const Hash128& hash);
    void ClearOtherCachedVersions(std::string_view name, const Hash128& keptHash);
    void ClearAllCachedVersions(std::string_view name);
    void Clear();

    /// What the cache may still take.
    uint64_t FreeBytes() const;

    /// What is left on the disc that holds the cache, in whole megabytes of 1,048,576 bytes.
    uint64_t FreeDiscMegabytes() const;

    /// Whether a file that is not compressed is compressed for storing.
    bool isCompressionEnabled = false;

    // These stand in for what the disc says.
    std::optional<uint64_t> freeBytesOverride;
    std::optional<uint64_t> freeDiscMegabytesOverride;

private:
    Task<> Scan();
    Task<> RecompressVersions(std::string name, BundleCompression compression);
    uint64_t FreeDiscBytes() const;

    std::filesystem::path _folder;
    OrderedMap<std::string, std::vector<Hash128>> _versions;
    bool _isReady = false;
};

inline auto WaitForCachingIsReady()
{
    return WaitUntil([] { return Global<BundleCache>().IsReady(); }, "the bundle cache");
}

} // namespace Engine
