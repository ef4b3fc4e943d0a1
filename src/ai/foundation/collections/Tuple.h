/*
 * Builds each longer record by deriving from the one a value shorter, so comparison and hashing
 * deal with the base first and then take in the added value. The std::hash specialisation at the
 * end forwards to GetHashCode, which lets a record serve as a key in unordered containers.
 */
#pragma once

#include "base/Namespaces.h"
#include "base/math/Scalar.h"

#include <functional>

namespace Quillon {

/// A record of one to three values that can be compared and used as a key.
template <class... Values>
struct Tuple;

template <class T>
struct Tuple<T>
{
    T v0{};

    int GetHashCode() const { return Extend(HASH_SEED, v0); }
    bool operator==(const Tuple&) const = default;

protected:
    template <class Value>
    static int Extend(int hash, const Value& value)
    {
        // Multiplying the running hash before adding makes the order of the values count. A lone
        // value that hashes to 5 gives 5 + 17 * 23 = 396.
        return Math::WrappingAdd(static_cast<int>(std::hash<Value>()(value)),
                                 Math::WrappingMultiply(hash, HASH_FACTOR));
    }

private:
    static constexpr int HASH_SEED = 17;
    static constexpr int HASH_FACTOR = 23;
};

template <class T1, class T2>
struct Tuple<T1, T2> : Tuple<T1>
{
    T2 v1{};

    Tuple() = default;
    Tuple(T1 first, T2 second) : Tuple<T1>{std::move(first)}, v1(std::move(second)) {}

    int GetHashCode() const { return this->Extend(Tuple<T1>::GetHashCode(), v1); }
    // The defaulted comparison covers the base as well, so v0 counts too.
    bool operator==(const Tuple&) const = default;
};

template <class T1, class T2, class T3>
struct Tuple<T1, T2, T3> : Tuple<T1, T2>
{
    T3 v2{};

    Tuple() = default;
    Tuple(T1 first, T2 second, T3 third) : Tuple<T1, T2>(std::move(first), std::move(second)), v2(std::move(third)) {}

    int GetHashCode() const { return this->Extend(Tuple<T1, T2>::GetHashCode(), v2); }
    bool operator==(const Tuple&) const = default;
};

} // namespace Quillon

template <class... Values>
struct std::hash<Quillon::Tuple<Values...>>
{
    size_t operator()(const Quillon::Tuple<Values...>& tuple) const { return tuple.GetHashCode(); }
};
