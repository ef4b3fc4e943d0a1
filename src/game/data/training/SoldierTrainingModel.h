#pragma once

#include "base/signals/Signal.h"
#include "framework/core/IModel.h"
#include "game/data/training/TrainingMaterialItemConfig.h"
#include "game/data/training/TrainingSolution.h"

namespace Halberd {

/// The training materials, and the plans that the training service works out for the screens.
class SoldierTrainingModel final : public Object, public Vantor::IModel
{
    DECLARE_TYPE(SoldierTrainingModel, Object);

public:
    OrderedMap<uint32_t, bool> soldierTrainableStateById;
    OrderedMap<uint32_t, Ref<TrainingSolution>> soldierTrainingSolutionById;
    std::vector<Ref<TrainingMaterialItemConfig>> trainingMaterials;

    /// With the soldier's id.
    Signal<uint32_t> onTrainingInfoUpdated;
    Signal<> onSoldiertrainableInfoUpdated;
    Signal<> onTrainingSolutionsOutdated;

    void TrainingInfoUpdated(uint32_t soldierId) { onTrainingInfoUpdated.Execute(soldierId); }
    void SoldierTrainableInfoUpdated() { onSoldiertrainableInfoUpdated.Execute(); }
    void TrainingSolutionsOutdated() { onTrainingSolutionsOutdated.Execute(); }

    /// The plans stay until they are replaced.
    void Reset() override
    {
        soldierTrainableStateById.Clear();
        trainingMaterials.clear();
    }
};

} // namespace Halberd
