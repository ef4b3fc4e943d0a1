/*
 * Resolves a name to a type in the global type registry and has the popup manager show that type.
 */
#include "game/presentation/registries/PopupByName.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"

#include <fmt/format.h>

namespace Halberd {

Handle<IPopup> ShowPopupByName(std::string_view popupName)
{
    const TypeInfo* popupType = Global<TypeRegistry>().Find(popupName);
    if (!popupType) {
        LiveLogger::LogWarning(fmt::format("The popup {0} is not available: it is not shown", popupName));
        return nullptr;
    }
    // Show returns a reference, whose address becomes the handle. The callback is empty because
    // nothing is set on the popup.
    return &GameAccessor::Popup().Show(*popupType, [](IPopup&) {});
}

} // namespace Halberd
