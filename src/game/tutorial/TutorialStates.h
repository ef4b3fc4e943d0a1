#pragma once

#include "base/Namespaces.h"
#include "base/types/TypeInfo.h"

#include <string_view>

namespace Halberd {

/// The application state class that a tutorial record names by its class name, such as "HUBState". Null when the
/// application has no state of that name.
const TypeInfo* FindApplicationStateType(std::string_view name);

/// The popup class that a tutorial record names by its class name, such as "TamberlinChoicePopup". Null for a name
/// that is no popup of this game.
const TypeInfo* FindPopupType(std::string_view name);

} // namespace Halberd
