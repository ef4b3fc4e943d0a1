#pragma once

#include "game/controllers/AbstractSoldierProgressionController.h"

namespace Halberd {

class SoldierTrainingModel;

/// Recruits a soldier at the start rank of its tier. The prices are those of the moment the request leaves, and each
/// request keeps its own, so that two recruitments under way at once charge each soldier its own price.
class UnlockSoldierController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(UnlockSoldierController, AbstractSoldierProgressionController);

private:
    struct Costs
    {
        uint32_t tokenId = 0;
        int tokenCost = 0;
        int softCurrencyCost = 0;
        int rank = 0;
    };

    void CreationComplete() override;
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<SoldierTrainingModel> _trainingModel;
    OrderedMap<const NetworkEvent*, Costs> _costsByRequest;
};

/// Promotes a soldier to the next rank of its tier, at that rank's price. At the last rank the price is charged again
/// and the rank stays.
class UpgradeSoldierRankController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(UpgradeSoldierRankController, AbstractSoldierProgressionController);

private:
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
};

/// Raises a soldier's gear grade once every slot is filled; the slots start empty again.
class UpgradeSoldierGearLevelController final : public AbstractSoldierProgressionController
{
    DECLARE_TYPE(UpgradeSoldierGearLevelController, AbstractSoldierProgressionController);

private:
    void Execute() override;
    void UpdateProgression() override;
    void ExecuteSignals() override;
};

} // namespace Halberd
