/*
 * Reads the effect-library JSON into two small described structs, then flattens them into a plain
 * list of paths, so callers never see the structs.
 */
#include "game/ui/battle/FxLibraryParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd::FxLibraryParser {

namespace {

struct LibraryEntry
{
    static void Describe(TypeBuilder<LibraryEntry>& type) { type.Field("path", &LibraryEntry::path); }

    std::string path;
};

struct LibrariesRoot
{
    // ROOT_NAME is the key that is looked up, so changing the constant changes which array is
    // read.
    static void Describe(TypeBuilder<LibrariesRoot>& type) { type.Field(ROOT_NAME, &LibrariesRoot::libraries); }

    std::vector<LibraryEntry> libraries;
};

} // namespace

std::vector<std::string> ParseLibraryPaths(std::string_view json)
{
    const auto root = ConvertingReader().Read<LibrariesRoot>(Json::Parse(json));
    std::vector<std::string> paths;
    // Paths are passed on as read: duplicates and empty ones stay in, and an empty array gives an
    // empty list.
    for (const LibraryEntry& entry : root.libraries) {
        paths.push_back(entry.path);
    }
    return paths;
}

} // namespace Halberd::FxLibraryParser
