/*
 * Turns state changes into scene events. Once the view is ready it subscribes to the state machine
 * and fetches the deployment model; each change then joins the state's old name to an ending for
 * the model's current game mode.
 */
#include "game/presentation/scene-events/senders/StateChangedHandler.h"

#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/flow/states/StateUtils.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Modes without a case add nothing, so the name ends with the state, as in "EvStateChanged_HUB".
const char* SuffixOf(GameMode mode)
{
    switch (mode) {
    case GameMode::CAMPAIGN:
        return "_PVE";
    case GameMode::EVENT:
        return "_EVENT";
    case GameMode::PVP:
        return "_PVP";
    case GameMode::GUILD_ENLIST:
        return "_GUILD_ENLISTMENT";
    case GameMode::GUILD_PVP:
        return "_GUILD_PVP";
    default:
        return "";
    }
}

} // namespace

void StateChangedHandler::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    StateMachine().onStateChanged.Add({this, &StateChangedHandler::OnStateChanged});
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
}

void StateChangedHandler::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The handle is filled only in OnCustomTesselReady, so a view destroyed before that has no
    // subscription to remove.
    if (_teamDeploymentModel) {
        StateMachine().onStateChanged.Remove({this, &StateChangedHandler::OnStateChanged});
    }
}

void StateChangedHandler::OnStateChanged(StateController*, StateController& current)
{
    // States without an old name send no event.
    if (const std::optional<std::string> name = StateUtils::TryGetOldEnumString(current)) {
        const std::string stateAndMode = *name + SuffixOf(_teamDeploymentModel->CurrentGameMode());
        Dispatch(
            SendSingleEventCommand{.eventName = fmt::format("EvStateChanged_{0}", stateAndMode), .isDelayed = true});
    }
}

} // namespace Halberd
