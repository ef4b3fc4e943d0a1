#pragma once

#include "base/types/Enum.h"

namespace Quillon {

/// How far an agent has come in a state, or in one of its flavours.
enum class FSMStateEnum
{
    INITIALIZED,
    PRE_UPDATE,
    UPDATE,
    POST_UPDATE,
    TERMINATE
};
ENUM_NAMES(FSMStateEnum, INITIALIZED, PRE_UPDATE, UPDATE, POST_UPDATE, TERMINATE)

enum class FSMStateStatusEnum
{
    RUNNING,
    /// The action has done its work, and only the connections are still evaluated.
    TERMINATE,
    /// The whole machine stops at the end of the tick.
    KILL
};
ENUM_NAMES(FSMStateStatusEnum, RUNNING, TERMINATE, KILL)

enum class FSMEvaluationEnum
{
    UPDATE,
    /// Neither the action nor its connections are evaluated.
    FREEZE,
    /// The same, until the action's timer has run out.
    ON_TIMER
};
ENUM_NAMES(FSMEvaluationEnum, UPDATE, FREEZE, ON_TIMER)

} // namespace Quillon
