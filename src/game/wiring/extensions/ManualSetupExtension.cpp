/*
 * Connects the fields of a manual battle set-up, and the steps of choosing a command, to
 * controllers. Where several fields hold the same kind of value, one controller class is bound to
 * all their events in a loop, so a new field of that kind needs only its id in the list.
 */
#include "game/wiring/extensions/ManualSetupExtension.h"

#include "game/battle/controllers/CommandSystemControllers.h"
#include "game/battle/controllers/ManualSetupControllers.h"
#include "game/battle/debug/ManualSetupService.h"
#include "game/battle/services/commands/CommandService.h"
#include "game/data/debug/CommandModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/flow/events/ToolEvents.h"

namespace Halberd {

void ManualSetupExtension::BindExtensionModels()
{
    BindModel<ManualSetupModel>();
    BindModel<CommandModel>();
}

void ManualSetupExtension::BindExtensionControllers()
{
    BindController<ManualSetupStateController>(ManualSetupStateEvent::STATE_CHANGE);
    // The loop goes over pointers, so the event ids are not copied and BindController gets the
    // originals. All entries between the braces must have the same pointer type, or the list does
    // not compile. The four ids here give four bindings of one class.
    for (const Tessel::EventId* id : {&ManualSetupIntegerEvent::MISSION_REF, &ManualSetupIntegerEvent::BATTLE_REF,
                                      &ManualSetupIntegerEvent::ARENA_ID, &ManualSetupIntegerEvent::ARENA_PRESET_ID}) {
        BindController<ManualSetupIntegerController>(*id);
    }
    for (const Tessel::EventId* id : {&ManualSetupBooleanEvent::GAME_OVER_TIMER, &ManualSetupBooleanEvent::IS_PVP,
                                      &ManualSetupBooleanEvent::ORDER_TIMER, &ManualSetupBooleanEvent::LOOP,
                                      &ManualSetupBooleanEvent::AUTOMATE_BLUE_ORDER}) {
        BindController<ManualSetupBooleanController>(*id);
    }
    BindController<ManualSetupStringController>(ManualSetupStringEvent::TEMPLATE);
    BindController<ManualSetupTacticController>(ManualSetupTacticEvent::TACTICS);
    BindController<ManualSetupOrderController>(ManualSetupOrderEvent::ORDER_ID);
    // Setting one soldier, setting a team and clearing a team all end in the same controller,
    // which therefore has to cope with all three events.
    for (const Tessel::EventId* id :
         {&ManualSetupSoldierProgressionEvent::SET_SOLDIER, &ManualSetupSoldierProgressionEvent::SET_TEAM,
          &ManualSetupSoldierProgressionEvent::CLEAR_TEAM}) {
        BindController<ManualSetupSoldierProgressionController>(*id);
    }
    // The command panel has one controller for each step. DISPLAY_CHANGE and SELECTION_COMPLETE
    // share the type CommandBasicEvent, so the id has to tell them apart.
    BindController<CommandSystemDisplayChangedController>(CommandBasicEvent::DISPLAY_CHANGE);
    BindController<CommandSelectionChangedController>(CommandIntegerEvent::SELECTION_CHANGED);
    BindController<CommandParameterValidatedController>(CommandParameterEvent::PARAMETER_VALIDATED);
    BindController<CommandSelectionCompleteController>(CommandBasicEvent::SELECTION_COMPLETE);
}

void ManualSetupExtension::BindExtensionServices()
{
    // The set-up service starts and updates before the command service.
    BindService<ManualSetupService>();
    BindService<CommandService>();
}

} // namespace Halberd
