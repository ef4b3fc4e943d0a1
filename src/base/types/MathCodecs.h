#pragma once

#include "base/math/Rotation.h"
#include "base/types/ValueCodec.h"

namespace Base {

struct Bounds;
struct Color;
struct Rect;
class Curve;
class Gradient;

/// [x, y], or one number for both. Like the other vectors, also {"x": ..., "y": ...}.
template <>
struct ValueCodec<Vector2>
{
    static Vector2 Read(const Json& json);
    static Json Write(const Vector2& value);
};

/// [x, y]
template <>
struct ValueCodec<Vector2Int>
{
    static Vector2Int Read(const Json& json);
    static Json Write(const Vector2Int& value);
};

/// [x, y, z], or one number for all three.
template <>
struct ValueCodec<Vector3>
{
    static Vector3 Read(const Json& json);
    static Json Write(const Vector3& value);
};

/// [x, y, z, w], or one number for all four.
template <>
struct ValueCodec<Vector4>
{
    static Vector4 Read(const Json& json);
    static Json Write(const Vector4& value);
};

/// [pitch, yaw, roll] in degrees, or [x, y, z, w].
template <>
struct ValueCodec<Quaternion>
{
    static Quaternion Read(const Json& json);
    static Json Write(const Quaternion& value);
};

/// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
template <>
struct ValueCodec<Color>
{
    static Color Read(const Json& json);
    static Json Write(const Color& value);
};

/// [x, y, width, height]
template <>
struct ValueCodec<Rect>
{
    static Rect Read(const Json& json);
    static Json Write(const Rect& value);
};

/// {"center": [...], "size": [...]}
template <>
struct ValueCodec<Bounds>
{
    static Bounds Read(const Json& json);
    static Json Write(const Bounds& value);
};

/// A number for a constant, or a list of keys. A key is [time, value], joined to its neighbours by straight lines, or
/// [time, value, inTangent, outTangent].
template <>
struct ValueCodec<Curve>
{
    static Curve Read(const Json& json);
    static Json Write(const Curve& value);
};

/// One colour, or a list of [time, colour].
template <>
struct ValueCodec<Gradient>
{
    static Gradient Read(const Json& json);
    static Json Write(const Gradient& value);
};

} // namespace Base
