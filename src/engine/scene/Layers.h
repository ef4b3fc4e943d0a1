#pragma once

#include "base/types/ValueCodec.h"

#include <initializer_list>

namespace Engine {

/// One of the 32 layers that scene objects lie on. Content gives it by name or by number.
struct Layer
{
    static constexpr int COUNT = 32;

    /// Throws a FormatError that lists the names.
    static Layer Named(std::string_view name);

    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Content gives it as a list of layers, or as "Everything".
struct LayerMask
{
    static LayerMask Named(std::initializer_list<std::string_view> names);

    static const LayerMask EVERYTHING;

    uint32_t bits = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < Layer::COUNT && (bits >> layer & 1) != 0; }
    bool Overlaps(LayerMask other) const { return (bits & other.bits) != 0; }
    LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::EVERYTHING{~0u};

} // namespace Engine

template <>
struct Base::ValueCodec<Engine::Layer>
{
    static Engine::Layer Read(const Json& json);
    static Json Write(Engine::Layer layer) { return layer.index; }
};

template <>
struct Base::ValueCodec<Engine::LayerMask>
{
    static Engine::LayerMask Read(const Json& json);
    static Json Write(Engine::LayerMask mask);
};
