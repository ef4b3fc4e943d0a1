#pragma once

#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/math/Rotation.h"
#include "base/object/Ref.h"

#include <optional>
#include <string>
#include <variant>

namespace Quillon {

using DataAlternatives = std::variant<std::monostate, bool, int, unsigned, float, double, std::string, Vector2, Vector3,
                                      Color, Quaternion, Curve, Ref<Object>>;

/// Anything that a blackboard or a symbol can hold. The first alternative is "none".
///
/// Its construction, copy, move and destruction are defined once, in the optimised AI, and this header builds values
/// only from what its templates are given. A variant's own are inline, and any of its constructors instantiates its
/// destruction over every alternative, which each of the many files that read a value compiled again.
class DataValue : public DataAlternatives
{
public:
    using DataAlternatives::DataAlternatives;

    DataValue();
    DataValue(const DataValue& other);
    DataValue(DataValue&& other) noexcept;
    DataValue& operator=(const DataValue& other);
    DataValue& operator=(DataValue&& other) noexcept;
    ~DataValue();
};

} // namespace Quillon

/// The variant's other members, made once too.
extern template class std::variant<std::monostate, bool, int, unsigned, float, double, std::string, Base::Vector2,
                                   Base::Vector3, Base::Color, Base::Quaternion, Base::Curve, Base::Ref<Base::Object>>;

namespace Quillon {

/// Exact equality, but NaN equals NaN. Objects are compared by identity.
bool IsSameData(const DataValue& a, const DataValue& b);

inline bool IsNone(const DataValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

/// The object that the value holds, or null.
inline Object* ObjectOf(const DataValue& value)
{
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? object->Get() : nullptr;
}

/// Names the box in which values of one type are kept.
using DataType = const void*;

/// How a T goes into a DataValue and comes out. Reading none gives false, zero, or an empty text or curve.
template <class T>
struct DataTraits
{
    using Value = T;
    using Boxed = T;

    static DataValue Pack(T value) { return DataValue(std::in_place_type<T>, std::move(value)); }

    static T Unpack(const DataValue& stored)
    {
        if (const T* value = std::get_if<T>(&stored)) {
            return *value;
        }
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        }
        return T();
    }
};

/// The same box as T's, for the few readers and writers that tell none from an empty text or curve.
template <class T>
struct DataTraits<std::optional<T>>
{
    using Value = std::optional<T>;
    using Boxed = T;

    static DataValue Pack(Value value) { return value ? DataTraits<T>::Pack(std::move(*value)) : DataValue(); }
    static Value Unpack(const DataValue& stored) { return IsNone(stored) ? Value() : DataTraits<T>::Unpack(stored); }
};

template <std::derived_from<Object> T>
struct DataTraits<T>
{
    using Value = Ref<T>;
    using Boxed = T;

    static DataValue Pack(const Ref<T>& value)
    {
        return value ? DataValue(std::in_place_type<Ref<Object>>, value) : DataValue();
    }
    static Ref<T> Unpack(const DataValue& stored) { return static_cast<T*>(ObjectOf(stored)); }
};

template <class T>
    requires std::is_enum_v<T>
struct DataTraits<T>
{
    using Value = T;
    using Boxed = T;

    static DataValue Pack(T value)
    {
        // Cast to a type that depends on T, so that the value is built only where an enumeration is packed.
        return DataValue(std::in_place_type<int>, static_cast<std::underlying_type_t<T>>(value));
    }
    static T Unpack(const DataValue& stored) { return static_cast<T>(DataTraits<int>::Unpack(stored)); }
};

/// What is passed and returned for the stored type T: a Ref<T> for an object, and otherwise T itself. It cannot be
/// deduced, so every caller names the box that it means.
template <class T>
using Data = typename DataTraits<T>::Value;

template <class T>
inline constexpr char DATA_TYPE_TAG = 0;

template <class T>
constexpr DataType DataTypeOf()
{
    return &DATA_TYPE_TAG<typename DataTraits<T>::Boxed>;
}

} // namespace Quillon
