#include "game/battle/modules/FamilyModule.h"

#include "ai/runtime/agents/Agent.h"

namespace Halberd {

void FamilyModule::SetParent(Quillon::Agent& parent)
{
    // After a reset the id stays but the agent is gone: the same parent is then taken again.
    if (_parent && _parentId == parent.id) {
        return;
    }
    _parentId = parent.id;
    _parent = &parent;
    parentChanged.Execute(*this);
}

void FamilyModule::Reset()
{
    AbstractModule::Reset();
    parentChanged.Dispose();
    _parent.Reset();
}

void FamilyModule::OnDispose()
{
    AbstractModule::OnDispose();
    parentChanged.Dispose();
    _parent.Reset();
}

} // namespace Halberd
