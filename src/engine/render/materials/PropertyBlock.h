#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "base/object/Ref.h"
#include "engine/render/materials/PropertyId.h"

#include <span>

namespace Engine {

class Texture;

/// Values for a shader's properties. One that was never set reads as zero.
class PropertyBlock
{
public:
    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color value);
    void SetMatrix(PropertyId id, const Matrix4& value);
    void SetVectors(PropertyId id, std::span<const Vector4> values);
    /// Shaders read a missing texture as white.
    void SetTexture(PropertyId id, Ref<Texture> texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;
    /// Empty when the property was never set.
    std::span<const Vector4> GetVectors(PropertyId id) const;

    bool HasProperty(PropertyId id) const;
    /// Keeps the memory of what was set, so that a block filled afresh for every draw allocates only at first.
    void Clear();

private:
    struct Numbers
    {
        PropertyId id;
        std::vector<Vector4> values;
        /// False once cleared.
        bool isSet = true;
    };

    struct Picture
    {
        PropertyId id;
        Ref<Texture> texture;
        bool isSet = true;
    };

    std::vector<Numbers> _numbers;
    std::vector<Picture> _pictures;
};

} // namespace Engine
