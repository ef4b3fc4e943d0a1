#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/locomotion/NavigationModule.h"
#include "ai/runtime/modules/BodyModule.h"
#include "game/battle/modules/NonInPlaceModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

/// "Locomotion/Deploy/Guide [Agent]". Parameter 0: the agent to guide; 1: where to, an agent, a position or a smart
/// object, and otherwise where it stands. An agent already within its body's radius of the spot is stopped; any
/// other is sent there, along a path when it has a navigation support. The node does not wait for the arrival.
class GuideActionNode final
    : public AbstractGenericActionNode<Quillon::NavigationModule, Quillon::LocomotionModule, Quillon::BodyModule>
{
    DECLARE_TYPE(GuideActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    /// False when the agent or the smart object of parameter 1 is gone.
    bool GetDestination(const Quillon::Agent& targetAgent, Vector3& destination);
};

/// "Locomotion/Deploy/Override Snap [Agent]". Parameter 0: the agent whose next not-in-place animation snaps;
/// 1: where to, a position or a smart object; 2: what to face, a position, a smart object or an agent to follow. A
/// parameter left out leaves its snap as it was.
class OverrideNonInPlaceSnapActionNode final
    : public AbstractGenericActionNode<Quillon::LocomotionModule, NonInPlaceModule>
{
    DECLARE_TYPE(OverrideNonInPlaceSnapActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    /// False, after the warning, when a smart object or an agent of the parameters is gone.
    bool OverrideSnapPosition(NonInPlaceModule& nonInPlace);
    bool OverrideSnapLookAt(NonInPlaceModule& nonInPlace);
};

/// "Locomotion/Deploy/Resync Root To Bip Agent [Agent]". Parameter 0: the agent whose position catches up with its
/// hip bone "_root/Bip" on the ground, after an animation that carried the bone away.
class ResyncRootToBipActionNode final : public AbstractGenericActionNode<Quillon::LocomotionModule>
{
    DECLARE_TYPE(ResyncRootToBipActionNode, AbstractGenericActionNode);

public:
    static constexpr char HIP_BONE_PATH[] = "_root/Bip";

protected:
    bool Complete() override;
};

/// "Locomotion/RemoveTagAfterBTEnding". Parameter 0: tags, separated by commas and taken as they are written, that the
/// running agent loses when its tree ends, if the tree file flags the node. Each run replaces the tags to remove.
class RemoveTagAfterBTEndingActionNode final
    : public AbstractGenericActionNode<Quillon::BehaviourModule, Quillon::ArchetypeModule>
{
    DECLARE_TYPE(RemoveTagAfterBTEndingActionNode, AbstractGenericActionNode);

protected:
    void Start() override { BindTreeTerminate(); }
    bool Complete() override;
    void Terminate() override;

private:
    Quillon::PerAgent<std::vector<std::string>> _agentIdToTagsToRemove{this};
};

} // namespace Halberd
