/*
 * Turns class names from tutorial records into types, looking up states in the state machine's own
 * list and popups in the global type registry.
 */
#include "game/tutorial/TutorialStates.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/IPopup.h"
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

const TypeInfo* FindPopupType(std::string_view name)
{
    const TypeInfo* type = Global<TypeRegistry>().Find(name);
    // The registry also holds types that are no popups, so a match of another kind counts as not
    // found.
    return type && type->IsA(TypeOf<IPopup>()) ? type : nullptr;
}

} // namespace Halberd
