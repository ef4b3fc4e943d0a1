#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/assets/Asset.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/materials/ShaderSource.h"

namespace Engine {

/// A GLSL program with its passes. Each combination of pass and keywords is compiled when it is first drawn.
class Shader final : public Asset
{
    DECLARE_TYPE(Shader, Asset);

public:
    /// A pass as compiled for one set of keywords.
    struct Variant
    {
        /// Null when it did not compile, which has been reported.
        std::unique_ptr<GpuProgram> program;
        /// The names of the program's uniforms, in order.
        std::vector<PropertyId> uniforms;
    };

    /// The reader of ".shader" files. A shader's name is its path beneath "Shaders/".
    static AssetList Read(AssetFile file);
    /// Null when there is none of this name.
    static Ref<Shader> Find(std::string_view name);
    /// The values that every shader sees, unless its material or its renderer has one of the same name.
    static PropertyBlock& Globals();

    explicit Shader(std::string_view text);

    const ShaderSource& Source() const { return _source; }

    /// One bit for each of the shader's keywords that is in the set.
    uint32_t KeywordBits(const KeywordSet& keywords) const;
    const Variant& OnDevice(GraphicsDevice& device, int pass, uint32_t keywordBits);

private:
    Variant Compile(GraphicsDevice& device, int pass, uint32_t keywordBits);

    ShaderSource _source;
    std::vector<PropertyId> _keywordIds;
    OrderedMap<std::pair<int, uint32_t>, Variant> _variants;
    bool _hasReportedFailure = false;
};

} // namespace Engine
