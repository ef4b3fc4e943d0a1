#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Ref.h"

#include <array>

namespace Halberd {

/// What it takes to train a soldier up to one level.
struct TrainingExpense
{
    static constexpr int MATERIAL_COUNT = 6;

    /// In the order of ItemIdHelper::TRAINING_MATERIAL_IDS.
    std::array<int, MATERIAL_COUNT> materialQuantities = {};

    /// The experience that is left over beyond the level.
    int modulo = 0;
    int softCurrencyCost = 0;

    /// Leaves the cost, which the planner writes next.
    void Reset()
    {
        materialQuantities = {};
        modulo = 0;
    }
};

/// A soldier's training plan: the expense of each level from `startLevel` to `stopLevel`.
class TrainingSolution final : public Object
{
public:
    int startLevel = 0;
    int stopLevel = 0;

    /// Empty when first asked for. The reference lasts until another level is first asked for.
    TrainingExpense& GetTrainingExpenseAtLevel(int level) { return _expensesByLevel.GetOrAdd(level); }

private:
    OrderedMap<int, TrainingExpense> _expensesByLevel;
};

} // namespace Halberd
