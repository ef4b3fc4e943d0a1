#pragma once

#include "base/math/Color.h"
#include "base/types/ValueCodec.h"

namespace Base {

/// A number or colour that is drawn anew between two ends each time it is needed. Equal ends make a constant, and
/// whoever needs one value reads `max`.
template <class T>
struct MinMax
{
    constexpr MinMax(T constant = {}) : min(constant), max(constant) {}
    constexpr MinMax(T lower, T upper) : min(lower), max(upper) {}

    T At(float share) const { return Math::Lerp(min, max, share); }

    bool operator==(const MinMax&) const = default;

    T min;
    T max;
};

/// One value, or [min, max].
template <class T>
struct ValueCodec<MinMax<T>>
{
    static MinMax<T> Read(const Json& json)
    {
        if (json.IsArray() && json.AsArray().size() == 2) {
            return {ValueCodec<T>::Read(json.AsArray()[0]), ValueCodec<T>::Read(json.AsArray()[1])};
        }
        return ValueCodec<T>::Read(json);
    }

    static Json Write(const MinMax<T>& value)
    {
        return Json::Array{ValueCodec<T>::Write(value.min), ValueCodec<T>::Write(value.max)};
    }
};

} // namespace Base
