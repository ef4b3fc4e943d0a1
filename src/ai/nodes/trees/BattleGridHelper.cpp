/*
 * Ranks agents, and on request one extra scene object, as targets for a position on the grid.
 * Candidates are sorted into three bands by their z difference, inserted in order within their
 * band, and the bands are then joined, so a target in a closer band precedes a nearer one in a
 * farther band. One function does this ranking; the two that return plain lists call it and strip
 * its entries down to agents or scene objects.
 */
#include "ai/nodes/trees/BattleGridHelper.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Quillon::BattleGridHelper {

namespace {

// The values index the array of bands, and the bands are joined in this order, so the order of the
// enumerators is the ranking. BAND_COUNT sizes the array and has to stay last.
enum Band
{
    OWN_ROW,
    NEIGHBOUR_ROWS,
    FAR_ROWS,
    BAND_COUNT
};

// With a row width of 4, a difference below 2 is the own row, from 2 up to just under 6 a
// neighbouring row, and 6 or more is far. Not-a-number fails both tests and lands in the far rows.
Band BandOf(float zDifference)
{
    if (std::abs(zDifference) < ROW_WIDTH * 0.5f) {
        return OWN_ROW;
    }
    return std::abs(zDifference) < ROW_WIDTH * 1.5f ? NEIGHBOUR_ROWS : FAR_ROWS;
}

/// One step of an insertion sort, which ends whatever the comparison answers.
void InsertInOrder(std::vector<TargetEntry>& band, TargetEntry entry, Vector3 position, bool checkVertical)
{
    int index = Count(band);
    // Only a strictly smaller entry moves forward, so equal entries keep the order in which they
    // arrived.
    while (index > 0 && GridPositionComparer(position, entry, At(band, index - 1), checkVertical) < 0) {
        --index;
    }
    InsertAt(band, index, std::move(entry));
}

} // namespace

std::vector<TargetEntry> GetTargetAgentsTupleForPosition(const AgentList& agents, Vector3 position,
                                                         const Agent* currentAgent, SceneObject* targetedSpot)
{
    const Handle<SceneObject> own = currentAgent && currentAgent->actor ? currentAgent->actor->sceneObject : nullptr;
    std::array<std::vector<TargetEntry>, BAND_COUNT> bands;
    const auto add = [&](TargetEntry entry, float z) {
        // The current agent is recognised by its scene object, so a spot that is this same object
        // is left out too.
        if (entry.sceneObject != own) {
            const Band band = BandOf(z - position.z);
            InsertInOrder(bands[band], std::move(entry), position, band == NEIGHBOUR_ROWS);
        }
    };

    for (const Ref<Agent>& agent : agents) {
        if (agent->HasBody()) {
            add({agent->actor->sceneObject, agent}, agent->actor->position.z);
        }
    }
    // Added after the agents, so the spot takes a rank without changing their order among
    // themselves, and comes after those it ties with.
    if (targetedSpot) {
        add({targetedSpot, nullptr}, targetedSpot->transform.Position().z);
    }

    std::vector<TargetEntry> targets;
    for (const std::vector<TargetEntry>& band : bands) {
        AddRange(targets, band);
    }
    return targets;
}

AgentList GetTargetAgentsForPosition(const AgentList& agents, Vector3 position, const Agent* currentAgent,
                                     SceneObject* cover)
{
    AgentList targets;
    for (const TargetEntry& entry : GetTargetAgentsTupleForPosition(agents, position, currentAgent, cover)) {
        if (entry.agent) {
            targets.push_back(entry.agent);
        }
    }
    return targets;
}

std::vector<Handle<SceneObject>> GetTargetAgentsObjectForPosition(const AgentList& agents, Vector3 position,
                                                                  const Agent* currentAgent, SceneObject* cover)
{
    std::vector<Handle<SceneObject>> objects;
    if (!currentAgent) {
        return objects;
    }
    for (const TargetEntry& entry : GetTargetAgentsTupleForPosition(agents, position, currentAgent, cover)) {
        if (entry.sceneObject) {
            objects.push_back(entry.sceneObject);
        }
    }
    return objects;
}

int CompareFloats(float a, float b)
{
    // The flags subtract as integers: if only a is not-a-number, 0 - 1 gives -1. Without this
    // branch both comparisons below would be false, and not-a-number would equal every number.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(b) - std::isnan(a);
    }
    return (a > b) - (a < b);
}

int GridPositionComparer(Vector3 position, const TargetEntry& a, const TargetEntry& b, bool checkVertical)
{
    const Vector3 placeA = a.sceneObject->transform.Position();
    const Vector3 placeB = b.sceneObject->transform.Position();
    const float sqrDistanceA = Math::DistanceSquared(position, placeA);
    const float sqrDistanceB = Math::DistanceSquared(position, placeB);
    // Squared distances of 20 and 23 differ by 3, which is under the margin, so the lower z goes
    // first even if it is the farther one. At 20 and 26 the distance decides.
    if (checkVertical && std::abs(sqrDistanceA - sqrDistanceB) < POSITION_ERROR_MARGIN) {
        return CompareFloats(placeA.z, placeB.z);
    }
    return CompareFloats(sqrDistanceA, sqrDistanceB);
}

} // namespace Quillon::BattleGridHelper
