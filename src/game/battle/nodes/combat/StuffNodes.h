#pragma once

#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Combat/Stuff/Use Extra". Parameter 1: the index among the soldier's extra items, 0 when absent. Output 0: the item
/// taken. The soldier holds the item until its tree is interrupted or terminated, if the tree file asks for that, or
/// until another item of the same layer replaces it.
class UseExtraStuffActionNode final : public AbstractGenericActionNode<StuffModule, Quillon::SmartObjectModule>
{
    DECLARE_TYPE(UseExtraStuffActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
    void Interrupt() override { Cease(); }
    void Terminate() override { Cease(); }
    void Cease();
};

/// "Combat/Stuff/Unparent Extra": leaves the extra item in hand where it is in the world.
class UnparentExtraStuffActionNode final : public AbstractGenericActionNode<StuffModule, Quillon::SmartObjectModule>
{
    DECLARE_TYPE(UnparentExtraStuffActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
};

} // namespace Halberd
