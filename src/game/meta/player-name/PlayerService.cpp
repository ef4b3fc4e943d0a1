/*
 * Opens the popup for renaming the player and sends the chosen name to the server. The model's
 * isEditingName flag links the two steps: it is raised before the popup opens and lowered once an
 * update command has been handled.
 */
#include "game/meta/player-name/PlayerService.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/player/PlayerModel.h"
#include "game/net/requests/PlayerRequests.h"
#include "game/net/router/Network.h"
#include "game/presentation/registries/PopupByName.h"

namespace Halberd {

PlayerService::PlayerService() : _playerModel(GetModel<PlayerModel>())
{
    BindCommand(&PlayerService::OnEditPlayerNameCommand);
    BindCommand(&PlayerService::OnUpdatePlayerNameCommand);
}

void PlayerService::OnEditPlayerNameCommand(const EditPlayerNameCommand&)
{
    _playerModel->isEditingName = true;
    ShowPopupByName("PlayerNameRegistrationPopup");
}

void PlayerService::OnUpdatePlayerNameCommand(const UpdatePlayerNameCommand& command)
{
    if (command.UserName.empty()) {
        LiveLogger::LogWarning(
            "Attempting to update player name with empty string, so requesting server to provide a name instead.");
        Network::Instance().Send(New<UpdatePlayerNameRequest>("", true, command.IsEdit));
    } else if (command.UserName != _playerModel->username || command.ProvideName) {
        // An unchanged name is sent only if the server is to provide one.
        Network::Instance().Send(New<UpdatePlayerNameRequest>(command.UserName, command.ProvideName, command.IsEdit));
    }
    // Lowered even when nothing was sent, and without waiting for the server's answer.
    _playerModel->isEditingName = false;
}

} // namespace Halberd
