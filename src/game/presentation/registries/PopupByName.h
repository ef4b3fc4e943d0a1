#pragma once

#include "base/object/Handle.h"

#include <string_view>

namespace Vantor {
class IPopup;
}

namespace Halberd {

/// Opens a popup by the name of its class, since the rules know no screen. A popup that is not registered is logged
/// and refused, and the answer is empty.
Handle<Vantor::IPopup> ShowPopupByName(std::string_view popupName);

} // namespace Halberd
