#pragma once

#include "base/math/Color.h"
#include "base/object/Object.h"

#include <string>

namespace Vantor::ObjectExtension {

/// The object's text for a log line: its class, or the empty text without an object. The colour is not used.
inline std::string Color(const Base::Object* object, [[maybe_unused]] Base::Color colour)
{
    return object ? object->TypeName() : std::string();
}

} // namespace Vantor::ObjectExtension
