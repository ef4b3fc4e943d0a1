/*
 * Parses a mapping document into tables keyed by platform and keeps the included bundles, or every
 * bundle in the editor. A number that does not fit makes its table absent instead of stopping the
 * parse. Parse does not filter by IsValid, so its result can hold incomplete entries.
 */
#include "game/bundles/pack/IncludedBundleMapping.h"

#include "base/json/JsonView.h"
#include "engine/logging/SharedSymbols.h"

namespace Vantor {
namespace {

using enum RuntimePlatform;
using NumberTable = IncludedBundleMapping::NumberTable;

OrderedMap<RuntimePlatform, Hash128> ReadHashes(const JSON& table)
{
    OrderedMap<RuntimePlatform, Hash128> hashes;
    for (const RuntimePlatform phone : {Android, IPhonePlayer}) {
        hashes.Add(phone, Hash128::Parse(table.ToString(EnumName(phone))));
    }
    // The editor platforms may be missing from the document. They then get the default hash,
    // passed as text so that it goes through the same parser.
    for (const RuntimePlatform editor : {OSXEditor, WindowsEditor}) {
        hashes.Add(editor, Hash128::Parse(table.ToStringSecure(EnumName(editor), Hash128().ToText())));
    }
    return hashes;
}

std::optional<NumberTable> ReadNumbers(const JSON& table)
{
    try {
        NumberTable numbers;
        for (const RuntimePlatform platform : {Android, IPhonePlayer, OSXEditor, WindowsEditor}) {
            numbers.Add(platform, table.ToUInt32Secure(EnumName(platform)));
        }
        return numbers;
    } catch (const OverflowError&) {
        // One number that does not fit discards the whole table, including platforms already read,
        // and IsValid is then false for the entry.
        return std::nullopt;
    }
}

bool HasBothPhones(const std::optional<NumberTable>& table)
{
    return table && table->Contains(Android) && table->Contains(IPhonePlayer);
}

} // namespace

bool IncludedBundleMapping::IsValid() const
{
    return !url.empty() && HasBothPhones(crc) && HasBothPhones(versions);
}

OrderedMap<std::string, IncludedBundleMapping> IncludedBundleMappingParser::Parse(std::string_view text)
{
    OrderedMap<std::string, IncludedBundleMapping> mappings;
    for (const JSON& entry : JSON::CreateFromText(text).ToJSONList("mappings")) {
        // The entry is read in full before the filter below, so a missing phone hash throws even
        // for a bundle that would be left out.
        const IncludedBundleMapping mapping{.url = entry.ToString("name"),
                                            .included = entry.ToBoolean("included"),
                                            .hash = ReadHashes(entry.ToJSON("hash")),
                                            .crc = ReadNumbers(entry.ToJSON("crc")),
                                            .versions = ReadNumbers(entry.ToJSON("versions"))};
        if (mapping.included || Global<SharedSymbols>().IS_IN_EDITOR) {
            mappings.Set(mapping.url, mapping);
        }
    }
    return mappings;
}

} // namespace Vantor
