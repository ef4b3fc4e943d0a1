#pragma once

#include "base/math/Scalar.h"

namespace Quillon::Arithmetic {

// The four operations as nodes do them, for any type that has them. Ints wrap.

struct Add
{
    int operator()(int a, int b) const { return Math::WrappingAdd(a, b); }
    auto operator()(auto a, auto b) const { return a + b; }
};

struct Subtract
{
    int operator()(int a, int b) const { return Math::WrappingSubtract(a, b); }
    auto operator()(auto a, auto b) const { return a - b; }
};

struct Multiply
{
    int operator()(int a, int b) const { return Math::WrappingMultiply(a, b); }
    auto operator()(auto a, auto b) const { return a * b; }
};

struct Divide
{
    /// Truncates. Dividing by 0 gives 0.
    int operator()(int a, int b) const { return b == 0 || b == -1 ? Math::WrappingMultiply(a, b) : a / b; }
    auto operator()(auto a, auto b) const { return a / b; }
};

} // namespace Quillon::Arithmetic
