/*
 * Turns asset paths into CRC-32 hashes of one normalized spelling and keeps them in a sorted list,
 * so a bundle can say whether it holds an asset or folder without storing the paths. Adding and
 * looking up share the same normalization, and the binary search depends on insertions keeping the
 * order.
 */
#include "game/bundles/pack/BundleContent.h"

#include "base/text/Crc32.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vantor {
namespace {

std::string Normalize(std::string_view path)
{
    // A path made of slashes alone passes this check but is trimmed to nothing, so AddPath lists
    // nothing for it.
    if (path.empty()) {
        throw ArgumentError("path parameter can not be empty");
    }
    return Unicode::ToLower(Strings::Trim(Strings::Replace(path, "\\", "/"), "/"));
}

int32_t HashNormalized(std::string_view path)
{
    return static_cast<int32_t>(Crc32::Compute(path));
}

} // namespace

void BundleContent::Describe(TypeBuilder<BundleContent>& type)
{
    type.Field("name", &BundleContent::name);
    type.Field("hash", &BundleContent::hash);
    type.Field("crc", &BundleContent::crc);
    type.Field("size", &BundleContent::size);
    type.Field("compression", &BundleContent::compression);
    type.Field("hashPaths", &BundleContent::hashPaths);
    type.Field("url", &BundleContent::url);
}

int32_t BundleContent::HashPath(std::string_view path)
{
    return HashNormalized(Normalize(path));
}

void BundleContent::AddPath(std::string_view path)
{
    // Whatever is listed already came with the folders above it.
    std::string step = Normalize(path);
    // For "Art/UI/Icon.png" this lists the hashes of "art/ui/icon.png", "art/ui" and "art". Adding
    // "art/ui/b.png" afterwards inserts one hash and stops at "art/ui".
    while (!step.empty() && !Contains(HashNormalized(step))) {
        const int32_t pathHash = HashNormalized(step);
        hashPaths.insert(std::ranges::lower_bound(hashPaths, pathHash), pathHash);
        const size_t slash = step.rfind('/');
        step.resize(slash == std::string::npos ? 0 : slash);
    }
}

bool BundleContent::Contains(int32_t pathHash) const
{
    return std::ranges::binary_search(hashPaths, pathHash);
}

std::string BundleContent::FileNameCopy() const
{
    return fmt::format("{}_{}", name, hash.ToText());
}

std::string BundleContent::ToString() const
{
    return fmt::format("\n[\n    name: {}\n    Hash: {}\n    crc: {}\n    size: {}\n    compression: {}\n"
                       "    pathHashes.Count: {}\n]",
                       name, hash.ToText(), crc, size, EnumName(compression), hashPaths.size());
}

} // namespace Vantor
