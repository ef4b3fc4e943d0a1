/*
 * Holds a tutorial chain until the player or the server has done something. The soldier actions
 * just name the signal to wait for and leave the rest to their base. The others bind a handler in
 * Init or OnInitialize, call ReportSuccess when the news fits their record, and unbind in Clear or
 * OnClear, which must reach the same signal of the same model.
 */
#include "game/tutorial/actions/WaitActionLogics.h"

#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/events/SoldierEvents.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// The model is looked up through the object passed in, so the actions hand over themselves.
PlayerProgressionModel& Progression(const Object* accessor)
{
    return *GetTesselModel<PlayerProgressionModel>(accessor);
}

} // namespace

// Shares soldierTrained with TrainSoldierLogic, so a change to when that signal fires affects both
// kinds of step.
Signal<uint32_t>& LevelUpSoldierLogic::ActionCompleteSignal()
{
    return Progression(this).soldierTrained;
}

Signal<uint32_t>& TrainSoldierLogic::ActionCompleteSignal()
{
    return Progression(this).soldierTrained;
}

Signal<uint32_t>& SoldierGearEquippedLogic::ActionCompleteSignal()
{
    return Progression(this).soldierGearEquipped;
}

void UpdateTrainingInfoLogic::Init()
{
    // This model comes from GameAccessor, not through the action as the progression model does;
    // Clear has to fetch it the same way.
    GameAccessor::GetModel<SoldierTrainingModel>()->onTrainingInfoUpdated.Bind({this, &Self::OnTrainingInfoUpdated});
}

void UpdateTrainingInfoLogic::Clear()
{
    GameAccessor::GetModel<SoldierTrainingModel>()->onTrainingInfoUpdated.UnbindAll(this);
}

void UpdateTrainingInfoLogic::OnTrainingInfoUpdated(uint32_t soldierId)
{
    // Updates for other soldiers are passed over and the step goes on waiting.
    if (soldierId == Config().value) {
        ReportSuccess();
    }
}

void ActivateSoldierLogic::Init()
{
    PlayerProgressionModel& progression = Progression(this);
    // Bound before the request is sent, so that even an immediate answer is heard.
    progression.soldierUnlocked.Bind({this, &Self::OnSoldierUnlocked});
    const Ref<SoldierProgression> soldier = progression.soldierIdToSoldierProgression.GetOr(Config().value, nullptr);
    if (!soldier || soldier->unlocked) {
        return;
    }
    // Raised before the dispatch so that it already holds while the request is handled.
    // OnSoldierUnlocked lowers it.
    GetTesselModel<PlayerSessionModel>(this)->isUnlockSoldierForcedByTutorial = true;
    DispatchTessel(this, New<SoldierNetworkEvent>(SoldierNetworkEvent::UNLOCK_SOLDIER, Config().value));
}

void ActivateSoldierLogic::Clear()
{
    Progression(this).soldierUnlocked.UnbindAll(this);
}

void ActivateSoldierLogic::OnSoldierUnlocked(uint32_t soldierId)
{
    // The unlock of another soldier must neither lower the flag nor end the step.
    if (soldierId != Config().value) {
        return;
    }
    // Lowered before success is reported, so that whatever the chain starts next no longer sees a
    // forced unlock.
    GetTesselModel<PlayerSessionModel>(this)->isUnlockSoldierForcedByTutorial = false;
    ReportSuccess();
}

void TrainableInfoUpdatedLogic::Init()
{
    // ReportSuccess is bound directly, so the first update ends the step with no check against the
    // record.
    GameAccessor::GetModel<SoldierTrainingModel>()->onSoldiertrainableInfoUpdated.Bind({this, &Self::ReportSuccess});
}

void TrainableInfoUpdatedLogic::Clear()
{
    GameAccessor::GetModel<SoldierTrainingModel>()->onSoldiertrainableInfoUpdated.UnbindAll(this);
}

void BuySaleLogic::Init()
{
    GetTesselModel<StoreModel>(this)->offerPurchased.Bind({this, &Self::OnOfferPurchased});
}

void BuySaleLogic::Clear()
{
    GetTesselModel<StoreModel>(this)->offerPurchased.UnbindAll(this);
}

void BuySaleLogic::OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>&)
{
    // Text that is no number gives an empty optional, which equals no reference, so no purchase
    // ends the step. With the text "42", a purchase with reference 42 does.
    if (Numbers::TryParse<uint32_t>(Config().valueString) == offer.reference) {
        ReportSuccess();
    }
}

void ClaimObjectiveRewardWaitLogic::Init()
{
    const std::optional<uint32_t> objectiveId = Numbers::TryParse<uint32_t>(Config().valueString);
    if (!objectiveId) {
        LiveLogger::LogWarning("Enable to parse objective Id " + Config().valueString);
    }
    _objectiveId = objectiveId.value_or(0);
    _objectiveModel = GetTesselModel<ObjectiveModel>(this);
    // Keeps a single binding if Init runs again.
    _objectiveModel->objectiveRewardClaimed.UnbindAll(this);
    _objectiveModel->objectiveRewardClaimed.Bind({this, &Self::OnObjectiveRewardClaimed});
    // Covers a reward collected before the step began, whose signal this binding has missed.
    // Passing the step's own id gets it past the id check.
    OnObjectiveRewardClaimed(_objectiveId);
}

void ClaimObjectiveRewardWaitLogic::Clear()
{
    _objectiveModel->objectiveRewardClaimed.UnbindAll(this);
}

void ClaimObjectiveRewardWaitLogic::OnObjectiveRewardClaimed(uint32_t objectiveId)
{
    if (objectiveId != _objectiveId) {
        LiveLogger::LogWarning(fmt::format("Cannot handle objective Id {}", _objectiveId));
        return;
    }
    const ObjectiveResponse* objective = _objectiveModel->idToObjectiveResponse.Find(_objectiveId);
    // The model has to confirm the collection, which is why the call from Init does not end the
    // step while the reward is still open.
    if (objective && objective->isCollected) {
        ReportSuccess();
    }
}

void DragSoldierLogic::OnInitialize()
{
    auto& dragged = GetTesselModel<TacticalDeployModel>(this)->soldierDragged;
    // Without this a second OnInitialize would add a second binding, and one drag would be handled
    // twice.
    dragged.UnbindAll(this);
    dragged.Bind({this, &Self::OnSoldierDragged});
}

void DragSoldierLogic::OnClear()
{
    GetTesselModel<TacticalDeployModel>(this)->soldierDragged.UnbindAll(this);
}

void DragSoldierLogic::OnSoldierDragged(uint32_t soldierId)
{
    if (soldierId == Config().value) {
        ReportSuccess();
    }
}

void DropSoldierLogic::OnInitialize()
{
    auto& dropped = GetTesselModel<TacticalDeployModel>(this)->soldierDropped;
    dropped.UnbindAll(this);
    dropped.Bind({this, &Self::OnSoldierDropped});
}

void DropSoldierLogic::OnClear()
{
    GetTesselModel<TacticalDeployModel>(this)->soldierDropped.UnbindAll(this);
}

void DropSoldierLogic::OnSoldierDropped(uint32_t, int gridPosition)
{
    // The record's value is a slot here, not a soldier id as in DragSoldierLogic: with 4, a drop
    // on slot 4 ends the step whoever is dropped.
    if (gridPosition == static_cast<int>(Config().value)) {
        ReportSuccess();
    }
}

} // namespace Halberd
