/*
 * Turns a draw call into device draws, one for each pass of its shader. DrawPass checks the index
 * range, writes the call's values and keywords, picks the shader variant by those keywords, fills
 * its uniforms and draws with a state made from pass and call. The constructor writes what holds
 * for the whole view, and callers may add to the values and keywords between draws, where they
 * carry over to later calls.
 */
#include "engine/render/pipeline/Painter.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/Texture2D.h"

namespace Engine {

namespace {

constexpr PropertyId OBJECT_TO_WORLD = "uObjectToWorld";
constexpr PropertyId BONE_ROWS = "uBoneRows";
constexpr PropertyId TEXEL_SIZE = "uTexelSize";
constexpr PropertyId SKINNED = "SKINNED";

struct FullScreenMesh
{
    FullScreenMesh()
    {
        // Maps 0 to -1 and 1 to 1, so the corner with uv (0, 1) lands at (-1, 1).
        const auto corner = [](Vector2 uv) { return Vertex{.position = {uv * 2.0f - 1.0f, 0.0f}, .uv = uv}; };
        mesh->AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }

    Ref<Mesh> mesh = New<Mesh>();
};

/// Width and height, and their inverses.
Vector4 SizeAndInverse(Vector2 size)
{
    return {size, 1.0f / size};
}

IndexRange IndicesOf(const DrawCall& call)
{
    const auto count = static_cast<uint32_t>(call.mesh->Indices().size());
    const IndexRange range = call.indices.value_or(IndexRange{0, count});
    // Written as a subtraction because first + count could wrap round in 32 bits. Of 36 indices,
    // first 30 with count 6 passes and with count 7 throws.
    if (range.first > count || range.count > count - range.first) {
        throw IndexError("A draw call reaches beyond the indices of its mesh");
    }
    return range;
}

} // namespace

Painter::Painter(GraphicsDevice& device, RenderTexture& target, const Matrix4& worldToClip)
    : _device(device), _target(target)
{
    values.SetMatrix("uWorldToClip", worldToClip);
    values.SetVector("uTargetSize", SizeAndInverse(target.Size()));
    values.SetFloat("uTime", Time::Now());
    keywords.Set("HIGH_DETAIL", Global<QualitySettings>().maximumShaderDetail >= QualitySettings::HIGH_SHADER_DETAIL);
}

Mesh& Painter::FullScreenQuad()
{
    return *Global<FullScreenMesh>().mesh;
}

void Painter::Clear(std::optional<Color> color)
{
    _device.Clear(_target.OnDevice(_device), color);
}

void Painter::Draw(const DrawCall& call)
{
    if (!call.mesh || !call.material || !call.material->shader) {
        return;
    }
    // An error in one pass also ends this call's remaining passes, while the caller can go on to
    // its next call.
    Console::Guard("Drawing", [&] {
        for (int pass = 0; pass < Count(call.material->shader->Source().passes); ++pass) {
            DrawPass(call, pass);
        }
    });
}

void Painter::DrawPass(const DrawCall& call, int pass)
{
    const IndexRange indices = IndicesOf(call);
    if (indices.count == 0) {
        return;
    }

    // This has to precede the keyword bits, since it switches SKINNED on or off, and SetUniforms,
    // which reads the values written here.
    SetCallValues(call);
    Shader& shader = *call.material->shader;
    const uint32_t keywordBits = shader.KeywordBits(keywords) | shader.KeywordBits(call.material->Keywords());
    const Shader::Variant& variant = shader.OnDevice(_device, pass, keywordBits);
    if (!variant.program) {
        return;
    }

    SetUniforms(call, variant);
    _device.Draw(_target.OnDevice(_device), *variant.program, call.mesh->OnDevice(_device), call.mesh->topology,
                 indices, StateOf(call, shader.Source().passes[pass]));

    RenderStatistics& statistics = Global<RenderSystem>().statistics;
    ++statistics.drawCalls;
    // Three indices make a triangle, so 36 of them add 12. Other topologies add none.
    statistics.triangles += call.mesh->topology == Topology::TRIANGLES ? static_cast<int>(indices.count / 3) : 0;
}

void Painter::SetCallValues(const DrawCall& call)
{
    keywords.Set(SKINNED, !call.boneRows.empty());
    values.SetMatrix(OBJECT_TO_WORLD, call.objectToWorld);
    values.SetVectors(BONE_ROWS, call.boneRows);
    // The size is that of the texture this call will really sample, found by the same search that
    // SetUniforms uses.
    values.SetVector(TEXEL_SIZE,
                     {1.0f / Vector2(FindTexture(call, ShaderProperties::MAIN_TEXTURE).Size()), 0.0f, 0.0f});
}

void Painter::SetUniforms(const DrawCall& call, const Shader::Variant& variant)
{
    GpuProgram& program = *variant.program;
    const std::vector<Uniform>& uniforms = program.Uniforms();
    // The variant's ids run parallel to the program's uniforms, so one index serves both.
    for (size_t index = 0; index < uniforms.size(); ++index) {
        if (uniforms[index].isTexture) {
            program.SetTexture(index, FindTexture(call, variant.uniforms[index]).OnDevice(_device));
        } else {
            program.SetValues(index, FindValues(call, variant.uniforms[index]));
        }
    }
}

std::span<const Vector4> Painter::FindValues(const DrawCall& call, PropertyId id) const
{
    // The first block that has the id wins: the call's, its material's, the painter's, then the
    // globals. The shader's defaults come last.
    const PropertyBlock* const blocks[] = {call.properties, &call.material->Values(), &values, &Shader::Globals()};
    for (const PropertyBlock* block : blocks) {
        if (const auto found = block ? block->GetVectors(id) : std::span<const Vector4>(); !found.empty()) {
            return found;
        }
    }
    return call.material->shader->Source().defaults.GetVectors(id);
}

Texture& Painter::FindTexture(const DrawCall& call, PropertyId id) const
{
    if (call.mainTexture && id == ShaderProperties::MAIN_TEXTURE) {
        return *call.mainTexture;
    }
    const PropertyBlock* const blocks[] = {call.properties, &call.material->Values(), &values, &Shader::Globals()};
    for (const PropertyBlock* block : blocks) {
        if (Texture* found = block ? block->GetTexture(id) : nullptr) {
            return *found;
        }
    }
    // A texture is returned even when no block has one, so callers need no null check.
    return Texture2D::White();
}

RenderState Painter::StateOf(const DrawCall& call, const ShaderPass& pass) const
{
    // A pass may name a property that overrides part of its own state. The value is a float and is
    // rounded before the cast; without a value the state stays as it is.
    const auto choose = [&]<class E>(E& choice, std::optional<PropertyId> property) {
        if (const auto found = property ? FindValues(call, *property) : std::span<const Vector4>(); !found.empty()) {
            choice = static_cast<E>(Math::RoundToInt(found.front().x));
        }
    };

    RenderState state = pass.state;
    choose(state.blend.source, pass.sourceBlendProperty);
    choose(state.blend.destination, pass.destinationBlendProperty);
    choose(state.cull, pass.cullProperty);
    // Mirroring reverses the winding, so the culled side must swap too. This comes after the cull
    // property has been applied, so that a mode chosen there is swapped as well.
    if (state.cull != CullMode::OFF && call.IsMirrored()) {
        state.cull = state.cull == CullMode::BACK ? CullMode::FRONT : CullMode::BACK;
    }
    if (call.ignoresDepth) {
        state.depthTest = Comparison::ALWAYS;
        state.writesDepth = false;
    }
    // Colour is written only when both the pass and the call allow it.
    state.writesColor = state.writesColor && call.writesColor;
    state.stencil = call.stencil;
    state.scissor = call.scissor;
    return state;
}

} // namespace Engine
