#include "content-tool/shaders/ShaderCompiler.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "engine/render/materials/ShaderSource.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

constexpr std::string_view INCLUDE = "#include ";
constexpr std::string_view INCLUDE_FOLDER = "Shaders/Include/";

/// Each file is included once. In the device's messages the shader is file 0, and its includes count on from there.
class Expander
{
public:
    explicit Expander(SourceFile& source) : _source(source) {}

    void AddFile(const std::string& path)
    {
        const int fileNumber = Count(_paths);
        _paths.push_back(path);
        text += fmt::format("#line 1 {}\n", fileNumber);

        int lineNumber = 0;
        for (const std::string& line : Strings::SplitLines(_source.Bytes(path))) {
            ++lineNumber;
            try {
                AddLine(line, fileNumber, lineNumber);
            } catch (const ContentError&) {
                throw;
            } catch (const Error& error) {
                throw ContentError(_source.Location(path, lineNumber), error.what());
            }
        }
    }

    std::string text;

private:
    void AddLine(const std::string& line, int fileNumber, int lineNumber)
    {
        if (!line.starts_with(INCLUDE)) {
            ShaderSource::Parse(line);
            text += line + '\n';
            return;
        }

        const std::string path = fmt::format("{}{}", INCLUDE_FOLDER, Strings::Trim(line.substr(INCLUDE.size()), "\" "));
        if (!_source.Exists(path)) {
            throw FileError(fmt::format("there is no '{}'", path));
        }
        if (!Contains(_paths, path)) {
            AddFile(path);
        }
        text += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
    }

    SourceFile& _source;
    std::vector<std::string> _paths;
};

} // namespace

void ShaderCompiler::Compile(SourceFile& source) const
{
    Expander expander(source);
    expander.AddFile(source.Path());
    source.Write("shader", expander.text);
}

} // namespace ContentTool
