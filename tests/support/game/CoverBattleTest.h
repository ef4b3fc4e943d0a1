#pragma once

#include "ai/runtime/navigation/supports/NavigationMesh.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/OptimalCoverFinderPostAgentCreationController.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "support/game/BattleAgentTest.h"

namespace Testing {

/// A flat arena of 20 by 20 metres, x and z from 0 to 20, with a navigation mesh, covers and out-of-cover points,
/// and soldiers of the sample game that walk by root motion on the game's animator. Their weapons hold their fire.
class CoverBattleTest : public BattleAgentTest
{
protected:
    CoverBattleTest();

    /// A soldier with the modules that covers and cover nodes use, standing still.
    Ref<Quillon::Agent> SpawnCoverSoldier(std::string_view name, std::string_view team, Vector3 position);

    /// The world's cover finder: an agent under the tag "CoverFinder" with the controller on its scene object.
    OptimalCoverFinderPostAgentCreationController& StartCoverFinder();

    /// Runs frames until the soldier stands still again, for at most a minute.
    void WalkUntilStopped(const Quillon::Agent& soldier);

    /// A tree of the node and then a pause, with float parameters 0 up and output 0, kept for Restart.
    void Build(const Ref<Quillon::ActionBehaviourNode>& node, const std::vector<float>& parameters);

    /// Builds the tree and runs it once.
    Quillon::BehaviourState Start(const Ref<Quillon::ActionBehaviourNode>& node, Quillon::Agent& agent,
                                  const std::vector<float>& parameters);

    /// Replaces or adds a parameter of another type than a number, before the node starts.
    void SetParameter(int index, Quillon::SymbolType type, const std::function<void(Quillon::DataContainer&)>& set);

    /// Starts the same node again for the agent, which it remembers.
    Quillon::BehaviourState Restart(Quillon::Agent& agent);

    /// Walks the tree once more.
    Quillon::BehaviourState Update(Quillon::Agent& agent);

    /// What the node wrote to its output 0.
    Ref<Quillon::SmartObject> Output() const;

    static std::string Pose(const Quillon::Agent& soldier);
    static Vector3 Position(const Quillon::Agent& soldier) { return soldier.actor->sceneObject->transform.Position(); }

    Ref<Quillon::BehaviourTree> tree;
    Ref<Quillon::ActionBehaviourNode> node;

private:
    Ref<Quillon::NavigationMesh> _arena;
};

} // namespace Testing
