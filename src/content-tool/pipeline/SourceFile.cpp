/*
 * Stands between a compiler and the disk, and notes each path that is read, asked about or
 * written. ContentBuild turns these notes into ledger entries, so reading around this class would
 * hide a dependency, and writing around it would leave a file that counts as an orphan.
 */
#include "content-tool/pipeline/SourceFile.h"

#include "base/files/Files.h"
#include "base/object/Global.h"
#include "content-tool/source/Variables.h"
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

namespace ContentTool {

// The path has to end in the suffix, which is cut off by length alone. The source is its own first
// input, even if the compiler never reads it.
SourceFile::SourceFile(SourceTree& tree, std::string path, std::string_view suffix, std::filesystem::path outputFolder)
    : _tree(tree),
      _path(std::move(path)),
      _stem(_path.substr(0, _path.size() - suffix.size())),
      _outputFolder(std::move(outputFolder)),
      _inputs{_path}
{
}

std::string SourceFile::Bytes(const std::string& path)
{
    _inputs.Add(path);
    return _tree.Read(path);
}

YamlNode SourceFile::Yaml(const std::string& path)
{
    // Makes the theme an input too, so a change to it has the source compiled again.
    return Variables(Theme()).Resolve(RawYaml(path));
}

const YamlNode& SourceFile::RawYaml(const std::string& path)
{
    _inputs.Add(path);
    return _tree.ReadYaml(path);
}

const YamlNode& SourceFile::Theme()
{
    static const YamlNode NONE;
    return Exists(THEME_PATH) ? RawYaml(THEME_PATH) : NONE;
}

bool SourceFile::Exists(const std::string& path)
{
    // Noted whatever the answer is, so a file that appears later counts as a change.
    _inputs.Add(path);
    return _tree.Contains(path);
}

std::vector<std::string> SourceFile::List(const std::string& folder)
{
    // The slash keeps "UI" from matching "UIKit/a.yaml", and marks the input as a folder.
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    _inputs.Add(prefix);
    std::vector<std::string> paths = _tree.Paths();
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    return paths;
}

void SourceFile::ReadWith(const YamlNode& node, FunctionRef<void(const Json&)> read)
{
    try {
        // The order of the handlers matters: an error that already has its place passes unchanged,
        // one with a JSON path goes to the nearest node, and the rest to the whole node.
        read(node.ToJson());
    } catch (const ContentError&) {
        throw;
    } catch (const JsonPathError& error) {
        node.Nearest(error.Path()).Fail(error.Reason());
    } catch (const Error& error) {
        node.Fail(error.what());
    }
}

// Notes no input. Check runs in every build, so an asset that has vanished is found without the
// ledger.
Ref<Asset> SourceFile::RequireAsset(const YamlNode& path, const TypeInfo& type)
{
    Ref<Asset> asset = Global<AssetLibrary>().Load(path.Text(), type);
    if (!asset) {
        path.Fail(fmt::format("There is no {} at '{}'", type.Name(), path.text));
    }
    return asset;
}

void SourceFile::Write(std::string_view extension, std::string_view bytes)
{
    WriteAt(fmt::format("{}.{}", _stem, extension), bytes);
}

void SourceFile::WriteAt(const std::string& path, std::string_view bytes)
{
    // Noted even when nothing is written below, or the unchanged file would be removed as an
    // orphan.
    _outputs.Add(path);

    // A running game or test may be reading the file, so one that would not change is left alone.
    if (Files::TryRead(_outputFolder / path) != bytes) {
        Files::Write(_outputFolder / path, bytes);
    }
}

// ContentBuild reads the errors after each stage, so a reported mistake fails the source just as a
// thrown one does.
void SourceFile::Report(const ContentError& error)
{
    _errors.emplace_back(error.what());
}

} // namespace ContentTool
