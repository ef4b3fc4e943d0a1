#include "game/battle/controllers/CommandSystemControllers.h"

#include "game/battle/services/commands/CommandService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/debug/CommandModel.h"
#include "game/flow/events/ToolEvents.h"

namespace Halberd {

/// The panel's own pause is one source among others: a target selection or the pause menu that holds the battle
/// when the panel opens keeps it when the panel closes.
void CommandSystemDisplayChangedController::Execute()
{
    BattlePauseService& pause = *GetService<BattlePauseService>();
    CommandModel& commands = *GetModel<CommandModel>();
    if (commands.isPanelPausing) {
        commands.isPanelPausing = false;
        pause.ResumeBattle();
        commands.Clear();
        return;
    }
    commands.isPanelPausing = true;
    pause.PauseBattle(0);
    commands.selectNewCommands.Execute();
}

void CommandSelectionChangedController::Execute()
{
    GetModel<CommandModel>()->NewCommand(GetEvent<CommandIntegerEvent>()->value);
}

void CommandParameterValidatedController::Execute()
{
    GetModel<CommandModel>()->AddParameter(GetEvent<CommandParameterEvent>()->parameter);
}

void CommandSelectionCompleteController::Execute()
{
    GetService<CommandService>()->ProcessCommands();
}

} // namespace Halberd
