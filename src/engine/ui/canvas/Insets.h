#pragma once

#include "base/math/Vector.h"
#include "base/types/ValueCodec.h"

namespace Engine {

/// Room along the four sides of a rectangle. Authored as one number, [horizontal, vertical] or
/// [left, top, right, bottom].
struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

} // namespace Engine

template <>
struct Base::ValueCodec<Engine::Insets>
{
    static Engine::Insets Read(const Json& json);
    static Json Write(const Engine::Insets& insets);
};
