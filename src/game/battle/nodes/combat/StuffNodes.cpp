/*
 * Puts an agent's extra item to use, puts it away again, and detaches it from its parent. The item
 * is looked up in the agent's stuff module and used through its smart object module. Stopping and
 * detaching go by the extra layer of that second module instead, so they act on whatever item is
 * there.
 */
#include "game/battle/nodes/combat/StuffNodes.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/assembly/ExtraSmartObjectComponent.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"

namespace Halberd {

// The agent is checked before anything is bound, so an invalid one fails without binding the
// tree's interruption or end.
void UseExtraStuffActionNode::Start()
{
    if (!IsCurrentAgentValid()) {
        FailAsInvalid(TypeName() + " agent target", Quillon::WarnOn::CONSOLE);
        return;
    }
    BindTreeInteruption();
    BindTreeTerminate();
}

bool UseExtraStuffActionNode::Complete()
{
    Quillon::Agent* agent = &CurrentAgent();
    const Ref<Quillon::SmartObjectModule> smartObjects = GetModuleFromAgent<Quillon::SmartObjectModule>(agent);
    const Ref<StuffModule> stuff = GetModuleFromAgent<StuffModule>(agent);
    if (!smartObjects || !stuff) {
        return true;
    }
    // Without parameter 1 the first extra item is taken. An empty slot finishes the node without
    // failing it, and output 0 stays unset.
    const int index = ParameterOr<int>(1, 0);
    if (const Ref<Quillon::SmartObject> item = stuff->GetStuff(WeaponSlot::EXTRA, index)) {
        smartObjects->Use(item, item->data->Get<std::string>(BlackboardHelper::ANCHOR));
        if (OutputExist(0)) {
            SetOutput<Quillon::SmartObject>(0, item);
        }
    }
    return true;
}

// The agent may have become invalid by now. That only warns, where Start fails the node.
void UseExtraStuffActionNode::Cease()
{
    if (!IsCurrentAgentValid()) {
        WarnInvalid(TypeName() + " current agent", Quillon::WarnOn::CONSOLE);
        return;
    }
    if (const Ref<Quillon::SmartObjectModule> smartObjects =
            GetModuleFromAgent<Quillon::SmartObjectModule>(&CurrentAgent())) {
        smartObjects->Cease(SmartObjectHelper::EXTRA_LAYER);
    }
}

void UnparentExtraStuffActionNode::Start()
{
    if (!IsCurrentAgentValid()) {
        FailAsInvalid(TypeName() + " agent target", Quillon::WarnOn::CONSOLE);
    }
}

bool UnparentExtraStuffActionNode::Complete()
{
    const Ref<Quillon::SmartObjectModule> smartObjects =
        GetModuleFromAgent<Quillon::SmartObjectModule>(&CurrentAgent());
    // Nothing is detached unless an item is already on the extra layer; the stuff module is not
    // consulted.
    const Ref<Quillon::SmartObject> item =
        smartObjects ? smartObjects->GetCurrentSmartObject(SmartObjectHelper::EXTRA_LAYER) : nullptr;
    // An item without the component, or no item in hand, is left alone.
    if (item) {
        if (const Ref<ExtraSmartObjectComponent> component = item->GetComponent<ExtraSmartObjectComponent>()) {
            component->Unparent();
        }
    }
    return true;
}

} // namespace Halberd
