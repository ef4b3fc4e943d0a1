/*
 * Joins a shader and its includes into one text, and compiles its variants if a graphics device is
 * at hand. Expander copies the files line by line and puts in #line directives that number them,
 * and Locate uses those numbers to lead a message from the device back to the right file and line.
 * The text is written only after the checks have passed.
 */
#include "content-tool/shaders/ShaderCompiler.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/render/device/GraphicsDevice.h"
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
                // Thrown by a file included here, and already located there; wrapping it would
                // point at the #include instead.
                throw;
            } catch (const Error& error) {
                throw ContentError(_source.Location(path, lineNumber), error.what());
            }
        }
    }

    /// Where the device's log, which begins with "file:line", says that the mistake is.
    SourceLocation Locate(const std::string& log) const
    {
        const std::vector<std::string> place = Strings::Split(log.substr(0, log.find('(')), ':');
        const int file = Numbers::TryParse<int>(place.front()).value_or(0);
        const int line = Numbers::TryParse<int>(place.back()).value_or(1);
        return HasIndex(_paths, file) ? _source.Location(_paths[file], line) : _source.Location();
    }

    std::string text;

private:
    void AddLine(const std::string& line, int fileNumber, int lineNumber)
    {
        if (!line.starts_with(INCLUDE)) {
            // Parsed only for the errors it throws, which AddFile catches and gives this line's
            // location.
            ShaderSource::Parse(line);
            text += line + '\n';
            return;
        }

        const std::string path = fmt::format("{}{}", INCLUDE_FOLDER, Strings::Trim(line.substr(INCLUDE.size()), "\" "));
        if (!_source.Exists(path)) {
            throw FileError(fmt::format("there is no '{}'", path));
        }
        // AddFile lists a path before reading its lines, so files that include each other do not
        // recurse forever.
        if (!Contains(_paths, path)) {
            AddFile(path);
        }
        text += fmt::format("#line {} {}\n", lineNumber + 1, fileNumber);
    }

    SourceFile& _source;
    std::vector<std::string> _paths;
};

/// Tries each pass with no keyword and with every single one.
void CompileVariants(GraphicsDevice& device, const ShaderSource& shader)
{
    // Two passes and three keywords make 2 * (1 + 3) = 8 programs. Keywords are not tried in
    // combination.
    for (int pass = 0; pass < Count(shader.passes); ++pass) {
        device.CreateProgram(shader.VariantText(pass, 0));
        for (int keyword = 0; keyword < Count(shader.keywords); ++keyword) {
            device.CreateProgram(shader.VariantText(pass, 1u << keyword));
        }
    }
}

} // namespace

void ShaderCompiler::Compile(SourceFile& source) const
{
    Expander expander(source);
    expander.AddFile(source.Path());
    // Without a device the GLSL goes unchecked and the text is still written.
    if (GraphicsDevice* device = FindDrawingDevice()) {
        try {
            CompileVariants(*device, ShaderSource::Parse(expander.text));
        } catch (const FormatError& error) {
            throw ContentError(expander.Locate(error.what()), Strings::Trim(error.what()));
        }
    }
    source.Write("shader", expander.text);
}

} // namespace ContentTool
