#pragma once

#include "base/Namespaces.h"

#include <filesystem>

namespace Engine {

/// Where the content tool puts compiled content as it ships: in a folder beside the one that holds it all, loose.
struct PackedContent
{
    static constexpr const char* PACK_FILE_NAME = "pack.json";

    explicit PackedContent(const std::filesystem::path& contentFolder)
        : folder((contentFolder / "").parent_path().concat(".packed"))
    {
    }

    std::filesystem::path folder;

    /// The assets that are in no bundle.
    std::filesystem::path builtInFolder = folder / "Resources";

    /// The bundles that ship with the application, and their list.
    std::filesystem::path streamingAssetsFolder = folder / "StreamingAssets";

    /// What a server serves, as it is: the pack description, and the bundle files, whose addresses are relative to it.
    std::filesystem::path packFolder = folder / "Pack";
};

} // namespace Engine
