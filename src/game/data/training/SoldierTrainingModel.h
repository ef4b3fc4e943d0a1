#pragma once

#include "base/object/Event.h"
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
    Event<uint32_t> onTrainingInfoUpdated;
    Event<> onSoldiertrainableInfoUpdated;
    Event<> onTrainingSolutionsOutdated;

    void TrainingInfoUpdated(uint32_t soldierId) { onTrainingInfoUpdated.Raise(soldierId); }
    void SoldierTrainableInfoUpdated() { onSoldiertrainableInfoUpdated.Raise(); }
    void TrainingSolutionsOutdated() { onTrainingSolutionsOutdated.Raise(); }

    /// The plans stay until they are replaced.
    void Reset() override
    {
        soldierTrainableStateById.Clear();
        trainingMaterials.clear();
    }
};

} // namespace Halberd
