#pragma once

#include "framework/states/StateSwitchInterceptor.h"

namespace Vantor {
class IPopup;
}

namespace Halberd {

/// Keeps the player where they are when the screen they ask for is not part of the game, and says so in a floating
/// text. Navigation goes on as if nothing had been asked: no state, no history entry, no request to the server.
///
/// A screen is missing when its state is not registered or one of its scenes is not there, and a popup when its class
/// or its template is not there. Popups whose class may be missing are opened by name:
///
///     MissingScreenGuard::TryOpenPopup("DailyRewardPopup");
class MissingScreenGuard final : public StateSwitchInterceptor
{
    DECLARE_TYPE(MissingScreenGuard, StateSwitchInterceptor);

public:
    const TypeInfo* TryIntercept(const TypeInfo*, const TypeInfo&) override { return nullptr; }
    bool TryRefuse(const TypeInfo& toState) override;

    static bool IsScreenThere(const TypeInfo& state);
    static bool IsPopupThere(const TypeInfo* popupType);

    /// The popup of that class, opened without a context, or null once the player has been told it is not there.
    static Handle<IPopup> TryOpenPopup(std::string_view popupName);

    /// Shows the notice that the screen cannot be opened, in the middle of the screen.
    static void ShowRefusal();
};

} // namespace Halberd
