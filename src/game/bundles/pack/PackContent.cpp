/*
 * Converts a pack description between JSON text and an ordered list of bundles, and answers
 * queries by bundle name or asset path. Parse puts each entry through Add, whose checks keep the
 * names unique and free of paths. Path queries hash the path and test the bundles in order; the
 * first match is remembered in a map that Add and Remove clear.
 */
#include "game/bundles/pack/PackContent.h"

#include "base/containers/Lists.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/logging/LiveLogger.h"
#include "engine/web/Url.h"
#include "framework/data/DataMarks.h"

#include <fmt/format.h>

namespace Vantor {

void PackContent::Describe(TypeBuilder<PackContent>& type)
{
    type.Mark(DataBinding{"PackContent_9f4e13b8-57d0-4f01-8b82-967093377052"});
}

Ref<PackContent> PackContent::Parse(std::string_view text, std::string_view packUrl)
{
    const Json document = Json::Parse(text);
    const Ref<PackContent> pack = New<PackContent>();
    if (const Json* description = document.Find("description"); description && description->IsText()) {
        pack->description = description->AsText();
    }

    for (const Json& entry : document.At("bundles").AsArray()) {
        // Caught per entry, so one bad bundle does not cost the others. A repeated name is refused
        // here too, and the earlier entry stays.
        try {
            auto bundle = JsonReader().Read<BundleContent>(entry);
            if (!packUrl.empty()) {
                // The resolved address replaces the one in the document, so ToText writes the
                // resolved form.
                bundle.url = Url::Resolve(packUrl, bundle.url);
            }
            pack->Add(std::move(bundle));
        } catch (const Error& error) {
            LiveLogger::LogError(fmt::format("A bundle of the pack is refused: {}", error.what()));
        }
    }
    return pack;
}

std::string PackContent::ToText() const
{
    Json::Array entries;
    for (const BundleContent& bundle : _bundles) {
        entries.push_back(JsonWriter().Write(bundle));
        // Sets the compression by its name, whatever form the writer gave the field.
        entries.back().Set("compression", EnumName(bundle.compression));
    }
    return Json(Json::Members{{"description", description}, {"bundles", std::move(entries)}}).ToText();
}

std::vector<std::string> PackContent::AllNames() const
{
    std::vector<std::string> names;
    for (const BundleContent& bundle : _bundles) {
        names.push_back(bundle.name);
    }
    return names;
}

const BundleContent* PackContent::TryGetBundleContent(std::string_view bundleName) const
{
    return FindFirst(_bundles, [&](const BundleContent& bundle) { return bundle.name == bundleName; });
}

std::optional<std::string> PackContent::TryGetFirstBundleName(std::string_view path) const
{
    // A path that no bundle holds is remembered as well, as an empty optional, and is not searched
    // for again. The key is the path as given, so two spellings of one path take two entries.
    if (const std::optional<std::string>* known = _bundleNamesByPath.Find(path)) {
        return *known;
    }
    const std::vector<std::string> names = TryGetBundleNames(path);
    return _bundleNamesByPath.Add(std::string(path), names.empty() ? std::nullopt : std::optional(names.front()));
}

std::vector<std::string> PackContent::TryGetBundleNames(std::string_view path) const
{
    const int32_t pathHash = BundleContent::HashPath(path);
    std::vector<std::string> names;
    for (const BundleContent& bundle : _bundles) {
        if (bundle.Contains(pathHash)) {
            names.push_back(bundle.name);
        }
    }
    return names;
}

uint64_t PackContent::GetBundleSize(const std::vector<std::string>& bundleNames) const
{
    // Summed in 64 bits because the 32-bit sizes can overflow together: two bundles of
    // 3,000,000,000 bytes make 6,000,000,000, which 32 bits would wrap to 1,705,032,704. Unknown
    // names add nothing.
    uint64_t size = 0;
    for (const std::string& name : bundleNames) {
        if (const BundleContent* bundle = TryGetBundleContent(name)) {
            size += bundle->size;
        }
    }
    return size;
}

void PackContent::Add(BundleContent bundleContent)
{
    if (bundleContent.name.empty()) {
        throw ArgumentError("name parameter can not be empty");
    }
    if (!IsValidBundleName(bundleContent.name)) {
        throw ArgumentError(fmt::format("The name '{}' holds a path", bundleContent.name));
    }
    if (Contains(bundleContent.name)) {
        throw ArgumentError(fmt::format("Content of {} already exists", bundleContent.name));
    }
    // Growing the vector can move its elements, so a pointer from TryGetBundleContent must not be
    // kept across Add or Remove.
    _bundles.push_back(std::move(bundleContent));
    // A path remembered as held by no bundle may be in the new one.
    _bundleNamesByPath.Clear();
}

bool PackContent::Remove(std::string_view bundleName)
{
    _bundleNamesByPath.Clear();
    return std::erase_if(_bundles, [&](const BundleContent& bundle) { return bundle.name == bundleName; }) > 0;
}

} // namespace Vantor
