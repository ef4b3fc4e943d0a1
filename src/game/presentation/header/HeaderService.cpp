#include "game/presentation/header/HeaderService.h"

#include "base/containers/Lists.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "framework/states/SubStateController.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/StateMarks.h"
#include "game/flow/states/StateUtils.h"

namespace Halberd {
namespace {

HeaderCurrencyAttribute CurrentDefaults()
{
    const Handle<StateController> state = GameAccessor::StateMachine().CurrentState();
    return state ? GetDefaultHeaderCurrencies(*state) : HeaderCurrencyAttribute();
}

} // namespace

HeaderService::HeaderService()
{
    BindCommand(&HeaderService::UpdateButtonsCmdHandler);
    BindCommand(&HeaderService::AddCurrencyCmdHandler);
    BindCommand(&HeaderService::RegisterView);
    BindCommand(&HeaderService::UnregisterView);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &HeaderService::OnTesselReady});
}

void HeaderService::OnTesselReady()
{
    // The state machine keeps its listeners across a soft restart.
    StateMachine().onStateChanged.RemoveAll(this);
    StateMachine().onStateChanged.Add({this, &HeaderService::OnStateChanged});
    GetTesselModel<PlayerProgressionModel>(this)->itemQuantitiesChanged.Bind(
        {this, &HeaderService::UpdateCurrenciesWithMotion});
}

void HeaderService::AddCurrencyCmdHandler(const AddCurrencyToHeaderCommand& command)
{
    Ids shown = command.needResetList ? Ids() : CurrentDefaults().currencyIds;
    for (const uint32_t id : command.currencyIds) {
        if (!Contains(shown, id)) {
            shown.push_back(id);
        }
    }
    UpdateCurrencies(shown);
}

void HeaderService::RegisterView(const RegisterHeaderViewCommand& command)
{
    _view = command.view;
    if (const Handle<StateController> state = StateMachine().CurrentState()) {
        UpdateView(*state);
    }
}

void HeaderService::OnStateChanged(StateController* previous, StateController& next)
{
    if (previous) {
        previous->subStateChanged.RemoveAll(this);
    }
    if (next.HasSubStates() && next.IsNot<BattleState>()) {
        next.subStateChanged.RemoveAll(this);
        next.subStateChanged.Add({this, &HeaderService::OnSubStateChanged});
    }
    UpdateView(next);
}

void HeaderService::OnSubStateChanged(SubStateController*, SubStateController& next)
{
    UpdateView(next);
}

void HeaderService::UpdateCurrenciesWithMotion(uint32_t id, float delta)
{
    const HeaderCurrencyAttribute defaults = CurrentDefaults();
    if (_view && Contains(defaults.motionCurrencyIds, id)) {
        _view->UpdateMotionCurrencies(id, delta, defaults.currencyIds);
    }
}

void HeaderService::UpdateView(const BaseStateController& state)
{
    if (const std::optional<HeaderButtonStatus> status = TryGetHeaderButtons(state)) {
        UpdateButtons(*status);
    }
    UpdateCurrencies(CurrentDefaults().currencyIds);
}

void HeaderService::UpdateButtons(HeaderButtonStatus status)
{
    if (_view) {
        _view->UpdateButtons(status);
    }
}

void HeaderService::UpdateCurrencies(const Ids& currencyIDs)
{
    if (_view) {
        _view->UpdateCurrencies(currencyIDs);
    }
}

} // namespace Halberd
