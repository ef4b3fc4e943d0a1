/*
 * Holds a list of pheromones, a filtered copy of it and a cursor over that copy. Whatever changes
 * the list or the filter ends in Reset, which rebuilds the copy and rewinds the cursor, so a walk
 * under way starts again.
 */
#include "ai/runtime/perception/PheromoneSet.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

PheromoneSet::PheromoneSet(std::vector<Ref<Pheromone>> pheromones)
{
    SetPheromones(std::move(pheromones));
}

void PheromoneSet::SetPheromones(std::vector<Ref<Pheromone>> pheromones)
{
    _pheromones = std::move(pheromones);
    Reset();
}

void PheromoneSet::SetNearPheromone(const Environment& environment, std::span<const uint32_t> ids,
                                    std::span<const float> distances)
{
    _pheromones.clear();
    _pheromoneToDistance.Clear();
    for (size_t index = 0; index < ids.size(); ++index) {
        if (const Ref<Pheromone> pheromone = environment.GetPheromone(ids[index])) {
            _pheromones.push_back(pheromone);
            // Distances are stored by id and not by place, so they still fit when dead marks are
            // skipped or the filter drops some.
            _pheromoneToDistance.Set(pheromone->id, At(distances, index));
        }
    }
    Reset();
}

PheromoneSet& PheromoneSet::Where(PheromoneSortFunction filter)
{
    _pheromoneWhereFct = std::move(filter);
    Reset();
    return *this;
}

PheromoneSet& PheromoneSet::TakeWhile(PheromoneSortFunction condition)
{
    // Unlike Where, this leaves the view, its count and the cursor alone; the test is applied as
    // Advance walks.
    _pheromoneTakeWhileFct = std::move(condition);
    return *this;
}

Ref<Pheromone> PheromoneSet::Item(int index) const
{
    return HasIndex(_matchPheromones, index) ? _matchPheromones[index] : nullptr;
}

bool PheromoneSet::Advance()
{
    // The cursor rests at -1 before the first mark. A view of two answers true, true, false, and
    // then begins again.
    const Ref<Pheromone> next = Item(++_position);
    if (next && (!_pheromoneTakeWhileFct || _pheromoneTakeWhileFct(*next))) {
        return true;
    }
    _position = -1;
    return false;
}

void PheromoneSet::Reset()
{
    _position = -1;
    _matchPheromones = Filter(_pheromones, [this](const Ref<Pheromone>& pheromone) {
        return pheromone && (!_pheromoneWhereFct || _pheromoneWhereFct(*pheromone));
    });
}

} // namespace Quillon
