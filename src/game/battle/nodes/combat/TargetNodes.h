#pragma once

#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Combat/Target/Get Target". Parameter 0, optional: whose target, the running agent's when absent. Output 0: the
/// target, none when there is none.
class GetTargetActionNode final : public AbstractGenericActionNode<TargetModule, Quillon::BlackboardModule>
{
    DECLARE_TYPE(GetTargetActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Target/Set Target". Parameter 0: the agent or the set whose target changes, the running agent when it
/// holds neither; parameter 1: the new target.
class SetTargetActionNode final : public AbstractGenericActionNode<TargetModule>
{
    DECLARE_TYPE(SetTargetActionNode, AbstractGenericActionNode);

    bool Complete() override;
    bool SetTarget(Quillon::Agent* agent);
};

/// "Combat/Target/Get Owner's Target". Output 0: the target of the soldier that deployed the running agent. Fails
/// without a word when that soldier is gone.
class GetOwnerTargetActionNode final : public AbstractGenericActionNode<FamilyModule>
{
    DECLARE_TYPE(GetOwnerTargetActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

} // namespace Halberd
