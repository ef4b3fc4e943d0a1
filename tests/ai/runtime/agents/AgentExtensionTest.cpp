/*
 * Checks the text reports on an agent's movement and weapon, first while the modules and the
 * Animator they need are absent, then with all of them in place.
 */
#include "ai/runtime/agents/AgentExtension.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "support/ai/WalkerTest.h"
#include "support/engine/TestContent.h"

#include <gmock/gmock.h>

namespace Quillon {
namespace {

using AgentExtensionTest = WalkerTest;
using testing::HasSubstr;

TEST_F(AgentExtensionTest, ReportsShowTheChosenParametersAndTheTags)
{
    Testing::ScratchContent content;
    // `Other` stands between Turn and Pose_Run, and the move report expected below has those two
    // side by side, so it must leave `Other` out. Reload is expected in the weapon report.
    content.Mount({{"Legs.animator.yaml", "parameters: {Turn: trigger, Other: 1, Pose_Run: true, Reload: 0.5}\n"
                                          "clips: {Rest: {length: 1}}\n"
                                          "states: {Stand: Rest}\n"}});
    Agent& agent = *SpawnWalker()->owner;
    EXPECT_THAT(AgentExtension::LogMoveInfo(agent), HasSubstr("has no ArchetypeModule/Parangon yet."));
    EXPECT_THAT(AgentExtension::LogWeaponInfo(agent), HasSubstr("No Animator"));

    agent.actor->sceneObject->AddComponent<Animator>().SetController(Resources::Require<AnimatorController>("Legs"));
    agent.GetOrAddModule<BehaviourModule>();
    agent.AddModule(New<ArchetypeModule>(New<Archetype>()));
    agent.GetModule<ArchetypeModule>()->AddTag("Alert");
    // The report names the clip being played, so the animator has to run before it is asked.
    RunFrames();
    EXPECT_THAT(AgentExtension::LogMoveInfo(agent),
                HasSubstr("Current clip Rest.\n\t\t[T] Turn = False,[B] Pose_Run = True\n\tTags Alert\n"));
    EXPECT_THAT(AgentExtension::LogWeaponInfo(agent), HasSubstr("[F] Reload = 0.5\n"));
}

} // namespace
} // namespace Quillon
