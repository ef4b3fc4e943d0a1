#pragma once

#include "content-tool/pipeline/SourceFile.h"

namespace ContentTool {

/// Remembers from one build to the next what each source read and wrote.
struct BuildLedger
{
    struct Entry
    {
        static void Describe(TypeBuilder<Entry>& type);

        /// What a source has read and written so far.
        static Entry Of(const SourceFile& source, const SourceTree& tree);

        bool IsUpToDate(const SourceTree& tree, const std::filesystem::path& outputFolder) const;

        OrderedMap<std::string, std::string> fingerprintsByInput;
        std::vector<std::string> outputs;
    };

    static void Describe(TypeBuilder<BuildLedger>& type);

    /// Empty when the file is missing or damaged, or was written by code older than `codeTime`.
    static BuildLedger Load(const std::filesystem::path& file, int64_t codeTime);
    void Save(const std::filesystem::path& file) const;

    int64_t codeTime = 0;
    OrderedMap<std::string, Entry> entriesBySource;
};

} // namespace ContentTool
