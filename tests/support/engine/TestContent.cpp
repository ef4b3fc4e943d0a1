#include "support/engine/TestContent.h"

#include "base/files/Files.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "content-tool/EngineCompilers.h"
#include "engine/assets/AssetLibrary.h"

#include <memory>

namespace Testing {

using namespace ContentTool;

namespace {

void ThrowOnErrors(const BuildResult& result)
{
    if (!result.errors.empty()) {
        throw FormatError("The content has mistakes:\n" + Strings::Join(result.errors, "\n"));
    }
}

/// The files of a folder, listed once: the folder holds what the build made, which no case changes.
class ListedSource final : public AssetSource
{
public:
    ListedSource(std::filesystem::path folder, const std::vector<std::string>& paths)
        : _folder(std::move(folder)), _paths(paths)
    {
    }

    std::vector<std::string> Paths() const override { return _paths; }
    std::string Read(const std::string& path) const override { return _folder.Read(path); }

private:
    FolderSource _folder;
    const std::vector<std::string>& _paths;
};

/// The files of the game's content as the build left them. The tests only read that content, so a process walks its
/// folders once, and each case's mount indexes the same listing.
const std::vector<std::string>& BuiltContentPaths()
{
    static const std::vector<std::string> paths = FolderSource(BuildPath("content")).Paths();
    return paths;
}

/// The listings of the test content that this process has built and checked, by output folder. No case changes its
/// sources, so the first case to mount a folder builds and checks it, and the later ones mount what that build made.
/// An entry, once made, never changes, and each lies apart so that a later one moves none.
OrderedMap<std::string, std::unique_ptr<const std::vector<std::string>>>& CheckedTestContent()
{
    static OrderedMap<std::string, std::unique_ptr<const std::vector<std::string>>> listingsByFolder;
    return listingsByFolder;
}

void MountCached(std::vector<std::filesystem::path> roots, const std::string& name)
{
    TestCompilers();
    const std::filesystem::path output = BuildPath("test-content") / name;
    auto& checked = CheckedTestContent();
    if (const auto* paths = checked.Find(output.string())) {
        Global<AssetLibrary>().Mount(New<AssetCollection>(std::make_unique<ListedSource>(output, **paths)));
        return;
    }

    roots.push_back(SourcePath("content/engine"));
    ThrowOnErrors(BuildContent({roots, output, {"/proc/self/exe"}}));
    checked.Add(output.string(), std::make_unique<const std::vector<std::string>>(FolderSource(output).Paths()));
}

} // namespace

Compilers& TestCompilers()
{
    if (!FindGlobal<Compilers>()) {
        RegisterEngineCompilers(Global<Compilers>());
    }
    return Global<Compilers>();
}

void MountTestContent(std::string_view folder)
{
    const std::filesystem::path root = FixturePath("content") / folder;
    if (!is_directory(root)) {
        throw FileError("There is no folder " + root.string());
    }
    MountCached({root}, "tests-" + Strings::Replace(folder, "/", "-"));
}

void MountEngineContent()
{
    MountCached({}, "engine");
}

void MountGameContent()
{
    if (!is_directory(BuildPath("content"))) {
        throw FileError("There is no folder " + BuildPath("content").string() + ": the build makes it for these tests");
    }
    Global<AssetLibrary>().Mount(
        New<AssetCollection>(std::make_unique<ListedSource>(BuildPath("content"), BuiltContentPaths())));
}

BuildResult ScratchContent::Build(const OrderedMap<std::string, std::string>& textsByPath)
{
    for (const auto& [path, text] : textsByPath) {
        Files::Write(SourceFolder() / path, text);
    }
    BuildOptions options{.roots = {SourceFolder()}, .outputFolder = OutputFolder(), .checksClasses = checksClasses};
    if (seesEngineContent) {
        options.roots.push_back(SourcePath("content/engine"));
    }

    TestCompilers();
    BuildResult result = BuildContent(options);
    for (std::string& error : result.errors) {
        error = Strings::Replace(error, SourceFolder().string() + "/", "");
    }
    return result;
}

void ScratchContent::Mount(const OrderedMap<std::string, std::string>& textsByPath)
{
    ThrowOnErrors(Build(textsByPath));
}

} // namespace Testing
