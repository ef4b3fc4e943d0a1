#pragma once

#include "base/types/MathCodecs.h"

#include <vector>

namespace Engine {

/// How a value gets from one key to the next.
enum class KeyBlend
{
    SMOOTH, ///< Flows through the keys without overshooting them, and starts and ends at rest.
    CYCLIC, ///< As SMOOTH, but flows on from the last key into the first.
    LINEAR,
    STEP, ///< Holds each key until the next.
};
ENUM_NAMES(KeyBlend, SMOOTH, CYCLIC, LINEAR, STEP)

/// Up to four numbers that change together over time. It holds its end values outside its keys, and is zero without
/// any.
class KeyCurve
{
public:
    struct Key
    {
        float time = 0.0f;
        Vector4 value;
    };

    KeyCurve() = default;

    /// Throws unless the times rise.
    KeyCurve(std::vector<Key> keys, KeyBlend blend);

    Vector4 Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return _keys; }
    KeyBlend Blend() const { return _blend; }
    bool IsEmpty() const { return _keys.empty(); }

    /// True when it gives one value at every time.
    bool IsConstant() const { return _keys.size() <= 1; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    /// The cubic that leaves one key, in powers of the seconds since that key.
    struct Segment
    {
        Vector4 linear;
        Vector4 square;
        Vector4 cube;
    };

    Vector4 SlopeAfter(size_t key) const;
    Vector4 TangentAt(size_t key) const;
    Segment SegmentAfter(size_t key) const;

    std::vector<Key> _keys;
    std::vector<Segment> _segments;
    KeyBlend _blend = KeyBlend::LINEAR;
};

} // namespace Engine

/// {"blend": "LINEAR", "keys": [[time, [x, y, z, w]], ...]}
template <>
struct Base::ValueCodec<Engine::KeyCurve>
{
    static Engine::KeyCurve Read(const Json& json);
    static Json Write(const Engine::KeyCurve& curve);
};
