#pragma once

namespace Halberd {

class FeatureStateNames;

/// Names the team's deployment and its steps as configuration files and tracking events know them: one name for the
/// state, and one for each game mode that a file may ask for.
void RegisterTeamDeploymentStateNames(FeatureStateNames& names);

} // namespace Halberd
