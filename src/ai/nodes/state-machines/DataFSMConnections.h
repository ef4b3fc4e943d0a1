/*
 * Tests parameters for truth, presence and numeric order. The numeric connections share Compare,
 * and each turns its partial ordering into a bool. An unordered result counts as not equal, and as
 * neither less nor greater.
 */
#pragma once

#include "ai/runtime/state-machines/AbstractFSMConnection.h"

#include <cmath>
#include <compare>

namespace Quillon {

// A parameter without a bool reads as false, so this and IsFalseFSMConnection are opposites even
// then.
class IsTrueFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(IsTrueFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return ParameterOr<bool>(0, false); }
};

/// Met also when the parameter holds no bool.
class IsFalseFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(IsFalseFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return !ParameterOr<bool>(0, false); }
};

template <class T>
class DataExistFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(DataExistFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return HasParameter<T>(0); }
};

template <class T>
class DataMissingFSMConnection final : public ConditionFSMConnection
{
    DECLARE_TYPE(DataMissingFSMConnection, ConditionFSMConnection);

    bool IsMet() override { return !HasParameter<T>(0); }
};

/// Compares its first parameter with its second, without tolerance.
class ComparisonFSMConnection : public ConditionFSMConnection
{
    DECLARE_TYPE(ComparisonFSMConnection, ConditionFSMConnection);

protected:
    /// Unordered when either holds no T. Not-a-number equals itself, and is less than all else.
    template <class T>
    std::partial_ordering Compare()
    {
        if (!HasParameter<T>(0) || !HasParameter<T>(1)) {
            return std::partial_ordering::unordered;
        }
        const T first = Parameter<T>(0);
        const T second = Parameter<T>(1);
        if (std::isnan(first) || std::isnan(second)) {
            // The operands are swapped because false orders before true. With NaN and 3 this is
            // false <=> true, so less; with 3 and NaN it is true <=> false, so greater; with two
            // NaNs it is true <=> true, so equal.
            return std::isnan(second) <=> std::isnan(first);
        }
        return first <=> second;
    }
};

template <class T>
class EqualNumericFSMConnection final : public ComparisonFSMConnection
{
    DECLARE_TYPE(EqualNumericFSMConnection, ComparisonFSMConnection);

    bool IsMet() override { return std::is_eq(Compare<T>()); }
};

template <class T>
class NonEqualNumericFSMConnection final : public ComparisonFSMConnection
{
    DECLARE_TYPE(NonEqualNumericFSMConnection, ComparisonFSMConnection);

    // Also met when either parameter holds no T, since unordered is not equal.
    bool IsMet() override { return std::is_neq(Compare<T>()); }
};

template <class T>
class GreaterNumericFSMConnection final : public ComparisonFSMConnection
{
    DECLARE_TYPE(GreaterNumericFSMConnection, ComparisonFSMConnection);

    // A first of 3 and a second of NaN meet this, unlike with a plain > on floats.
    bool IsMet() override { return std::is_gt(Compare<T>()); }
};

template <class T>
class LessThanNumericFSMConnection final : public ComparisonFSMConnection
{
    DECLARE_TYPE(LessThanNumericFSMConnection, ComparisonFSMConnection);

    bool IsMet() override { return std::is_lt(Compare<T>()); }
};

} // namespace Quillon
