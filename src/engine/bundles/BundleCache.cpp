/*
 * Keeps bundle files on the disc as name folder and hash file, and holds a list in memory of the
 * versions that are there. A background scan started by the constructor fills the list; after
 * that, storing adds to it and clearing takes from it. Bundles are read, repacked and written in
 * the background, and the list is changed only after such a step has ended.
 */
#include "engine/bundles/BundleCache.h"

#include "base/containers/Lists.h"
#include "base/files/Files.h"
#include "base/tasks/Background.h"
#include "engine/device/Application.h"

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t BYTES_PER_MEGABYTE = 1 << 20;

// A folder that is missing or cannot be read gives an empty list rather than an error. Paths with
// equal times are ordered by path, so the order does not depend on how the disc lists them.
std::vector<fs::path> ListOldestFirst(const fs::path& folder)
{
    std::error_code ignored;
    std::vector<fs::path> paths(fs::directory_iterator(folder, ignored), {});
    StableSortBy(paths, [&](const fs::path& path) { return std::pair(fs::last_write_time(path, ignored), path); });
    return paths;
}

OrderedMap<std::string, std::vector<Hash128>> FindVersions(const fs::path& cacheFolder)
{
    OrderedMap<std::string, std::vector<Hash128>> versionsByName;
    for (const fs::path& folder : ListOldestFirst(cacheFolder)) {
        const std::string name = folder.filename();
        if (!IsValidBundleName(name)) {
            continue;
        }
        // Added before the files are looked at, so a folder without a single version is still
        // listed by name and can be cleared.
        std::vector<Hash128>& versions = versionsByName.GetOrAdd(name);
        for (const fs::path& file : ListOldestFirst(folder)) {
            if (const std::optional<Hash128> hash = Hash128::TryParse(file.filename().string())) {
                versions.push_back(*hash);
            }
        }
    }
    return versionsByName;
}

// The packed bytes may change though the files inside do not. A CRC taken of the earlier bytes
// then no longer matches, and a load from the cache checks every file.
std::string Recompressed(std::string_view bytes, BundleCompression compression)
{
    BundleArchive archive = BundleArchive::Read(bytes);
    archive.compression = compression;
    return archive.Write();
}

} // namespace

BundleCache::BundleCache()
{
    if (const fs::path& profile = Global<Application>().profileFolder; !profile.empty()) {
        _folder = profile / "BundleCache";
    }
    // Without a profile the folder is empty, so the scan finds nothing, yet the cache still
    // becomes ready.
    StartRoutine(*this, Scan());
}

fs::path BundleCache::VersionFile(std::string_view name, const Hash128& hash) const
{
    if (!IsValidBundleName(name)) {
        throw ArgumentError(fmt::format("'{}' is not the name of a bundle", name));
    }
    return _folder / name / hash.ToText();
}

Task<> BundleCache::Store(std::string name, Hash128 hash, std::string bytes, BundleCompression compression)
{
    if (_folder.empty()) {
        co_return;
    }
    const bool mustCompress = isCompressionEnabled && compression == BundleCompression::None;
    // What is loaded from the cache is checked, and a file cut short by a crash is fetched again, so it is not flushed
    // to the disc: that took longer than the download, which waits for it.
    co_await RunInBackground([file = VersionFile(name, hash), bytes = std::move(bytes), mustCompress] {
        Files::Write(file, mustCompress ? Recompressed(bytes, BundleCompression::Lz4) : bytes);
    });
    // A failed write throws past this line, so it adds no version to the list.
    AddUnique(_versions.GetOrAdd(name), hash);
}

Future<> BundleCache::Recompress(std::string name, BundleCompression compression)
{
    return StartTask(*this, RecompressVersions(std::move(name), compression));
}

void BundleCache::ClearCachedVersion(std::string_view name, const Hash128& hash)
{
    std::vector<Hash128>* versions = _versions.Find(name);
    if (versions && RemoveFirst(*versions, hash)) {
        std::error_code ignored;
        fs::remove(VersionFile(name, hash), ignored);
    }
}

void BundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keptHash)
{
    for (const Hash128& hash : CachedVersions(name)) {
        if (hash != keptHash) {
            ClearCachedVersion(name, hash);
        }
    }
}

void BundleCache::ClearAllCachedVersions(std::string_view name)
{
    // Listed names have passed IsValidBundleName, which guards the removal below: an empty name
    // would make the path the cache folder itself.
    if (_versions.Remove(name)) {
        std::error_code ignored;
        fs::remove_all(_folder / name, ignored);
    }
}

void BundleCache::Clear()
{
    for (const std::string& name : BundleNames()) {
        ClearAllCachedVersions(name);
    }
}

uint64_t BundleCache::FreeBytes() const
{
    return freeBytesOverride ? *freeBytesOverride : FreeDiscBytes();
}

uint64_t BundleCache::FreeDiscMegabytes() const
{
    // Rounds down: 1,572,864 free bytes give 1.
    return freeDiscMegabytesOverride ? *freeDiscMegabytesOverride : FreeDiscBytes() / BYTES_PER_MEGABYTE;
}

Task<> BundleCache::Scan()
{
    _versions = co_await RunInBackground([folder = _folder] { return FindVersions(folder); });
    _isReady = true;
}

Task<> BundleCache::RecompressVersions(std::string name, BundleCompression compression)
{
    // The loop runs over a copy, so versions may be stored or cleared while it waits for the
    // background work.
    for (const Hash128& hash : CachedVersions(name)) {
        try {
            co_await RunInBackground([file = VersionFile(name, hash), compression] {
                Files::WriteAtomically(file, Recompressed(Files::Read(file), compression));
            });
        } catch (const Error& error) {
            Console::Warning(fmt::format("The bundle '{}' cannot be recompressed: {}", name, error.what()));
        }
    }
}

// Asks the nearest folder that answers, going upwards: for /data/profile/BundleCache that is the
// folder itself, then /data/profile, then /data. The root is not asked.
uint64_t BundleCache::FreeDiscBytes() const
{
    // The folder may not exist yet. A disc that cannot be asked is given the benefit of the doubt.
    for (fs::path folder = fs::current_path() / _folder; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code error;
        if (const fs::space_info space = fs::space(folder, error); !error) {
            return space.available;
        }
    }
    return std::numeric_limits<uint64_t>::max();
}

} // namespace Engine
