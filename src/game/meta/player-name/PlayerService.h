#pragma once

#include "framework/game/Service.h"
#include "game/meta/player-name/PlayerNameCommands.h"

namespace Halberd {

class PlayerModel;

/// The player's public name: opening its editor, and sending a new one to the server.
class PlayerService final : public Service
{
    DECLARE_TYPE(PlayerService, Service);

public:
    PlayerService();

private:
    void OnEditPlayerNameCommand(const EditPlayerNameCommand& command);
    void OnUpdatePlayerNameCommand(const UpdatePlayerNameCommand& command);

    Handle<PlayerModel> _playerModel;
};

} // namespace Halberd
