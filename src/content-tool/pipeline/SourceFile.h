#pragma once

#include "base/containers/OrderedSet.h"
#include "base/object/FunctionRef.h"
#include "content-tool/source/SourceTree.h"
#include "engine/assets/ContentReader.h"

namespace ContentTool {

constexpr const char* THEME_PATH = "theme.yaml";

/// One source on its way through a Compiler: what it reads, what it writes and what is wrong with it. Whatever is read
/// through it counts as an input, whose change has the source compiled again.
class SourceFile
{
public:
    SourceFile(SourceTree& tree, std::string path, std::string_view suffix, std::filesystem::path outputFolder);

    /// From the root of the content: "UI/Button.template.yaml".
    const std::string& Path() const { return _path; }

    /// The path without the compiler's suffix, which is how the game names the asset: "UI/Button".
    const std::string& Stem() const { return _stem; }

    /// The last part of the stem: "Button".
    std::string Name() const { return _stem.substr(_stem.rfind('/') + 1); }

    SourceLocation Location(int line = 1) const { return Location(_path, line); }
    SourceLocation Location(const std::string& path, int line) const { return {_tree.FileName(path), line}; }

    // Inputs. A path is from the root of the content, with its suffix.

    std::string Bytes() { return Bytes(_path); }
    std::string Bytes(const std::string& path);

    /// With the theme's values filled in.
    YamlNode Yaml() { return Yaml(_path); }
    YamlNode Yaml(const std::string& path);

    /// As it was written.
    const YamlNode& RawYaml(const std::string& path);

    /// Null, as a node, when the content has no theme.
    const YamlNode& Theme();
    bool Exists(const std::string& path);

    /// The sources beneath a folder, in alphabetical order.
    std::vector<std::string> List(const std::string& folder);

    /// Reads a described struct or any other value, strictly: an unknown field or a missing required one fails.
    template <class T>
    static T Read(const YamlNode& node)
    {
        T value = T();
        ReadWith(node, [&](const Json& json) { ContentReader().Read(value, json); });
        return value;
    }

    /// Reads a member that may be missing.
    template <class T>
    static T ReadMember(const YamlNode& map, std::string_view name, T fallback)
    {
        const YamlNode* member = map.Find(name);
        return member ? Read<T>(*member) : fallback;
    }

    /// Hands the node to `read` as JSON, and gives what that throws the line of the node or member at fault.
    static void ReadWith(const YamlNode& node, FunctionRef<void(const Json&)> read);

    /// For Check: loads the asset whose path the node holds, and fails when there is none of this class.
    static Ref<Asset> RequireAsset(const YamlNode& path, const TypeInfo& type);

    // Outputs

    /// Writes the file that is named like the source, with this extension.
    void Write(std::string_view extension, std::string_view bytes);

    /// Writes a file at any path from the root of the compiled content.
    void WriteAt(const std::string& path, std::string_view bytes);
    const std::filesystem::path& OutputFolder() const { return _outputFolder; }

    /// Notes a mistake and lets the compiler go on to find more.
    void Report(const ContentError& error);

    const OrderedSet<std::string>& Inputs() const { return _inputs; }
    const OrderedSet<std::string>& Outputs() const { return _outputs; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    SourceTree& _tree;
    std::string _path;
    std::string _stem;
    std::filesystem::path _outputFolder;
    OrderedSet<std::string> _inputs;
    OrderedSet<std::string> _outputs;
    std::vector<std::string> _errors;
};

} // namespace ContentTool
