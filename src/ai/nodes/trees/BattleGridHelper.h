#pragma once

#include "ai/runtime/agents/Agent.h"

/// Puts targets in the order in which somebody on the battle grid considers them: the own row, the two next to it, and
/// then the rest, each with the nearest first. Rows run along x.
namespace Quillon::BattleGridHelper {

/// The depth of a row along z.
inline constexpr float ROW_WIDTH = 4.0f;

/// In the neighbouring rows, squared distances that differ by less than this are settled by z.
inline constexpr float POSITION_ERROR_MARGIN = 5.0f;

struct TargetEntry
{
    Handle<SceneObject> sceneObject;
    /// Empty for the spot.
    Ref<Agent> agent;
};

/// Leaves out the current agent and the agents that have no body. A spot, such as a cover, is ranked among them.
std::vector<TargetEntry> GetTargetAgentsTupleForPosition(const AgentList& agents, Vector3 position,
                                                         const Agent* currentAgent = nullptr,
                                                         SceneObject* targetedSpot = nullptr);
AgentList GetTargetAgentsForPosition(const AgentList& agents, Vector3 position, const Agent* currentAgent = nullptr,
                                     SceneObject* cover = nullptr);

/// The scene objects of the ordered targets, for the move control's target lines. The current agent is required:
/// without one nothing is ordered.
std::vector<Handle<SceneObject>> GetTargetAgentsObjectForPosition(const AgentList& agents, Vector3 position,
                                                                  const Agent* currentAgent,
                                                                  SceneObject* cover = nullptr);

/// -1, 0 or 1, in a total order: not-a-number equals itself and lies below every number.
int CompareFloats(float a, float b);

/// -1, 0 or 1. With `checkVertical` it is not transitive, and so unfit for the standard sorts.
int GridPositionComparer(Vector3 position, const TargetEntry& a, const TargetEntry& b, bool checkVertical);

} // namespace Quillon::BattleGridHelper
