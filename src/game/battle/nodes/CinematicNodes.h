#pragma once

#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

class BattleCinematicModel;

/// "Art/Animation/Cinematic/Is Soldier Cinematic Available". Parameter 0: the soldier. Succeeds when its one-time
/// ability cinematic is due: tutorials are on, the device has not shown it, and the battle is the mission that the
/// constants give for the soldier.
class IsSoldierAbilityCinematicAvailableActionNode final : public AbstractGenericActionNode<Quillon::BlackboardModule>
{
    DECLARE_TYPE(IsSoldierAbilityCinematicAvailableActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Scenario/Action/Flash Cinematic". Parameter 0: the seconds that the flash stays; 1: the seconds of its fade-out;
/// 2: the fade-out's curve; 3: the seconds before it comes.
class FlashCinematicActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FlashCinematicActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    void OnDispose() override { _battleCinematicModel = nullptr; }

private:
    Handle<BattleCinematicModel> _battleCinematicModel;
};

} // namespace Halberd
