#pragma once

#include "base/math/Vector.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Testing {

/// For EXPECT_TRUE, so that a failure shows the vector.
inline testing::AssertionResult Near(Base::Vector3 actual, Base::Vector3 expected, float tolerance = 1e-3f)
{
    return testing::AssertionResult(Base::Math::Distance(actual, expected) <= tolerance)
           << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

} // namespace Testing
