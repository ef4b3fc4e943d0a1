/*
 * Prepares the two power figures, the warning sign and the enemy's colour for the power
 * comparison. The mission variant fixes the enemy's power at construction, the player variant
 * reads it from the context on each call, and both take the team's power fresh from the context.
 */
#include "game/battle/deployment/modules/TeamPowerModules.h"

#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

namespace {

constexpr const char* UNKNOWN_ENEMY_POWER = "???";

} // namespace

// GetEnemyPower reads battleId, so battleId must stay declared before enemyPower: members are
// initialized in declaration order.
PVETeamPowerModule::PVETeamPowerModule(int battleId) : battleId(battleId), enemyPower(GetEnemyPower()) {}

int PVETeamPowerModule::GetEnemyPower() const
{
    const Ref<BattleConfig>* battle = GetModel<BattlesConfigModel>()->battlesById.Find(battleId);
    return battle ? (*battle)->power : -1;
}

TeamPowersData PVETeamPowerModule::PrepareTeamPowersData(const TeamDeploymentStateContext& stateContext) const
{
    using StringFormatHelper::LargeNumberFormat;
    const int teamPower = stateContext.soldierTeamData.Power();
    // Equal power does not warn: 900 against 1000 does, 1000 against 1000 does not. An unknown
    // battle counts as -1, so a team of power 0 or more raises no warning.
    const bool isWeaker = teamPower < enemyPower;
    return {
        .teamPowerText = LargeNumberFormat(teamPower, false, StringFormatHelper::LARGE_NUMBER_FORMAT_SHORT_LENGTH),
        .enemyPowerText = LargeNumberFormat(enemyPower, false, StringFormatHelper::LARGE_NUMBER_FORMAT_SHORT_LENGTH),
        .isWarningSign = isWeaker,
        .enemyPowerColor = isWeaker ? CustomColorHelper::ALERT_RED : CustomColorHelper::PUR_WHITE,
    };
}

TeamPowersData PVPTeamPowerModule::PrepareTeamPowersData(const TeamDeploymentStateContext& stateContext) const
{
    const std::optional<OpponentsData>& opponents = stateContext.opponentsData;
    std::string enemyPowerText = UNKNOWN_ENEMY_POWER;
    // Until opponents are present the placeholder stays. Once they are, currentOpponentIndex must
    // point into their list.
    if (opponents) {
        enemyPowerText = std::to_string(opponents->opponents.at(stateContext.currentOpponentIndex).teamPower);
    }
    return {
        .teamPowerText = StringFormatHelper::LargeNumberFormat(stateContext.soldierTeamData.Power(), false,
                                                               StringFormatHelper::LARGE_NUMBER_FORMAT_LONG_LENGTH),
        .enemyPowerText = std::move(enemyPowerText),
        .isWarningSign = false,
        .enemyPowerColor = CustomColorHelper::ALERT_RED,
    };
}

} // namespace Halberd
