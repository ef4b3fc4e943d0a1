#include "game/battle/controllers/CommandSystemControllers.h"

#include "game/battle/services/commands/CommandService.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/debug/CommandModel.h"
#include "game/flow/events/ToolEvents.h"

namespace Halberd {

void CommandSystemDisplayChangedController::Execute()
{
    BattlePauseService& pause = *GetService<BattlePauseService>();
    CommandModel& commands = *GetModel<CommandModel>();
    if (GetModel<BattleModel>()->IsPaused()) {
        pause.ResumeBattle();
        commands.Clear();
        return;
    }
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
