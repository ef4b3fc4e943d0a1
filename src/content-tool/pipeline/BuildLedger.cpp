/*
 * Decides whether a source can be skipped, by comparing the fingerprints of all it read last time
 * with those of now. ContentBuild loads one ledger, fills a second with the entries that still
 * hold, and saves that one.
 */
#include "content-tool/pipeline/BuildLedger.h"

#include "base/files/Files.h"
#include "base/types/JsonWriter.h"

#include <algorithm>

namespace ContentTool {

void BuildLedger::Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("inputs", &Entry::fingerprintsByInput);
    type.Field("outputs", &Entry::outputs);
}

// Call this after the compiler has run, when the source has noted all its inputs. An input may
// also be a folder ending in '/' or a path that was only asked about, so the tree must give
// fingerprints for these too.
BuildLedger::Entry BuildLedger::Entry::Of(const SourceFile& source, const SourceTree& tree)
{
    Entry entry{.outputs = {source.Outputs().begin(), source.Outputs().end()}};
    for (const std::string& input : source.Inputs()) {
        entry.fingerprintsByInput.Add(input, tree.Fingerprint(input));
    }
    return entry;
}

bool BuildLedger::Entry::IsUpToDate(const SourceTree& tree, const std::filesystem::path& outputFolder) const
{
    for (const auto& [input, fingerprint] : fingerprintsByInput) {
        if (tree.Fingerprint(input) != fingerprint) {
            return false;
        }
    }
    // Outputs only have to exist; a deleted one gets its source compiled again.
    return std::ranges::all_of(outputs, [&](const std::string& output) { return exists(outputFolder / output); });
}

void BuildLedger::Describe(TypeBuilder<BuildLedger>& type)
{
    type.Field("codeTime", &BuildLedger::codeTime);
    type.Field("sources", &BuildLedger::entriesBySource);
}

BuildLedger BuildLedger::Load(const std::filesystem::path& file, int64_t codeTime)
{
    try {
        auto ledger = JsonReader().Read<BuildLedger>(Json::Parse(Files::Read(file)));
        // With a stored time of 100 and code from 120, everything is forgotten and the new ledger
        // starts at 120.
        return ledger.codeTime >= codeTime ? ledger : BuildLedger{.codeTime = codeTime};
    } catch (const Error&) {
        // A ledger that cannot be read costs a full build and does not stop it.
        return {.codeTime = codeTime};
    }
}

void BuildLedger::Save(const std::filesystem::path& file) const
{
    Files::Write(file, JsonWriter().Write(*this).ToText());
}

} // namespace ContentTool
