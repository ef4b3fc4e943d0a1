/*
 * Holds a material's own property values over the defaults of its shader, and fills them from
 * JSON. The setters named in `Describe` check names against the shader before they store anything
 * under them. A texture's scale and offset share one vector property, named after the texture with
 * a suffix, which the four accessors split and join.
 */
#include "engine/render/materials/Material.h"

#include "base/containers/Lists.h"
#include "base/types/JsonReader.h"
#include "base/types/MathCodecs.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/textures/Texture.h"

#include <fmt/format.h>

namespace Engine {

namespace {

constexpr std::string_view TILING_SUFFIX = "_ST";
// Scale 1 in x and y, offset 0 in z and w: the texture as it is.
constexpr Vector4 UNTILED{1.0f, 1.0f, 0.0f, 0.0f};

/// A number, a colour's text, or a list of up to four numbers.
Vector4 ReadValue(const Json& json)
{
    if (json.IsText()) {
        const Color color = ValueCodec<Color>::Read(json);
        return {color.r, color.g, color.b, color.a};
    }
    const Json::Array numbers = json.IsArray() ? json.AsArray() : Json::Array{json};
    if (Count(numbers) > Vector4::length()) {
        throw FormatError("A property takes four numbers at most");
    }
    Vector4 value;
    for (int index = 0; index < Count(numbers); ++index) {
        value[index] = static_cast<float>(numbers[index].AsDouble());
    }
    return value;
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("shader", &Material::shader).Required();
    type.Setter("values", &Material::ReadValues);
    type.Setter("textures", &Material::ReadTextures);
    type.Setter("keywords", &Material::ReadKeywords);
    type.Field("queue", &Material::_queue);
}

Material::Material(Ref<Shader> materialShader) : shader(std::move(materialShader)) {}

Ref<Material> Material::WithShader(std::string_view shaderName)
{
    const Ref<Material> material = New<Material>(Shader::Find(shaderName));
    if (!material->shader) {
        throw FileError(fmt::format("There is no shader '{}'", shaderName));
    }
    material->name = shaderName;
    return material;
}

Ref<Material> Material::Copy() const
{
    const Ref<Material> copy = New<Material>(*this);
    // The copy takes over every member, but it is not the object that belongs to that path.
    copy->path.clear();
    return copy;
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale)
{
    // The offset is read back and written along, since both share a vector: scale (2, 2) with
    // offset (0.5, 0) is stored as (2, 2, 0.5, 0). If the offset came from the shader's defaults,
    // it becomes the material's own here.
    SetVector(texture.WithSuffix(TILING_SUFFIX), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset)
{
    SetVector(texture.WithSuffix(TILING_SUFFIX), {GetTextureScale(texture), offset});
}

Vector2 Material::GetTextureScale(PropertyId texture) const
{
    return Vector2(GetTilingAndOffset(texture));
}

Vector2 Material::GetTextureOffset(PropertyId texture) const
{
    const Vector4 both = GetTilingAndOffset(texture);
    return {both.z, both.w};
}

int Material::Queue() const
{
    // The material's own queue wins, then that of its shader; without either it is drawn as
    // geometry.
    return _queue.value_or(shader ? shader->Source().renderQueue : RenderQueue::GEOMETRY);
}

const PropertyBlock& Material::SourceOf(PropertyId id) const
{
    // A value set on the material hides the shader's default. Without a shader the material's own
    // block is returned even if it lacks the property, so the reference always has something to
    // refer to.
    return _values.HasProperty(id) || !shader ? _values : shader->Source().defaults;
}

Vector4 Material::GetTilingAndOffset(PropertyId texture) const
{
    const PropertyId id = texture.WithSuffix(TILING_SUFFIX);
    return HasProperty(id) ? GetVector(id) : UNTILED;
}

void Material::ReadValues(const OrderedMap<std::string, Json>& values)
{
    for (const auto& [property, value] : values) {
        JsonPathError::Within(property, [&] {
            RequireDeclared(property);
            SetVector(property, ReadValue(value));
        });
    }
}

void Material::ReadTextures(const OrderedMap<std::string, Ref<Texture>>& textures)
{
    for (const auto& [property, texture] : textures) {
        RequireDeclared(property);
        SetTexture(property, texture);
    }
}

void Material::ReadKeywords(const std::vector<std::string>& keywords)
{
    for (const std::string& keyword : keywords) {
        // Keywords are checked and enabled one by one, so those ahead of an unknown one are
        // already on when this throws. Without a shader there is no list to check against, and
        // each is accepted.
        if (shader && !Contains(shader->Source().keywords, keyword)) {
            throw FormatError(fmt::format("The shader '{}' has no keyword '{}'", shader->name, keyword));
        }
        EnableKeyword(keyword);
    }
}

void Material::RequireDeclared(const std::string& property) const
{
    // A misspelt name in an asset fails here instead of being stored where the shader would not
    // read it. Without a shader all names pass.
    if (shader && !HasProperty(property)) {
        throw FormatError(fmt::format("The shader '{}' has no property '{}'", shader->name, property));
    }
}

} // namespace Engine
