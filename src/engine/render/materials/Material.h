#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/materials/PropertyBlock.h"

#include <optional>

namespace Engine {

class Shader;

/// A shader with values for its properties. A property that has not been set reads as the shader's initial value.
class Material final : public Asset
{
    DECLARE_TYPE(Material, Asset);

public:
    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(Ref<Shader> materialShader);

    /// A new material with the shader of this name. Throws when there is no such shader.
    static Ref<Material> WithShader(std::string_view shaderName);
    Ref<Material> Copy() const;

    void SetFloat(PropertyId id, float value) { _values.SetFloat(id, value); }
    void SetVector(PropertyId id, Vector4 value) { _values.SetVector(id, value); }
    void SetColor(PropertyId id, Color value) { _values.SetColor(id, value); }
    void SetMatrix(PropertyId id, const Matrix4& value) { _values.SetMatrix(id, value); }
    void SetVectors(PropertyId id, std::span<const Vector4> values) { _values.SetVectors(id, values); }
    void SetTexture(PropertyId id, Ref<Texture> texture) { _values.SetTexture(id, std::move(texture)); }

    float GetFloat(PropertyId id) const { return SourceOf(id).GetFloat(id); }
    Vector4 GetVector(PropertyId id) const { return SourceOf(id).GetVector(id); }
    Color GetColor(PropertyId id) const { return SourceOf(id).GetColor(id); }
    Texture* GetTexture(PropertyId id) const { return _values.GetTexture(id); }

    /// True when the property has been set or the shader declares it.
    bool HasProperty(PropertyId id) const { return SourceOf(id).HasProperty(id); }
    /// Only what has been set.
    const PropertyBlock& Values() const { return _values; }

    // A texture's tiling and offset are the xy and zw of the vector "<texture>_ST".
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;

    void EnableKeyword(PropertyId keyword) { _keywords.Set(keyword, true); }
    void DisableKeyword(PropertyId keyword) { _keywords.Set(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const { return _keywords.Contains(keyword); }
    const KeywordSet& Keywords() const { return _keywords; }

    /// The shader's queue, unless the material has been given its own.
    int Queue() const;
    void SetQueue(std::optional<int> queue) { _queue = queue; }

    /// Values and keywords stay when it is swapped. With none, nothing is drawn.
    Ref<Shader> shader;

private:
    const PropertyBlock& SourceOf(PropertyId id) const;
    Vector4 GetTilingAndOffset(PropertyId texture) const;

    void ReadValues(const OrderedMap<std::string, Json>& values);
    void ReadTextures(const OrderedMap<std::string, Ref<Texture>>& textures);
    void ReadKeywords(const std::vector<std::string>& keywords);
    void RequireDeclared(const std::string& property) const;

    PropertyBlock _values;
    KeywordSet _keywords;
    std::optional<int> _queue;
};

} // namespace Engine
