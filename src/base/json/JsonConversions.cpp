/*
 * Gives a single value's text, sending integers through the JSON printer, which keeps 64-bit ones
 * exact, and reals through Numbers::ToText.
 */
#include "base/json/JsonConversions.h"

namespace Base {

template <>
std::string ConvertTo(const Json& value)
{
    if (value.IsNull()) {
        return {};
    }
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    if (value.IsNumber()) {
        return value.IsInteger() ? value.ToText() : Numbers::ToText(value.AsDouble());
    }
    return value.AsText();
}

} // namespace Base
