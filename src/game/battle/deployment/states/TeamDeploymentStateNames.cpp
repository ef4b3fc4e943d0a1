/*
 * Fills a registry that maps text names to deployment state types, some with a game mode. Several
 * names lead to the same state type and differ just in the mode passed along.
 */
#include "game/battle/deployment/states/TeamDeploymentStateNames.h"

#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/flow/states/FeatureStateNames.h"

namespace Halberd {

void RegisterTeamDeploymentStateNames(FeatureStateNames& names)
{
    const TypeInfo* deployment = &TypeOf<TeamDeploymentState>();
    names.Set("PICK_TEAM_ORDER", {deployment});
    names.Set("PICK_TEAM_ORDER_PVE", {deployment, GameMode::CAMPAIGN});
    names.Set("PICK_TEAM_ORDER_EVENT", {deployment, GameMode::EVENT});
    names.Set("PICK_TEAM_ORDER_PVP", {deployment, GameMode::PVP});
    names.Set("PICK_TEAM_ORDER_GUILD_ENLISTMENT", {deployment, GameMode::GUILD_ENLIST});
    names.Set("PICK_TEAM_ORDER_GUILD_PVP", {deployment, GameMode::GUILD_PVP});
    // The sub-state names carry no mode, so PICK_TEAM_SUB and PICK_TEAM_SUB_PVE register equal
    // values.
    names.Set("PICK_TEAM_SUB", {&TypeOf<PickTeamSubState>()});
    names.Set("PICK_TEAM_SUB_PVE", {&TypeOf<PickTeamSubState>()});
    names.Set("TACTICAL_DEPLOY_SUB", {&TypeOf<TacticalDeploySubState>()});
}

} // namespace Halberd
