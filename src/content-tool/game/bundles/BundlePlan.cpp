/*
 * Deals out the compiled files by letting each pattern remove its matches from one shrinking list.
 * Built-in patterns go first, then the bundles in the order they are written, and what remains at
 * the end is built in as well. A file therefore lands in one place only, and the earliest pattern
 * that fits it wins.
 */
#include "content-tool/game/bundles/BundlePlan.h"

#include "base/containers/Lists.h"
#include "content-tool/pipeline/SourceFile.h"

#include <fnmatch.h>

namespace ContentTool {
namespace {

/// Takes out the files that a pattern names, as an asset or as a folder.
std::vector<std::string> TakeMatching(std::vector<std::string>& files, const YamlNode& pattern)
{
    const std::string asAsset = pattern.Text() + ".*";
    const std::string asFolder = pattern.Text() + "/*";
    const auto matches = [&](const std::string& file) {
        return fnmatch(asAsset.c_str(), file.c_str(), FNM_CASEFOLD) == 0 ||
               fnmatch(asFolder.c_str(), file.c_str(), FNM_CASEFOLD) == 0;
    };
    // The matches are copied out before they are erased, and both keep their order.
    std::vector<std::string> taken = Filter(files, matches);
    std::erase_if(files, matches);
    return taken;
}

BundlePlan::Bundle ReadOptions(const YamlNode& entry)
{
    if (!IsValidBundleName(entry.key)) {
        entry.Fail("the name of a bundle cannot hold a path");
    }
    BundlePlan::Bundle bundle{.name = entry.key};
    // An entry that is not a map is itself the list of patterns, and its bundle keeps the default
    // options.
    if (entry.IsMap()) {
        entry.AllowOnly({"assets", "compression", "included"});
        bundle.compression = SourceFile::ReadMember(entry, "compression", bundle.compression);
        bundle.isIncluded = SourceFile::ReadMember(entry, "included", bundle.isIncluded);
    }
    return bundle;
}

} // namespace

BundlePlan BundlePlan::Read(const YamlNode& declaration, std::vector<std::string> compiledFiles)
{
    declaration.AllowOnly({"platform", "builtIn", "bundles"});
    BundlePlan plan;
    plan.platform = SourceFile::ReadMember(declaration, "platform", plan.platform);
    if (const YamlNode* patterns = declaration.Find("builtIn")) {
        for (const YamlNode& pattern : patterns->Items()) {
            AddRange(plan.builtInFiles, TakeMatching(compiledFiles, pattern));
        }
    }

    for (const YamlNode& entry : declaration.MembersOf("bundles")) {
        // The reference holds only until the next bundle is added, which may move the vector's
        // elements.
        Bundle& bundle = plan.bundles.emplace_back(ReadOptions(entry));
        for (const YamlNode& pattern : (entry.IsMap() ? entry.At("assets") : entry).Items()) {
            for (const std::string& file : TakeMatching(compiledFiles, pattern)) {
                bundle.files.push_back(file);
                plan.claimsByFile.Add(file, {bundle.name, pattern.location});
            }
        }
    }
    AddRange(plan.builtInFiles, compiledFiles);
    return plan;
}

} // namespace ContentTool
