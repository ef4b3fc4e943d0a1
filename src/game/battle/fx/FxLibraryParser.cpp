/*
 * Turns the configuration's JSON text into library paths, by way of local structs that mirror its
 * layout.
 */
#include "game/battle/fx/FxLibraryParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd::FxLibraryParser {

namespace {

// One entry of a JSON array, distinct from the asset class of the same name.
struct FxLibrary
{
    static void Describe(TypeBuilder<FxLibrary>& type) { type.Field("path", &FxLibrary::path); }

    std::string path;
};

struct RootObject
{
    static void Describe(TypeBuilder<RootObject>& type)
    {
        type.Field(DEFAULT_ROOT, &RootObject::FxLibraries);
        type.Field(LOW_ROOT, &RootObject::FxLibraries_Low);
        type.Field(MEDIUM_ROOT, &RootObject::FxLibraries_Medium);
    }

    std::vector<FxLibrary> FxLibraries;
    std::vector<FxLibrary> FxLibraries_Low;
    std::vector<FxLibrary> FxLibraries_Medium;
};

} // namespace

std::vector<std::string> Parse(std::string_view json, std::string_view root)
{
    const auto libraries = ConvertingReader().Read<RootObject>(Json::Parse(json));
    std::vector<std::string> paths;
    // The check follows the parse, so the text has to be readable JSON even when the root yields
    // nothing.
    if (root != DEFAULT_ROOT) {
        return paths;
    }
    for (const FxLibrary& entry : libraries.FxLibraries) {
        paths.push_back(entry.path);
    }
    return paths;
}

} // namespace Halberd::FxLibraryParser
