#pragma once

#include "framework/core/GameAccessor.h"

#include <limits>

namespace Vantor {
class BaseStateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class PlayerSessionModel;

/// What going back means on a menu screen: closing a soldier's tabs, ending a ceremony, or leaving for the previous
/// state if the header has a back button.
class HubBackButtonBehavior final : public VantorBase
{
    DECLARE_TYPE(HubBackButtonBehavior, VantorBase);

public:
    void OnTesselReady();
    void Reset();
    void Run();

private:
    /// The value of PlayerSessionModel::soldierInfoTabChanged that closes the tabs.
    static constexpr int NO_TAB = std::numeric_limits<int>::min();

    void OnSoldierInfoTabChanged(int tab) { _isSoldierInfoTabsDisplayed = tab != NO_TAB; }
    void SoldierCeremonyClearedHandler(bool);
    void GoBack();

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    bool _isSoldierInfoTabsDisplayed = false;
};

} // namespace Halberd
