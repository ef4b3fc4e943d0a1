#include "game/tutorial/conditions/TutorialCondition.h"

#include "base/text/Numbers.h"
#include "framework/logging/LiveLogger.h"
#include "framework/tessel/IContextAccessor.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/tutorial/TutorialLogicRegistry.h"

#include <fmt/format.h>

namespace Halberd {

Ref<TutorialCondition> TutorialCondition::Construct(const TutorialConditionConfig& record,
                                                    Tessel::IContextAccessor* context)
{
    const std::string typeName = EnumName(record.type);
    Ref<TutorialCondition> condition = TutorialLogicRegistry::Create<TutorialCondition>(typeName);
    if (!condition) {
        LiveLogger::LogWarning("Mockup logic loaded for: " + typeName);
        condition = New<TutorialConditionMock>();
    }
    condition->_config = record;
    condition->_contextAccessor = context;
    condition->Init();
    return condition;
}

bool CheckSoldierUnlockedLogic::CheckCondition()
{
    const auto& soldiers = Tessel::IContextAccessor::GetModel<PlayerProgressionModel>()->soldierIdToSoldierProgression;
    const Ref<SoldierProgression> soldier = soldiers.GetOr(Config().value, nullptr);
    return soldier && soldier->unlocked;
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
    if (_playerLevel == 0) {
        LiveLogger::LogWarning(fmt::format("Cannot handle player level {}", _playerLevel));
        return false;
    }
    const int playerLevel = Tessel::IContextAccessor::GetModel<PlayerProgressionModel>()->playerLevel;
    return playerLevel >= static_cast<int>(_playerLevel);
}

} // namespace Halberd
