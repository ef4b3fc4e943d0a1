/*
 * Converts vectors, rotations, colours, rectangles, bounds, curves and gradients to and from JSON.
 * Reading accepts several authored forms and picks one by the JSON's kind and array length, while
 * writing uses a single full form. Most readers share ReadVector and ReadTuple, which check sizes
 * and throw a FormatError on a mismatch. Curves need a second pass, because the tangents of short
 * keys depend on their neighbours.
 */
#include "base/types/MathCodecs.h"

#include "base/math/Bounds.h"
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "base/math/Rect.h"

#include <fmt/format.h>

namespace Base {
namespace {

// The number of items in a [time, value] key, whose tangents are worked out from the keys beside
// it.
constexpr size_t STRAIGHT_KEY_SIZE = 2;

float ReadFloat(const Json& json)
{
    return ValueCodec<float>::Read(json);
}

// The size must match exactly, so callers can index the result without further checks.
const Json::Array& ReadTuple(const Json& json, size_t size)
{
    const Json::Array& items = json.AsArray();
    if (items.size() != size) {
        throw FormatError(fmt::format("Expected {} values but found {}", size, items.size()));
    }
    return items;
}

/// `axes` holds the one-letter names of the components.
template <class Vector>
Vector ReadVector(const Json& json, std::string_view axes = "xyzw")
{
    using Codec = ValueCodec<typename Vector::value_type>;
    if (json.IsNumber()) {
        return Vector(Codec::Read(json));
    }

    // An object may leave axes out: {"x": 1} sets x alone and is no error. Anything that is
    // neither a number nor an object must be an array of full length, so [1, 2] fails for a
    // Vector3 with "Expected 3 values but found 2".
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (!json.IsObject()) {
            vector[axis] = Codec::Read(ReadTuple(json, Vector::length())[axis]);
        } else if (const Json* member = json.Find(axes.substr(axis, 1))) {
            vector[axis] = Codec::Read(*member);
        }
    }
    return vector;
}

// False for anything but an array, so callers can ask before they know the kind.
bool IsTriple(const Json& json)
{
    return json.IsArray() && json.AsArray().size() == 3;
}

// Two keys at the same time give 0 instead of a division by zero. From (1, 2) to (3, 6) the slope
// is 4 / 2 = 2.
float Slope(const Keyframe& from, const Keyframe& to)
{
    return to.time != from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

// A short key leaves here with default tangents, which the curve's reader then replaces where
// there is a neighbour. Any length other than two or four throws in ReadVector.
Keyframe ReadKeyframe(const Json& json)
{
    if (json.AsArray().size() == STRAIGHT_KEY_SIZE) {
        return {ReadFloat(json.AsArray()[0]), ReadFloat(json.AsArray()[1])};
    }
    const Vector4 key = ReadVector<Vector4>(json);
    return {key.x, key.y, key.z, key.w};
}

} // namespace

Vector2 ValueCodec<Vector2>::Read(const Json& json)
{
    return ReadVector<Vector2>(json);
}

Json ValueCodec<Vector2>::Write(const Vector2& value)
{
    return Json::Array{value.x, value.y};
}

Vector2Int ValueCodec<Vector2Int>::Read(const Json& json)
{
    return ReadVector<Vector2Int>(json);
}

Json ValueCodec<Vector2Int>::Write(const Vector2Int& value)
{
    return Json::Array{value.x, value.y};
}

Vector3 ValueCodec<Vector3>::Read(const Json& json)
{
    return ReadVector<Vector3>(json);
}

Json ValueCodec<Vector3>::Write(const Vector3& value)
{
    return Json::Array{value.x, value.y, value.z};
}

Vector4 ValueCodec<Vector4>::Read(const Json& json)
{
    return ReadVector<Vector4>(json);
}

Json ValueCodec<Vector4>::Write(const Vector4& value)
{
    return Json::Array{value.x, value.y, value.z, value.w};
}

Quaternion ValueCodec<Quaternion>::Read(const Json& json)
{
    if (IsTriple(json)) {
        return Math::FromEuler(ReadVector<Vector3>(json));
    }
    // Without this check ReadVector would spread a single number over all four parts and pass it
    // off as a rotation.
    if (json.IsNumber()) {
        throw FormatError("A rotation needs three angles");
    }
    const Vector4 parts = ReadVector<Vector4>(json);
    // The constructor takes w first while the JSON keeps it last: [0, 0, 0, 1] becomes w = 1 with
    // x, y and z at 0, the identity.
    return {parts.w, parts.x, parts.y, parts.z};
}

Json ValueCodec<Quaternion>::Write(const Quaternion& value)
{
    // A rotation authored as three angles is therefore written back as four parts.
    return Json::Array{value.x, value.y, value.z, value.w};
}

Color ValueCodec<Color>::Read(const Json& json)
{
    if (json.IsText()) {
        if (const std::optional<Color> color = Color::FromHtml(json.AsText())) {
            return *color;
        }
        throw FormatError(fmt::format("'{}' is not a colour", json.AsText()));
    }
    // Three components get an alpha of 1. Every other form goes through the four-part reader, so a
    // lone 0.5 sets alpha to 0.5 as well, and an object uses the names r, g, b and a.
    const Vector4 parts = IsTriple(json) ? Vector4(ReadVector<Vector3>(json), 1) : ReadVector<Vector4>(json, "rgba");
    return {parts.x, parts.y, parts.z, parts.w};
}

Json ValueCodec<Color>::Write(const Color& value)
{
    return Json::Array{value.r, value.g, value.b, value.a};
}

Rect ValueCodec<Rect>::Read(const Json& json)
{
    const Json::Array& parts = ReadTuple(json, 4);
    return {ReadFloat(parts[0]), ReadFloat(parts[1]), ReadFloat(parts[2]), ReadFloat(parts[3])};
}

Json ValueCodec<Rect>::Write(const Rect& value)
{
    return Json::Array{value.x, value.y, value.width, value.height};
}

Bounds ValueCodec<Bounds>::Read(const Json& json)
{
    return {ReadVector<Vector3>(json.At("center")), ReadVector<Vector3>(json.At("size"))};
}

Json ValueCodec<Bounds>::Write(const Bounds& value)
{
    Json json;
    json.Set("center", ValueCodec<Vector3>::Write(value.center));
    json.Set("size", ValueCodec<Vector3>::Write(value.Size()));
    return json;
}

Curve ValueCodec<Curve>::Read(const Json& json)
{
    if (json.IsNumber()) {
        return Curve::Constant(ReadFloat(json));
    }

    const Json::Array& items = json.AsArray();
    std::vector<Keyframe> keys;
    for (const Json& item : items) {
        keys.push_back(ReadKeyframe(item));
    }
    // Each step handles the segment between two adjacent keys, so lists of no or one key skip the
    // loop. For [0, 0], [2, 4], [3, 4] the slopes are 2 and 0: the middle key gets an inTangent of
    // 2 and an outTangent of 0. The outer tangents of the first and last key are left alone.
    for (size_t index = 1; index < keys.size(); ++index) {
        const float slope = Slope(keys[index - 1], keys[index]);
        // The form is looked up in `items`, as a Keyframe does not record it; both lists must stay
        // in step. A four-item key keeps its authored tangents even beside a short one.
        if (items[index - 1].AsArray().size() == STRAIGHT_KEY_SIZE) {
            keys[index - 1].outTangent = slope;
        }
        if (items[index].AsArray().size() == STRAIGHT_KEY_SIZE) {
            keys[index].inTangent = slope;
        }
    }
    return Curve(std::move(keys));
}

Json ValueCodec<Curve>::Write(const Curve& value)
{
    Json::Array keys;
    for (const Keyframe& key : value.Keys()) {
        // Short keys come back in the long form, with the tangents that were worked out for them.
        keys.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

Gradient ValueCodec<Gradient>::Read(const Json& json)
{
    // Only text stands for a single colour, placed at time 0. An array is always taken as a list
    // of keys, so [1, 0, 0] is not read as red.
    if (json.IsText()) {
        return Gradient({{0.0f, ValueCodec<Color>::Read(json)}});
    }
    std::vector<GradientKey> keys;
    for (const Json& item : json.AsArray()) {
        const Json::Array& key = ReadTuple(item, 2);
        keys.push_back({ReadFloat(key[0]), ValueCodec<Color>::Read(key[1])});
    }
    return Gradient(std::move(keys));
}

Json ValueCodec<Gradient>::Write(const Gradient& value)
{
    Json::Array keys;
    for (const GradientKey& key : value.Keys()) {
        keys.emplace_back(Json::Array{key.time, ValueCodec<Color>::Write(key.color)});
    }
    return keys;
}

} // namespace Base
