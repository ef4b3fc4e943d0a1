/*
 * Loads the list of shipped bundles from a JSON file and tells by hash whether a version is among
 * them.
 */
#include "game/bundles/pack/IncludedBundles.h"

#include "base/files/Files.h"
#include "base/types/JsonReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vantor {

void BundleHash::Describe(TypeBuilder<BundleHash>& type)
{
    type.Field("name", &BundleHash::name);
    type.Field("hash", &BundleHash::hash);
}

std::string BundleHash::ToString() const
{
    return fmt::format("\n[\n    name: {}\n    hash: {}\n]", name, hash.ToText());
}

void IncludedBundles::Describe(TypeBuilder<IncludedBundles>& type)
{
    type.Field("bundlesHashes", &IncludedBundles::bundlesHashes);
}

IncludedBundles IncludedBundles::Load(const std::filesystem::path& streamingAssetsFolder)
{
    try {
        const std::string text = Files::ReadText(streamingAssetsFolder / INCLUDED_BUNDLES_FILE_NAME);
        return JsonReader().Read<IncludedBundles>(Json::Parse(text));
    } catch (const Error&) {
        // Reading, parsing and conversion all end here on failure, so the caller gets a complete
        // list or an empty one, but not a partial one.
        return {};
    }
}

std::string IncludedBundles::LocalPath(RuntimePlatform platform, std::string_view bundleName)
{
    // The platform's folder carries a trailing tilde: Android and "ui" give "Android~/ui".
    return fmt::format("{}~/{}", EnumName(platform), bundleName);
}

bool IncludedBundles::Contains(const Hash128& hash) const
{
    return std::ranges::any_of(bundlesHashes, [&](const BundleHash& entry) { return entry.hash == hash; });
}

} // namespace Vantor
