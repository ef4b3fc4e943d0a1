/*
 * Starts or ends the current agent's use of a smart object through its SmartObjectModule, and
 * stops evaluating after one pass even when the module or the parameter is missing.
 */
#include "ai/nodes/state-machines/SmartObjectFSMActions.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"

namespace Quillon {

void UseSmartObjectFSMAction::Evaluate()
{
    const auto module = CurrentAgent().GetModule<SmartObjectModule>();
    const Ref<SmartObject> smartObject = Parameter<SmartObject>(0);
    if (module && smartObject) {
        module->Use(smartObject, Parameter<bool>(1) ? Parameter<std::string>(2) : "");
    }
    StopEvaluation();
}

void CeaseSmartObjectFSMAction::Evaluate()
{
    const auto module = CurrentAgent().GetModule<SmartObjectModule>();
    // What the parameter holds chooses the overload of Cease, with a smart object tried before a
    // name.
    if (module && HasParameter<SmartObject>(0)) {
        module->Cease(Parameter<SmartObject>(0));
    } else if (module && HasParameter<std::string>(0)) {
        module->Cease(Parameter<std::string>(0));
    }
    StopEvaluation();
}

} // namespace Quillon
