#include "game/tutorial/TutorialStates.h"

#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"

namespace Halberd {

const TypeInfo* FindApplicationStateType(std::string_view name)
{
    for (const TypeInfo* stateType : GameAccessor::StateMachine().StateTypes()) {
        if (stateType->Name() == name) {
            return stateType;
        }
    }
    return nullptr;
}

} // namespace Halberd
