#pragma once

#include "game/controllers/AbstractSoldierProgressionController.h"
#include "game/data/training/TrainingSolution.h"

namespace Halberd {

class SoldierTrainingModel;

/// Trains a soldier up to a level with the materials that the training plan chose. One training is under way at a
/// time: another event before the answer is dropped.
class TrainSoldierController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(TrainSoldierController, AbstractSoldierProgressionController);

private:
    void CreationComplete() override;
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
    void ClearData() override;

    Handle<SoldierTrainingModel> _trainingModel;

    /// The plan's expense for the level asked, as it stood when the request left.
    TrainingExpense _expense;
    int _updatedLevel = 0;
};

} // namespace Halberd
