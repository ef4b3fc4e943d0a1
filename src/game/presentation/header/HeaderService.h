#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/game/Service.h"
#include "game/flow/header/HeaderCommands.h"

namespace Vantor {
class BaseStateController;
class StateController;
class SubStateController;
} // namespace Vantor

namespace Halberd {

/// Tells the header which buttons and currencies to show. States declare their defaults with the marks of
/// StateMarks.h; a sub-state has buttons of its own, but the currencies of its top-level state.
class HeaderService final : public Service
{
    DECLARE_TYPE(HeaderService, Service);

public:
    HeaderService();

private:
    using Ids = std::vector<uint32_t>;

    void OnTesselReady();
    void OnReset() override { _view = nullptr; }

    void UpdateButtonsCmdHandler(const ForceHeaderButtonsRefreshCommand& command) { UpdateButtons(command.status); }
    void AddCurrencyCmdHandler(const AddCurrencyToHeaderCommand& command);
    void RegisterView(const RegisterHeaderViewCommand& command);
    void UnregisterView(const UnregisterHeaderViewCommand&) { _view = nullptr; }

    void OnStateChanged(StateController* previous, StateController& next);
    void OnSubStateChanged(SubStateController*, SubStateController& next);
    void UpdateCurrenciesWithMotion(uint32_t id, float delta);

    void UpdateView(const BaseStateController& state);
    void UpdateButtons(HeaderButtonStatus status);
    void UpdateCurrencies(const Ids& currencyIDs);

    Handle<IHeaderView> _view;
};

} // namespace Halberd
