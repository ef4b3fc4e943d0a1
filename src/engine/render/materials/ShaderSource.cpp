#include "engine/render/materials/ShaderSource.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace Engine {

namespace {

using Words = std::vector<std::string>;

/// Splits at spaces and at each of `punctuation`.
Words SplitWords(std::string_view text, std::string_view punctuation = {})
{
    std::string spaced(text);
    std::ranges::replace_if(
        spaced, [&](char character) { return punctuation.find(character) != std::string_view::npos; }, ' ');
    return Strings::Split(spaced, ' ', Strings::EmptyPieces::DROP);
}

/// Reads a name of the enumeration into `value`, or "[_Name]" into `property`.
template <class E>
void ReadChoice(const std::string& word, E& value, std::optional<PropertyId>& property)
{
    if (word.starts_with('[')) {
        property = Strings::Trim(word, "[]");
    } else {
        value = ParseEnum<E>(word);
        // A plain value must drop a property taken over from the shared pass, or a material's
        // number would still choose the state.
        property.reset();
    }
}

/// Reads "0.5", "vec4(1.0)" or "vec2(1.0, 0.0)".
Vector4 ReadInitialValue(std::string_view text)
{
    // "vec2(1.0, 0.0)" becomes the words "vec2", "1.0" and "0.0", and the type is then dropped.
    Words numbers = SplitWords(text, "(),");
    if (!numbers.empty() && numbers.front().starts_with("vec")) {
        RemoveAt(numbers, 0);
    }
    if (numbers.empty() || Count(numbers) > Vector4::length()) {
        throw FormatError("An initial value has one to four numbers");
    }
    // A single number fills all four components, so "0.5" reads as (0.5, 0.5, 0.5, 0.5).
    Vector4 value(Numbers::Parse<float>(numbers.front()));
    for (int index = 1; index < Count(numbers); ++index) {
        value[index] = Numbers::Parse<float>(numbers[index]);
    }
    return value;
}

class Parser
{
public:
    /// Gives what is left of the line for the GLSL compiler.
    std::string ReadLine(std::string_view line)
    {
        const std::string code = Strings::Trim(line.substr(0, line.find("//")));
        if (code.starts_with("#pragma ")) {
            const Words words = SplitWords(code);
            ReadPragma(At(words, 1), {words.begin() + 2, words.end()});
            // Parse still adds the line break, which keeps the later lines at their numbers.
            return "";
        }
        return code.starts_with("uniform ") ? ReadUniform(code) : code;
    }

    // Call this once, after the last line, as it moves the result out of the parser.
    ShaderSource Finish(std::string glsl)
    {
        if (_source.passes.empty()) {
            _source.passes.push_back(_sharedPass);
        }
        _source.glsl = std::move(glsl);
        return std::move(_source);
    }

private:
    void ReadPragma(const std::string& name, const Words& values)
    {
        // Adding a pass below can move the list and leave this reference stale, so the "pass"
        // branch must not use it.
        ShaderPass& pass = _source.passes.empty() ? _sharedPass : _source.passes.back();
        if (name == "pass") {
            // The copy comes from the shared pass, so nothing set for the previous pass carries
            // over.
            _source.passes.emplace_back(_sharedPass).name = At(values, 0);
        } else if (name == "keywords") {
            AddKeywords(values);
        } else if (name == "queue") {
            _source.renderQueue = Numbers::Parse<int>(At(values, 0));
        } else if (name == "blend") {
            ReadChoice(At(values, 0), pass.state.blend.source, pass.sourceBlendProperty);
            ReadChoice(At(values, 1), pass.state.blend.destination, pass.destinationBlendProperty);
        } else if (name == "cull") {
            ReadChoice(At(values, 0), pass.state.cull, pass.cullProperty);
        } else if (name == "depth_test") {
            pass.state.depthTest = ParseEnum<Comparison>(At(values, 0));
        } else if (name == "depth_write") {
            pass.state.writesDepth = Numbers::Parse<bool>(At(values, 0));
        } else if (name == "depth_offset") {
            pass.state.depthOffset = Numbers::Parse<float>(At(values, 0));
        } else if (name == "color_write") {
            pass.state.writesColor = Numbers::Parse<bool>(At(values, 0));
        } else {
            throw FormatError("There is no such pragma");
        }
    }

    void AddKeywords(const Words& keywords)
    {
        for (const std::string& keyword : keywords) {
            // A repeated keyword keeps its first place and takes no second bit.
            AddUnique(_source.keywords, keyword);
        }
        // Each keyword needs its own bit in the 32 bits of a variant's key.
        if (_source.keywords.size() > ShaderSource::MAX_KEYWORDS) {
            throw FormatError("The shader has too many keywords");
        }
    }

    // Turns "uniform float _Cut = 0.5;" into "uniform float _Cut ;" and records 0.5 as the initial
    // value of _Cut. Whatever follows the first semicolon is dropped, so a line can hold only one
    // uniform.
    std::string ReadUniform(std::string_view code)
    {
        const std::string_view statement = code.substr(0, code.find(';'));
        const size_t equals = statement.find('=');
        const std::string_view declaration = statement.substr(0, equals);
        // Cutting at the bracket makes "_Weights[4]" known as "_Weights".
        const std::string name = Last(SplitWords(declaration.substr(0, declaration.find('['))));

        if (Strings::Contains(declaration, " sampler")) {
            // The null texture is recorded so that the property counts as declared.
            _source.defaults.SetTexture(name, nullptr);
        } else if (equals == std::string_view::npos) {
            _source.defaults.SetVector(name, {});
        } else {
            _source.defaults.SetVector(name, ReadInitialValue(statement.substr(equals + 1)));
        }
        return fmt::format("{};", declaration);
    }

    ShaderSource _source;
    /// What the pragmas before the first pass say.
    ShaderPass _sharedPass;
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text)
{
    Parser parser;
    std::string glsl;
    for (const std::string& line : Strings::SplitLines(text)) {
        try {
            glsl += parser.ReadLine(line) + '\n';
        } catch (const Error& error) {
            throw FormatError(fmt::format("'{}': {}", Strings::Trim(line), error.what()));
        }
    }
    return parser.Finish(std::move(glsl));
}

std::string ShaderSource::VariantText(int pass, uint32_t keywordBits) const
{
    std::string macros = fmt::format("#define PASS_{}\n", At(passes, pass).name);
    for (size_t index = 0; index < keywords.size(); ++index) {
        if (keywordBits >> index & 1) {
            macros += fmt::format("#define {}\n", keywords[index]);
        }
    }
    // Restarts the line count after the macros, so that compiler messages name lines of the
    // shader's own text.
    return macros + "#line 1\n" + glsl;
}

} // namespace Engine
