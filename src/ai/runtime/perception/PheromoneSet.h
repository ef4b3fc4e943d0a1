#pragma once

#include "ai/runtime/perception/Pheromone.h"
#include "base/containers/OrderedMap.h"
#include "base/object/Delegate.h"

#include <span>

namespace Quillon {

class Environment;

/// A list of pheromones and a view of it, which a filter may narrow. It reads like an AgentSet.
class PheromoneSet final : public Object
{
public:
    using PheromoneSortFunction = Delegate<bool(const Pheromone&)>;

    static constexpr float NO_DISTANCE = -1.0f;

    explicit PheromoneSet(std::vector<Ref<Pheromone>> pheromones = {});

    /// The whole list, whatever the filter.
    const std::vector<Ref<Pheromone>>& Pheromones() const { return _pheromones; }
    void SetPheromones(std::vector<Ref<Pheromone>> pheromones);

    /// Refills the set from what a PheromoneModule found. Pheromones that have died are skipped.
    void SetNearPheromone(const Environment& environment, std::span<const uint32_t> ids,
                          std::span<const float> distances);

    PheromoneSet& Where(PheromoneSortFunction filter);
    PheromoneSet& TakeWhile(PheromoneSortFunction condition);

    /// The number of pheromones in the view.
    int Count() const { return static_cast<int>(_matchPheromones.size()); }

    /// The pheromone at that place in the view, or empty past its end.
    Ref<Pheromone> Item(int index) const;

    /// Moves the cursor on. At the end of the view, or at a pheromone that fails the take-while test, it returns false
    /// and starts over.
    bool Advance();
    Ref<Pheromone> Current() const { return Item(_position); }

    /// The squared distance that the sensor gave, or NO_DISTANCE.
    float GetCurrentDistance() const { return _pheromoneToDistance.GetOr(Current()->id, NO_DISTANCE); }

    /// Applies the filter again and rewinds the cursor.
    void Reset();

private:
    std::vector<Ref<Pheromone>> _pheromones;
    OrderedMap<uint32_t, float> _pheromoneToDistance;
    std::vector<Ref<Pheromone>> _matchPheromones;
    int _position = -1;
    PheromoneSortFunction _pheromoneWhereFct;
    PheromoneSortFunction _pheromoneTakeWhileFct;
};

} // namespace Quillon
