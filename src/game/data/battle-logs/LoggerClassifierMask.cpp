/*
 * Gives the display name of a classifier, which EditorLog::ToString prints at the head of a
 * record.
 */
#include "game/data/battle-logs/LoggerClassifierMask.h"

namespace Halberd::LoggerClassifierMask {

std::string_view ToString(int value)
{
    switch (value) {
    case NONE:
        return "None";
    case BLUE:
        return "Blue";
    case RED:
        return "Red";
    case ABILITY:
        return "Ability";
    // The debug kinds share the name of their plain counterparts. Cases match whole values, not
    // bits: BLUE with ABILITY is 5, which falls to the default.
    case ANY_BUFF:
    case DEBUG_ANY_BUFF:
        return "Any Buff";
    case STATUS:
        return "Status";
    case HEALTH_CHANGE:
    case DEBUG_HEALTH_CHANGE:
        return "Health change";
    case KILL:
        return "Kill";
    case SOLDIER_CONFIG:
        return "Soldier config";
    case TARGET:
        return "Target";
    case ORDER_MAIN_TARGET:
        return "Order";
    case ORDER_STATE:
        return "Order state";
    default:
        return {};
    }
}

} // namespace Halberd::LoggerClassifierMask
