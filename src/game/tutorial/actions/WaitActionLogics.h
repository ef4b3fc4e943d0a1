#pragma once

#include "game/tutorial/actions/AsyncAction.h"

namespace Halberd {

class ObjectiveModel;
class StoreOffer;
struct RewardList;

/// Ends once the soldier of the record's value has been trained.
class LevelUpSoldierLogic final : public SoldierAction
{
    DECLARE_TYPE(LevelUpSoldierLogic, SoldierAction);

private:
    Signal<uint32_t>& ActionCompleteSignal() override;
};

/// Ends once the soldier of the record's value has been trained.
class TrainSoldierLogic final : public SoldierAction
{
    DECLARE_TYPE(TrainSoldierLogic, SoldierAction);

private:
    Signal<uint32_t>& ActionCompleteSignal() override;
};

/// Ends once the soldier of the record's value has equipped a gear item.
class SoldierGearEquippedLogic final : public SoldierAction
{
    DECLARE_TYPE(SoldierGearEquippedLogic, SoldierAction);

private:
    Signal<uint32_t>& ActionCompleteSignal() override;
};

/// Ends once the training information of the soldier of the record's value has been updated. That news comes as an
/// event of the core models rather than a signal, so it binds it itself.
class UpdateTrainingInfoLogic final : public NetworkDependentAction
{
    DECLARE_TYPE(UpdateTrainingInfoLogic, NetworkDependentAction);

private:
    void Init() override;
    void Clear() override;

    void OnTrainingInfoUpdated(uint32_t soldierId);
};

/// Has the server unlock the soldier of the record's value, and ends once it is unlocked.
class ActivateSoldierLogic final : public NetworkDependentAction
{
    DECLARE_TYPE(ActivateSoldierLogic, NetworkDependentAction);

private:
    void Init() override;
    void Clear() override;

    void OnSoldierUnlocked(uint32_t soldierId);
};

/// Ends at the next update of what the soldiers can train.
class TrainableInfoUpdatedLogic final : public NetworkDependentAction
{
    DECLARE_TYPE(TrainableInfoUpdatedLogic, NetworkDependentAction);

private:
    void Init() override;
    void Clear() override;
};

/// Ends once the offer whose reference is the record's text has been bought.
class BuySaleLogic final : public NetworkDependentAction
{
    DECLARE_TYPE(BuySaleLogic, NetworkDependentAction);

private:
    void Init() override;
    void Clear() override;

    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& rewards);
};

/// Ends once the reward of the objective whose id is the record's text has been collected.
class ClaimObjectiveRewardWaitLogic final : public NetworkDependentAction
{
    DECLARE_TYPE(ClaimObjectiveRewardWaitLogic, NetworkDependentAction);

private:
    void Init() override;
    void Clear() override;

    void OnObjectiveRewardClaimed(uint32_t objectiveId);

    Handle<ObjectiveModel> _objectiveModel;
    uint32_t _objectiveId = 0;
};

/// Ends once the soldier of the record's value is dragged on the deployment screen.
class DragSoldierLogic final : public EventDependentAction
{
    DECLARE_TYPE(DragSoldierLogic, EventDependentAction);

private:
    void OnInitialize() override;
    void OnClear() override;

    void OnSoldierDragged(uint32_t soldierId);
};

/// Ends once any soldier is dropped on the deployment slot of the record's value.
class DropSoldierLogic final : public EventDependentAction
{
    DECLARE_TYPE(DropSoldierLogic, EventDependentAction);

private:
    void OnInitialize() override;
    void OnClear() override;

    void OnSoldierDropped(uint32_t soldierId, int gridPosition);
};

} // namespace Halberd
