#pragma once

#include "support/game/ServedGameTest.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Halberd {
class TeamDeploymentStateContext;
} // namespace Halberd

namespace Testing {

/// The team deployment's screen drawn from its real scene, reached as the player would reach it: a served game that has
/// logged in, knows every soldier of the configuration and stands at the hub, from where it opens a campaign mission's
/// deployment.
class TeamDeploymentTest : public ServedGameTest
{
protected:
    static constexpr const char* SCREEN = "TeamDeploymentScreen";

    /// The real scenes besides the screen's; the popups' scene, if among them, is loaded at once, as the start-up does.
    explicit TeamDeploymentTest(std::vector<std::string_view> otherScenes = {});

    /// Selects the mission and opens its deployment, then waits for the screen and the other scenes to be there.
    void OpenTeamDeployment(std::string_view missionReference = "NORMAL_01_01");

    /// Adds the soldier that the list shows first to the squad, and gives its id.
    uint32_t AddFirstListedSoldier();

    /// Goes on to the tactical step.
    void GoToTactics();

    /// An object of the screen, by its path from the scene's root. Throws when there is none.
    static SceneObject& InScreen(const std::string& path);

    Ref<TeamDeploymentStateContext> context;

private:
    bool AreScenesLoaded() const;

    std::vector<std::string_view> _otherScenes;
};

} // namespace Testing
