#include "support/engine/TestContent.h"

#include "base/files/Files.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "content-tool/EngineCompilers.h"
#include "engine/assets/AssetLibrary.h"

namespace Testing {

using namespace ContentTool;

namespace {

void ThrowOnErrors(const BuildResult& result)
{
    if (!result.errors.empty()) {
        throw FormatError("The content has mistakes:\n" + Strings::Join(result.errors, "\n"));
    }
}

void MountCached(std::vector<std::filesystem::path> roots, const std::string& name)
{
    TestCompilers();
    roots.push_back(SourcePath("content/engine"));
    ThrowOnErrors(BuildContent({roots, BuildPath("test-content") / name, {"/proc/self/exe"}}));
}

/// The files of the game's content as the build left them. The tests only read that content, so a process walks its
/// folders once, and each case's mount indexes the same listing.
const std::vector<std::string>& BuiltContentPaths()
{
    static const std::vector<std::string> paths = FolderSource(BuildPath("content")).Paths();
    return paths;
}

/// The game's content, listed once in a process.
class BuiltContentSource final : public AssetSource
{
public:
    std::vector<std::string> Paths() const override { return BuiltContentPaths(); }
    std::string Read(const std::string& path) const override { return _folder.Read(path); }

private:
    FolderSource _folder{BuildPath("content")};
};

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
    Global<AssetLibrary>().Mount(New<AssetCollection>(std::make_unique<BuiltContentSource>()));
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
