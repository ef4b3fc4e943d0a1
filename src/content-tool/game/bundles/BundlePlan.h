#pragma once

#include "content-tool/source/YamlNode.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/device/DeviceInfo.h"

namespace ContentTool {

/// Which compiled file goes where, as "bundles.yaml" says.
struct BundlePlan
{
    struct Bundle
    {
        std::string name;
        BundleCompression compression = BundleCompression::Lz4;

        /// It ships with the application, and is not downloaded.
        bool isIncluded = false;
        std::vector<std::string> files;
    };

    /// Why a file is bundled.
    struct Claim
    {
        std::string bundleName;
        SourceLocation pattern;
    };

    static BundlePlan Read(const YamlNode& declaration, std::vector<std::string> compiledFiles);

    RuntimePlatform platform = RuntimePlatform::Android;
    std::vector<Bundle> bundles;
    std::vector<std::string> builtInFiles;
    OrderedMap<std::string, Claim> claimsByFile;
};

} // namespace ContentTool
