/*
 * Loads the combat nodes and looks each path of a table up in the shared provider. The provider
 * returns a prototype, and its clone must report the class name that the table gives. The loader
 * has to run first, because the lookups rely on what it registers.
 */
#include "game/battle/nodes/CombatBTLoader.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {

// Adds nothing to the engine fixture; it gives the suite its own name.
class CombatBTLoaderTest : public Testing::EngineTest
{
};

TEST_F(CombatBTLoaderTest, TheAbilityAndOrderNodesArePublishedUnderTheirPathsAndCloneToTheirOwnClass)
{
    CombatBTLoader().Load();
    // Class names can't be derived from the paths: "Get last ability historic" belongs to
    // GetLastAbilityLogActionNode. The paths also mix capitals, as in "Reload ability" and "Add
    // Ability Charge", so copy them exactly. The check runs from the table to the provider, so a
    // newly published node goes unnoticed until it has a row here.
    const std::pair<const char*, const char*> pathToClass[] = {
        {"Combat/Ability/Start Ability", "StartAbilityActionNode"},
        {"Combat/Ability/End Ability", "EndAbilityActionNode"},
        {"Combat/Ability/Channel Ability", "ChannelAbilityActionNode"},
        {"Combat/Ability/Wait Ability Duration", "WaitAbilityDurationActionNode"},
        {"Combat/Ability/Reload ability", "ReloadAbilityActionNode"},
        {"Combat/Ability/Add Ability Charge", "AddAbilityChargeActionNode"},
        {"Combat/Ability/Remove Ability Charge", "RemoveAbilityChargeActionNode"},
        {"Combat/Ability/Force wait channel", "ForceWaitChannelActionNode"},
        {"Combat/Ability/Pause Ability Module", "PauseAbilityModuleActionNode"},
        {"Combat/Ability/Resume Ability Module", "ResumeAbilityModuleActionNode"},
        {"Combat/Ability/Is active ability type", "IsAgentActiveAbilityTypeActionNode"},
        {"Agent/Get/Current Cooldown", "GetCurrentCooldownActionNode"},
        {"AgentSet/Filter/[ActiveAbilityState]", "FilterAgentsByActiveAbilityStateActionNode"},
        {"Combat/Ability/Set ability target", "SetAbilityTargetActionNode"},
        {"Combat/Ability/Add Mana", "AddManaActionNode"},
        {"Combat/Ability/Cancel last channelling ability", "CancelLastChannelingAbilityActionNode"},
        {"Combat/Ability/Cancel target team channelling ability", "CancelTargetTeamAbilitiesActionNode"},
        {"Combat/Ability/Get last ability historic", "GetLastAbilityLogActionNode"},
        {"Combat/Order/Start splash order", "StartOrderSplashActionNode"},
        {"Combat/Order/Start target selection order", "StartOrderTargetSelectionActionNode"},
        {"Combat/Order/Start cooldown order", "StartOrderCooldownActionNode"},
        {"Combat/Order/Ready order", "ReadyOrderActionNode"},
        {"Combat/Order/Reduce Order Active Cooldown", "ReduceOrderActiveCooldownActionNode"},
        {"Combat/Order/Get order candidates", "GetOrderCandidatesActionNode"},
        {"Combat/Order/Set order candidates", "SetOrderCandidatesActionNode"},
        {"Combat/Order/Get order main agent", "GetOrderMainAgentActionNode"},
        {"Combat/Order/Set order main agent", "SetOrderMainAgentActionNode"},
        {"Combat/Order/Expend order duration", "ExpendOrderDurationActionNode"},
        {"Combat/Order/Reduce order next cooldown", "ReduceOrderNextCooldownActionNode"},
        {"Combat/Order/Is tactic active", "IsTacticActiveActionNode"},
        {"Combat/Order/Enable-Disable battle order", "EnableDisableOrderActionNode"},
        {"Combat/Order/Enable-Disable Order Cancel", "EnableDisableOrderCancelActionNode"},
        {"Combat/SoldierOrders/Enable-Disable Individual Auto", "EnableIndividualAutoActionNode"},
        {"Combat/SoldierOrders/Enable-Disable Switch Mode Button", "EnableSwitchModeActionNode"},
        {"Combat/SoldierOrders/Set All Auto Mode", "SetAutoModeActionNode"},
    };
    auto& actions = Quillon::Provider<Quillon::ActionBehaviourNode>::Instance();
    for (const auto& [path, className] : pathToClass) {
        const Ref<Quillon::ActionBehaviourNode> prototype = actions.Get(path);
        // Stops the test at a missing path, because the next line dereferences the prototype. The
        // path is printed to tell which row failed.
        ASSERT_TRUE(prototype) << path;
        // Asks the clone for its name and not the prototype: a node that inherited its base's
        // Clone would come back as the base class. A wrong name doesn't end the loop, so one run
        // can report several.
        EXPECT_EQ(className, prototype->Clone()->TypeName()) << path;
    }
}

} // namespace Halberd
