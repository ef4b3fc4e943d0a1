#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/ApplicationQuitCommand.h"

namespace Halberd {

/// Ends the game at the player's wish, once confirmed, after telling those who have something to send first.
class ApplicationQuitService final : public Service
{
    DECLARE_TYPE(ApplicationQuitService, Service);

public:
    ApplicationQuitService();

private:
    void ApplicationQuitCommandHandler(const ApplicationQuitCommand& command);
    void ShowQuitConfirmationDialog();
    void Quit();
};

} // namespace Halberd
