/*
 * Evaluates keyed curves through cubics that are prepared once, when the curve is built. The
 * constructor checks the key times and stores one segment for each pair of neighbouring keys, so
 * Evaluate only has to find the segment and compute its polynomial. All four blends share that
 * form and differ only in their coefficients.
 */
#include "engine/animation/clips/KeyCurve.h"

#include "base/containers/Lists.h"

namespace Engine {
namespace {

/// The harmonic mean of two slopes, which never carries a curve past its keys; zero at a turning point.
float TangentBetween(float before, float after)
{
    // Slopes of 1 and 3 give 6 / 4 = 1.5. The test also keeps two zero slopes from dividing by
    // zero.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

} // namespace

KeyCurve::KeyCurve(std::vector<Key> keys, KeyBlend blend) : _keys(std::move(keys)), _blend(blend)
{
    for (size_t key = 0; key + 1 < _keys.size(); ++key) {
        // Refuses equal times, which would divide by zero in SlopeAfter, and NaN.
        if (!(_keys[key].time < _keys[key + 1].time)) {
            throw FormatError("The times of the keys must rise");
        }
        _segments.push_back(SegmentAfter(key));
    }
}

Vector4 KeyCurve::Evaluate(float time) const
{
    if (_keys.empty()) {
        return {};
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // A NaN time ends here as well, on the first key. With a single key one of these two tests is
    // met, so the segments are never read.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }

    // Curves have a handful of keys, so a scan beats a search.
    size_t key = 0;
    // Stops before the last key, as the time is known to lie below it. A time exactly on a key
    // takes the segment that starts there.
    while (time >= _keys[key + 1].time) {
        ++key;
    }
    const Segment& segment = _segments[key];
    const float t = time - _keys[key].time;
    return _keys[key].value + (segment.linear + (segment.square + segment.cube * t) * t) * t;
}

Vector4 KeyCurve::SlopeAfter(size_t key) const
{
    return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
}

Vector4 KeyCurve::TangentAt(size_t key) const
{
    const size_t last = _keys.size() - 1;
    if ((key == 0 || key == last) && _blend != KeyBlend::CYCLIC) {
        return {};
    }

    // A cyclic curve takes the slope of its last segment before the first key and that of its
    // first segment after the last key. Both ends so get the same tangent, and the loop has no
    // kink.
    const Vector4 before = SlopeAfter(key == 0 ? last - 1 : key - 1);
    const Vector4 after = SlopeAfter(key == last ? 0 : key);
    Vector4 tangent;
    for (int axis = 0; axis < Vector4::length(); ++axis) {
        tangent[axis] = TangentBetween(before[axis], after[axis]);
    }
    return tangent;
}

KeyCurve::Segment KeyCurve::SegmentAfter(size_t key) const
{
    if (_blend == KeyBlend::STEP) {
        // Zero coefficients leave just the value of the key.
        return {};
    }
    const Vector4 slope = SlopeAfter(key);
    if (_blend == KeyBlend::LINEAR) {
        return {.linear = slope};
    }

    const float span = _keys[key + 1].time - _keys[key].time;
    const Vector4 leaving = TangentAt(key);
    const Vector4 arriving = TangentAt(key + 1);
    // The cubic that meets both keys with the given tangents. Rising from 0 to 4 in 2 seconds, at
    // rest at both ends, the slope is 2, the square 3 and the cube -1: 2 after one second, and 12
    // - 8 = 4 at the end.
    return {leaving, (3.0f * slope - 2.0f * leaving - arriving) / span,
            (leaving + arriving - 2.0f * slope) / (span * span)};
}

} // namespace Engine

namespace Base {

using Engine::KeyBlend;
using Engine::KeyCurve;

KeyCurve ValueCodec<KeyCurve>::Read(const Json& json)
{
    std::vector<KeyCurve::Key> keys;
    for (const Json& key : json.At("keys").AsArray()) {
        keys.push_back(
            {ValueCodec<float>::Read(At(key.AsArray(), 0)), ValueCodec<Vector4>::Read(At(key.AsArray(), 1))});
    }
    return {std::move(keys), ValueCodec<KeyBlend>::Read(json.At("blend"))};
}

Json ValueCodec<KeyCurve>::Write(const KeyCurve& curve)
{
    Json::Array keys;
    for (const KeyCurve::Key& key : curve.Keys()) {
        keys.emplace_back(Json::Array{key.time, ValueCodec<Vector4>::Write(key.value)});
    }
    return Json::Members{{"blend", EnumName(curve.Blend())}, {"keys", std::move(keys)}};
}

} // namespace Base
