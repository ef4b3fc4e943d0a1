/*
 * Decides whether a soldier's ability cinematic is due, and queues flashes for battle cinematics.
 * The first node combines the soldier's blackboard, the device's preferences, the constants and
 * the current battle; the second turns its parameters into a flash for the cinematic model. Both
 * return true on every path, so a negative answer shows only through the failed state.
 */
#include "game/battle/nodes/CinematicNodes.h"

#include "base/math/Curve.h"
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "framework/core/GameAccessor.h"
#include "framework/logging/SharedSymbols.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;
using Vantor::GameAccessor;

/// The soldier configuration on the agent's blackboard, or none.
Ref<SoldierConfig> SoldierOf(const Quillon::Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    if (!blackboard || !blackboard->data->ContainKey<SoldierConfig>(BlackboardHelper::SOLDIER)) {
        return nullptr;
    }
    return blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER);
}

bool IsAbilityCinematicSeen(const SoldierConfig& soldier)
{
    // The first ability stands for the soldier, and front() needs a list that is not empty.
    if (soldier.abilityConfigs.empty()) {
        return false;
    }
    const std::string key = PrefHelper::FormatAbilityCinematic(soldier.abilityConfigs.front()->abilityId);
    // A key that was never stored reads as 0 and so counts as unseen; only the exact value 1 means
    // seen.
    return Global<Preferences>().GetInt(key, 0) == 1;
}

} // namespace

bool IsSoldierAbilityCinematicAvailableActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    // This test comes before the agent is dereferenced below.
    if (HasFailed() || !Global<SharedSymbols>().IS_TUTORIAL_ENABLED) {
        Fail();
        return true;
    }
    const Ref<SoldierConfig> soldier = SoldierOf(*agent);
    const Handle<ConstantsConfigModel> constants = GameAccessor::GetModel<ConstantsConfigModel>();
    const Handle<TeamDeploymentModel> deployment = GameAccessor::GetModel<TeamDeploymentModel>();
    const Ref<BattleContext> battle = deployment ? deployment->CurrentBattleContext() : nullptr;
    if (!soldier || !constants || !battle || IsAbilityCinematicSeen(*soldier)) {
        Fail();
        return true;
    }
    // A soldier without an entry in the constants has no cinematic in any mission, and fails like
    // a wrong mission.
    const uint32_t* missionId = constants->abilityCinematicMissionIdsBySoldierId.Find(soldier->id);
    if (!missionId || *missionId != battle->missionId) {
        Fail();
    }
    return true;
}

bool FlashCinematicActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return true;
    }
    // The lookup is repeated at each run until a model is found; the handle is then kept until
    // OnDispose.
    if (!_battleCinematicModel) {
        _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    }
    // The parameter order differs from the field order: the delay, first here, is parameter 3.
    CinematicFlashConfig flash{
        .flashDelayDuration = Parameter<float>(3),
        .flashStayDuration = Parameter<float>(0),
        .flashOutDuration = Parameter<float>(1),
        .flashOutCurve = Parameter<Curve>(2),
    };
    if (_battleCinematicModel) {
        _battleCinematicModel->AddCinematicFlashConfig(std::move(flash));
    }
    return true;
}

} // namespace Halberd
