/*
 * Answers whether the thing a tutorial chain teaches is already done. Construct makes the
 * condition object for a config record, gives it the record and the context and runs Init;
 * CheckCondition can then be asked repeatedly. The checks read the models anew on each call and
 * store no result, so an answer can change between calls. Two conditions parse a number from the
 * record's text in Init and keep 0 when there is none.
 */
#include "game/tutorial/conditions/TutorialCondition.h"

#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"
#include "framework/tessel/IContextAccessor.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/tutorial/TutorialLogicRegistry.h"
#include "game/tutorial/TutorialStates.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Gives null when the player has no progression entry for the soldier, so callers test the result
// before reading it.
Ref<SoldierProgression> FindSoldier(uint32_t soldierId)
{
    const auto& soldiers =
        Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()->soldierIdToSoldierProgression;
    return soldiers.GetOr(soldierId, nullptr);
}

} // namespace

Ref<TutorialCondition> TutorialCondition::Construct(const TutorialConditionConfig& record,
                                                    Tessel::IContextAccessor* context)
{
    // The enum value's name is the key for the registry, so a value renamed without its class ends
    // up with the mock.
    const std::string typeName = EnumName(record.type);
    Ref<TutorialCondition> condition = TutorialLogicRegistry::Create<TutorialCondition>(typeName);
    if (!condition) {
        LiveLogger::LogWarning("Mockup logic loaded for: " + typeName);
        // Keeps the result usable like any other condition, so an unknown type does not stop the
        // loading.
        condition = New<TutorialConditionMock>();
    }
    condition->_config = record;
    condition->_contextAccessor = context;
    // Has to follow the assignment of the record, because the overrides parse its text.
    condition->Init();
    return condition;
}

bool CheckSoldierUnlockedLogic::CheckCondition()
{
    const Ref<SoldierProgression> soldier = FindSoldier(Config().value);
    return soldier && soldier->unlocked;
}

bool CheckSoldierTrainedLogic::CheckCondition()
{
    const Ref<SoldierProgression> soldier = FindSoldier(Config().value);
    const int playerLevel = Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()->playerLevel;
    // The bar moves with the player: at player level 10 a soldier of level 10 passes and one of
    // level 9 does not, and the next player level makes the first fail too.
    return soldier && soldier->unlocked && soldier->soldierLevel >= playerLevel;
}

bool CheckGearEquippedLogic::CheckCondition()
{
    const Ref<SoldierProgression> soldier = FindSoldier(Config().value);
    return soldier && soldier->HasAlreadyCraftedGear();
}

bool CheckSaleBoughtLogic::CheckCondition()
{
    // The model keeps a single reference, so the condition stops holding once another offer takes
    // its place.
    return Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()->lastPurchaseOfferReference ==
           Config().value;
}

void CheckObjectiveRewardClaimedLogic::Init()
{
    const std::optional<uint32_t> objectiveId = Numbers::TryParse<uint32_t>(Config().valueString);
    if (!objectiveId) {
        LiveLogger::LogWarning("Enable to parse objective Id " + Config().valueString);
    }
    _objectiveId = objectiveId.value_or(0);
}

bool CheckObjectiveRewardClaimedLogic::CheckCondition()
{
    // 0 stands for text that Init could not parse, and the text "0" ends up here as well.
    if (_objectiveId == 0) {
        LiveLogger::LogWarning(fmt::format("Cannot handle objective Id {}", _objectiveId));
        return false;
    }
    const auto& objectives = Tessel::AbstractContextAccessor::GetModel<ObjectiveModel>()->idToObjectiveResponse;
    const ObjectiveResponse* objective = objectives.Find(_objectiveId);
    // An objective the model does not know counts as not collected.
    return objective && objective->isCollected;
}

bool CheckSoldierDroppedLogic::CheckCondition()
{
    const auto& positions =
        Tessel::AbstractContextAccessor::GetModel<TacticalDeployModel>()->selectedSoldiersGridPositions;
    // The keys are slots, and StartBattleLogic stores no entry for an empty one, so the presence
    // of the key is enough.
    return positions.Contains(static_cast<int>(Config().value));
}

bool CheckStateReachedLogic::CheckCondition()
{
    const TypeInfo* stateType = FindApplicationStateType(Config().valueString);
    const TypeInfo* current = GameAccessor::StateMachine().CurrentStateType();
    // A name that matches no state gives null, which must not count as equal to a null current
    // type. Types are compared by identity, so a state derived from the named one does not match.
    return stateType && current == stateType;
}

void CheckPlayerLevelReachedLogic::Init()
{
    const std::optional<uint32_t> level = Numbers::TryParse<uint32_t>(Config().valueString);
    if (!level) {
        LiveLogger::LogWarning("Enable to parse player level " + Config().valueString);
    }
    _playerLevel = level.value_or(0);
}

bool CheckPlayerLevelReachedLogic::CheckCondition()
{
    // Without this check unreadable text would mean level 0, which a player of level 0 or more has
    // reached, and the condition would hold.
    if (_playerLevel == 0) {
        LiveLogger::LogWarning(fmt::format("Cannot handle player level {}", _playerLevel));
        return false;
    }
    const int playerLevel = Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()->playerLevel;
    // The cast keeps the comparison signed. With the text "5", level 5 passes and level 4 does
    // not.
    return playerLevel >= static_cast<int>(_playerLevel);
}

} // namespace Halberd
