/*
 * Reads shader files, finds shaders by name and compiles their variants on demand. OnDevice looks
 * for the pair of pass and keyword bits, and has Compile build the program from the source's text
 * only when that pair is new.
 */
#include "engine/render/materials/Shader.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::string_view SHADER_FOLDER = "Shaders/";

struct ShaderGlobals
{
    PropertyBlock values;
};

} // namespace

AssetList Shader::Read(AssetFile file)
{
    const Ref<Shader> shader = New<Shader>(file.bytes);
    // Otherwise each of its materials would complain of the properties that were lost.
    if (!Strings::Contains(file.bytes, "void main")) {
        throw FormatError("The shader has no main function");
    }
    if (file.path.starts_with(SHADER_FOLDER)) {
        // "Shaders/Lit/Glass.shader" has its last dot at 17, so 17 - 8 = 9 characters are kept:
        // "Lit/Glass".
        shader->name = file.path.substr(SHADER_FOLDER.size(), file.path.rfind('.') - SHADER_FOLDER.size());
    }
    return {shader};
}

Ref<Shader> Shader::Find(std::string_view name)
{
    return Cast<Shader>(Global<AssetLibrary>().Load(fmt::format("{}{}", SHADER_FOLDER, name), TypeOf<Shader>()));
}

PropertyBlock& Shader::Globals()
{
    return Global<ShaderGlobals>().values;
}

Shader::Shader(std::string_view text)
    : _source(ShaderSource::Parse(text)), _keywordIds(_source.keywords.begin(), _source.keywords.end())
{
}

uint32_t Shader::KeywordBits(const KeywordSet& keywords) const
{
    uint32_t bits = 0;
    for (size_t index = 0; index < _keywordIds.size(); ++index) {
        // Bits follow the order of the source's keywords, as VariantText expects. With A and C on
        // out of A, B and C this gives 1 + 4 = 5. Keywords the shader does not declare add no bit,
        // and so no further variant.
        bits |= keywords.Contains(_keywordIds[index]) ? 1u << index : 0u;
    }
    return bits;
}

const Shader::Variant& Shader::OnDevice(GraphicsDevice& device, int pass, uint32_t keywordBits)
{
    const std::pair key(pass, keywordBits);
    if (const Variant* variant = _variants.Find(key)) {
        return *variant;
    }
    // A variant that failed is stored too, so it is not compiled again at every draw.
    _variants.Add(key, Compile(device, pass, keywordBits));
    return _variants.At(key);
}

Shader::Variant Shader::Compile(GraphicsDevice& device, int pass, uint32_t keywordBits)
{
    Variant variant;
    try {
        variant.program = device.CreateProgram(_source.VariantText(pass, keywordBits));
    } catch (const FormatError& error) {
        // One flag serves all variants, so a shader logs only its first failure.
        if (!std::exchange(_hasReportedFailure, true)) {
            Console::Error(fmt::format("The shader '{}' does not compile: {}", name, error.what()));
        }
        return variant;
    }
    for (const Uniform& uniform : variant.program->Uniforms()) {
        variant.uniforms.emplace_back(uniform.name);
    }
    return variant;
}

} // namespace Engine
