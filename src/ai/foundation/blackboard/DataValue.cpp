/*
 * Holds the single compiled copy of the variant behind DataValue, and the comparison by which a
 * blackboard decides whether a store changed anything.
 */
#include "ai/foundation/blackboard/DataValue.h"

#include <cmath>

// The alternatives must match the header's extern declaration, in the same order.
template class std::variant<std::monostate, bool, int, unsigned, float, double, std::string, Base::Vector2,
                            Base::Vector3, Base::Color, Base::Quaternion, Base::Curve, Base::Ref<Base::Object>>;

namespace Quillon {

DataValue::DataValue() = default;
DataValue::DataValue(const DataValue& other) = default;
DataValue::DataValue(DataValue&& other) noexcept = default;
DataValue& DataValue::operator=(const DataValue& other) = default;
DataValue& DataValue::operator=(DataValue&& other) noexcept = default;
DataValue::~DataValue() = default;

namespace {

template <class T>
bool IsSame(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, Color>) {
        // Compared as a vector, so that the NaN rule reaches each channel.
        return IsSame(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
    } else if constexpr (requires { T::length(); }) {
        for (int axis = 0; axis < T::length(); ++axis) {
            if (!IsSame(a[axis], b[axis])) {
                return false;
            }
        }
        return true;
    } else {
        return a == b;
    }
}

} // namespace

bool IsSameData(const DataValue& a, const DataValue& b)
{
    // The index test must come first, as std::get throws when `b` holds another alternative.
    return a.index() == b.index() &&
           std::visit([&b]<class T>(const T& value) { return IsSame(value, std::get<T>(b)); }, a);
}

} // namespace Quillon
