/*
 * Triggers that follow the player's stock, soldiers, deployment and missions through signals of
 * the game's models. They share one pattern: take the models, bind a handler, then run the same
 * check by hand so that a condition met earlier counts too. The handlers mostly treat a signal as
 * a prompt and read the current value from the model again. Where a lookup finds no entry, the
 * check returns without calling Evaluate and the trigger keeps its state. The soldier triggers and
 * the chosen-mission triggers leave the flow to a base class and supply only the test or the
 * source of the id.
 */
#include "game/tutorial/triggers/ProgressionTriggerLogics.h"

#include "base/text/Numbers.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/tutorial/triggers/PrerequisiteTriggerLogics.h"

#include <bit>

namespace Halberd {

namespace {

// Gives 0 for a reference that the campaign config doesn't know.
uint32_t MissionIdOf(const std::string& reference)
{
    return GameAccessor::GetModel<CampaignsConfigModel>()->missionIdsByReference.GetOr(reference, 0);
}

/// The medals that an objective mask holds, ALL not counted.
int CountMedals(int objectives)
{
    // Masking with these flags first keeps other bits of the objectives out of the count. The
    // count equals the number of medals only as long as each flag is a single bit of its own.
    constexpr int MEDALS =
        MissionObjective::MISSION_COMPLETE | MissionObjective::SOLDIERS_ALIVE | MissionObjective::FINSIHED_IN_TIME;
    // std::popcount accepts only unsigned types, hence the cast. A mask with just MISSION_COMPLETE
    // and SOLDIERS_ALIVE set counts as 2.
    return std::popcount(static_cast<unsigned>(objectives & MEDALS));
}

} // namespace

void PlayerEcoStateLogic::Init()
{
    _itemId = GameAccessor::GetModel<ItemsConfigModel>()->itemIdsByReference.GetOr(Config().item, 0);
    _amount = Numbers::TryParse<int>(Config().value).value_or(0);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void PlayerEcoStateLogic::StartListening()
{
    _playerProgressionModel->itemStock.itemQuantitiesChanged.Bind({this, &Self::OnItemQuantityChanged});
    // The handler ignores the change, so 0 merely fills the parameter; the quantity comes from the
    // stock.
    OnItemQuantityChanged(_itemId, 0);
}

void PlayerEcoStateLogic::StopListening()
{
    _playerProgressionModel->itemStock.itemQuantitiesChanged.UnbindAll(this);
}

void PlayerEcoStateLogic::OnItemQuantityChanged(uint32_t itemId, int)
{
    const int* quantity = _playerProgressionModel->itemStock.itemIdToQuantity.Find(itemId);
    // Changes to other items are passed over, and so is an item without a stock entry: that isn't
    // treated as a quantity of 0, so "SmallerOrEqual 0" doesn't hold for it.
    if (itemId != _itemId || !quantity) {
        return;
    }
    // With GreaterOrEqual and an amount of 100, a stock of 120 holds, and spending down to 90
    // evaluates to false.
    Evaluate(HoldsCondition(Config().condition, *quantity, _amount));
}

void SoldierTriggerLogicBase::Init()
{
    _value = Numbers::TryParse<int>(Config().value).value_or(0);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void SoldierTriggerLogicBase::StartListening()
{
    _playerProgressionModel->soldierTrained.Bind({this, &SoldierTriggerLogicBase::OnSoldierTrained});
    // Passes the trigger's own soldier id, so the filter in the handler lets this first check
    // through.
    OnSoldierTrained(SoldierId());
}

void SoldierTriggerLogicBase::StopListening()
{
    _playerProgressionModel->soldierTrained.UnbindAll(this);
}

uint32_t SoldierTriggerLogicBase::SoldierId() const
{
    // The default reads `item` as a decimal id, with 0 for text that doesn't parse. A subclass
    // whose records identify the soldier differently overrides this, as SoldierLevelLogic does
    // with the item's CRC.
    return Numbers::TryParse<uint32_t>(Config().item).value_or(0);
}

void SoldierTriggerLogicBase::OnSoldierTrained(uint32_t soldierId)
{
    if (soldierId != SoldierId()) {
        return;
    }
    const Ref<SoldierProgression> soldier =
        _playerProgressionModel->soldierIdToSoldierProgression.GetOr(soldierId, nullptr);
    // A soldier without a progression entry can't be tested, so the trigger keeps its state.
    if (soldier) {
        Evaluate(Holds(*soldier));
    }
}

bool SoldierLevelLogic::Holds(const SoldierProgression& soldier) const
{
    // Equality, unlike the rank and gear tests: with a value of 5, level 5 holds but level 6
    // doesn't.
    return soldier.soldierLevel == _value;
}

bool SoldierRankLogic::Holds(const SoldierProgression& soldier) const
{
    // A higher rank still holds: with a value of 3, ranks 3 and 4 both pass.
    return soldier.rank >= _value;
}

bool SoldierGearGradeLogic::Holds(const SoldierProgression& soldier) const
{
    return soldier.gearLevel >= _value;
}

void SoldierSelectedLogic::StartListening()
{
    // Taken here because this class has no Init of its own; StopListening relies on it.
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerSessionModel->selectedSoldierConfigChanged.Bind({this, &Self::OnSelectedSoldierChanged});
    OnSelectedSoldierChanged();
}

void SoldierSelectedLogic::StopListening()
{
    _playerSessionModel->selectedSoldierConfigChanged.UnbindAll(this);
}

void SoldierSelectedLogic::OnSelectedSoldierChanged()
{
    const Ref<SoldierConfig>& selected = _playerSessionModel->SelectedSoldierConfig();
    // With no soldier selected the result is false, so clearing the selection also counts as a
    // change.
    Evaluate(selected && selected->referenceId == Config().item);
}

void DragDropLogic::Init()
{
    _position = Numbers::TryParse<int>(Config().value).value_or(0);
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
}

void DragDropLogic::StartListening()
{
    _tacticalDeployModel->soldierDropped.Bind({this, &Self::OnSoldierDropped});
    // Checks the configured soldier and slot as if the drop had just happened, so a soldier who
    // already stands there counts.
    OnSoldierDropped(Config().itemCrc, _position);
}

void DragDropLogic::StopListening()
{
    _tacticalDeployModel->soldierDropped.UnbindAll(this);
}

void DragDropLogic::OnSoldierDropped(uint32_t soldierId, int position)
{
    const uint32_t* placed = _tacticalDeployModel->selectedSoldiersGridPositions.Find(position);
    if (soldierId != Config().itemCrc || !placed) {
        return;
    }
    Evaluate(*placed == soldierId);
}

// Subclasses call this from their Init. It has to come before StartListening, because
// ChosenMissionChanged and ChosenMissionId read the session model taken here.
void SelectedMissionTriggerBase::InitSelection(uint32_t missionId)
{
    _missionId = missionId;
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _teamDeploymentModel = GameAccessor::GetModel<TeamDeploymentModel>();
}

void SelectedMissionTriggerBase::StartListening()
{
    ChosenMissionChanged().Bind({this, &Self::OnMissionChanged});
    // The mode is part of the condition, so a mode change has to trigger a new check even when the
    // chosen mission stays the same.
    _teamDeploymentModel->currentModeChanged.Bind({this, &Self::OnModeChanged});
    // Tests whether a mission is chosen at all, not whether its id is nonzero. With none chosen,
    // the first evaluation waits for a signal.
    if (ChosenMissionId()) {
        EvaluateMission();
    }
}

void SelectedMissionTriggerBase::StopListening()
{
    ChosenMissionChanged().UnbindAll(this);
    _teamDeploymentModel->currentModeChanged.UnbindAll(this);
}

void SelectedMissionTriggerBase::OnMissionChanged(uint32_t)
{
    EvaluateMission();
}

void SelectedMissionTriggerBase::OnModeChanged(GameMode, GameMode)
{
    EvaluateMission();
}

void SelectedMissionTriggerBase::EvaluateMission()
{
    const bool isInMode = _teamDeploymentModel->CurrentGameMode() == Mode();
    // An empty optional equals no id, not even 0. A trigger whose mission is unknown and has id 0
    // therefore doesn't hold merely because nothing is chosen.
    Evaluate(isInMode && ChosenMissionId() == _missionId);
}

void MissionSelectedLogic::Init()
{
    const uint32_t missionId = MissionIdOf(Config().item);
    if (missionId == 0 && Global<Application>().isDevelopmentBuild) {
        LiveLogger::LogError("Tutorial trigger tried to listen for unknown mission id: " + Config().item);
    }
    // Runs for an unknown mission as well, since StartListening needs the models either way.
    InitSelection(missionId);
}

Signal<uint32_t>& MissionSelectedLogic::ChosenMissionChanged() const
{
    return _playerSessionModel->currentPveMissionChanged;
}

std::optional<uint32_t> MissionSelectedLogic::ChosenMissionId() const
{
    const Ref<MissionConfig>& mission = _playerSessionModel->CurrentPveMissionConfig();
    return mission ? std::optional(mission->missionId) : std::nullopt;
}

void EventMissionSelectedLogic::Init()
{
    // Event missions are given by number in the record, not by a reference looked up in the
    // campaign config.
    InitSelection(Numbers::TryParse<uint32_t>(Config().item).value_or(0));
}

Signal<uint32_t>& EventMissionSelectedLogic::ChosenMissionChanged() const
{
    return _playerSessionModel->currentEventMissionChanged;
}

std::optional<uint32_t> EventMissionSelectedLogic::ChosenMissionId() const
{
    const Ref<EventMissionConfig>& mission = _playerSessionModel->CurrentEventMissionConfig();
    return mission ? std::optional(mission->missionId) : std::nullopt;
}

void MissionUnlockedLogic::Describe(TypeBuilder<MissionUnlockedLogic>& type)
{
    type.Mark(TutorialRuntimePrerequisiteTrigger());
}

void MissionUnlockedLogic::Init()
{
    _missionId = MissionIdOf(Config().item);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void MissionUnlockedLogic::StartListening()
{
    _playerProgressionModel->missionObjectivesChanged.Bind({this, &Self::OnObjectivesChanged});
    EvaluateMission();
}

void MissionUnlockedLogic::StopListening()
{
    _playerProgressionModel->missionObjectivesChanged.UnbindAll(this);
}

void MissionUnlockedLogic::OnObjectivesChanged(uint32_t, int)
{
    // The signal's arguments are ignored: a change to one mission's objectives may alter another's
    // unlock state, so the watched mission is looked up each time.
    EvaluateMission();
}

void MissionUnlockedLogic::EvaluateMission()
{
    const bool* unlocked = _playerProgressionModel->missionIdToUnlockState.Find(_missionId);
    if (unlocked) {
        // Compares both ways: a locked mission (false) holds for "false", and for text that
        // doesn't parse, which also reads as false.
        Evaluate(*unlocked == Numbers::TryParse<bool>(Config().value).value_or(false));
    }
}

void MissionMedalsEarnedLogic::Describe(TypeBuilder<MissionMedalsEarnedLogic>& type)
{
    type.Mark(TutorialRuntimePrerequisiteTrigger());
}

void MissionMedalsEarnedLogic::Init()
{
    _missionId = MissionIdOf(Config().item);
    _medals = Numbers::TryParse<int>(Config().value).value_or(0);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void MissionMedalsEarnedLogic::StartListening()
{
    _playerProgressionModel->missionObjectivesChanged.Bind({this, &Self::OnObjectivesChanged});
    EvaluateMission();
}

void MissionMedalsEarnedLogic::StopListening()
{
    _playerProgressionModel->missionObjectivesChanged.UnbindAll(this);
}

void MissionMedalsEarnedLogic::OnObjectivesChanged(uint32_t, int)
{
    EvaluateMission();
}

void MissionMedalsEarnedLogic::EvaluateMission()
{
    const int* objectives = _playerProgressionModel->missionIdToObjectives.Find(_missionId);
    if (objectives) {
        // Equality, so with a value of 2 the trigger holds at two medals and evaluates to false at
        // three.
        Evaluate(CountMedals(*objectives) == _medals);
    }
}

} // namespace Halberd
