/*
 * Behaviour-tree nodes that decide whether a battle cinematic may play, launch and stop it, and
 * queue cinematic flashes. Each reads its operands from the tree's parameters and hands the work
 * to BattleCinematicService or, for flashes, to BattleCinematicModel. The two availability nodes
 * answer through the node's status: they call Fail() for a no and still return true, since the
 * update itself is over. The stop node names its cinematic to the service by effect type and side,
 * not by agents.
 */
#include "game/battle/nodes/art/CinematicNodes.h"

#include "base/math/Curve.h"
#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/symbols/EnumSymbols.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/device/PrefHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Quillon::WarnOn;
using Vantor::GameAccessor;

/// The soldier configuration on the agent's blackboard, or none.
Ref<SoldierConfig> SoldierOf(const Quillon::Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    // The module and the key are both tested first, so an agent without a blackboard, or without
    // this entry, gives null and Get is not reached.
    if (!blackboard || !blackboard->data->ContainKey<SoldierConfig>(BlackboardHelper::SOLDIER)) {
        return nullptr;
    }
    return blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER);
}

// Only the first ability counts, as its id makes the preference key. An unset key reads as 0, so a
// cinematic that was not recorded is unseen, and so is that of a soldier without abilities.
bool IsAbilityCinematicSeen(const SoldierConfig& soldier)
{
    if (soldier.abilityConfigs.empty()) {
        return false;
    }
    const std::string key = PrefHelper::FormatAbilityCinematic(soldier.abilityConfigs.front()->abilityId);
    return Global<Preferences>().GetInt(key, 0) == 1;
}

/// The agent of the parameter, or every agent of its set. The agent comes first: a set is not looked at then.
Quillon::AgentList CinematicAgents(Quillon::TreePiece& piece, int index)
{
    if (piece.HasParameter<Quillon::Agent>(index)) {
        const Ref<Quillon::Agent> agent = piece.Parameter<Quillon::Agent>(index);
        // A null agent gives an empty list, not a list holding null, so callers need only test
        // empty().
        return agent ? Quillon::AgentList{agent} : Quillon::AgentList();
    }
    if (piece.HasParameter<Quillon::AgentSet>(index)) {
        const Ref<Quillon::AgentSet> set = piece.Parameter<Quillon::AgentSet>(index);
        return set ? set->Agents() : Quillon::AgentList();
    }
    return {};
}

/// An order of any side but the player's is the enemy's.
bool IsLaunchByPvpEnemy(const Quillon::Agent& agent)
{
    return agent.teamName != TeamHelper::BLUE;
}

} // namespace

void IsOrderCinematicAvailableActionNode::Start()
{
    // Fetched again at each start. It may be null, which Complete() takes as a no.
    _battleCinematicService = GetTesselService<BattleCinematicService>();
}

bool IsOrderCinematicAvailableActionNode::Complete()
{
    if (!HasParameter<Quillon::AbstractEnumSymbol>(0)) {
        Fail();
        return true;
    }
    const Ref<Quillon::AbstractEnumSymbol> symbol = Parameter<Quillon::AbstractEnumSymbol>(0);
    // The symbol's type is checked before its value is read, because a value of another enum would
    // mean nothing as an FxType.
    if (!Cast<FxSymbolEnum>(symbol.Get())) {
        LiveLogger::LogError(fmt::format("Wrong Symbol Enum on {0} node. Attended {1} and found {2}",
                                         "IsOrderCinematicAvailableActionNode", "FxSymbolEnum", symbol->TypeName()));
        Fail();
        return true;
    }
    const FxType fxType = Cast<FxSymbolEnum>(symbol.Get())->CurrentEnum();
    const bool isPlayerSide = CurrentAgent().teamName != TeamHelper::RED;
    // The tests run left to right, so the service is asked only when it exists and the agent's
    // side has passed.
    if (!isPlayerSide || !_battleCinematicService || !_battleCinematicService->ShouldPlayOrderCinematic(fxType)) {
        Fail();
    }
    return true;
}

void StartOrderCinematicActionNode::Start()
{
    // Set before the early returns below: Complete() counts down from it even when no cinematic is
    // launched.
    _currentAgentToStepCount.Current() = STEP_COUNT;
    _cinematicAgents = CinematicAgents(*this, 0);
    if (_cinematicAgents.empty()) {
        return;
    }
    const FxType fxType = EnumParameter<FxType>(*this, 1);
    const OrderType orderType = EnumParameter<OrderType>(*this, 2);
    // One check after both reads covers the effect and the order, and nothing is launched with a
    // value that could not be read.
    if (HasFailed()) {
        return;
    }
    if (const Handle<BattleCinematicService> cinematics = GetTesselService<BattleCinematicService>()) {
        // The service keeps its own copy of the agents: this list is refilled at the next start.
        cinematics->LaunchOrderCinematic(_cinematicAgents, fxType, EnumName(orderType),
                                         IsLaunchByPvpEnemy(CurrentAgent()));
    }
}

bool StartOrderCinematicActionNode::Complete()
{
    int& stepsLeft = _currentAgentToStepCount.Current();
    // The old value is compared, then lowered. From 2, the first update compares 2 with 1 and goes
    // on, leaving 1; the second compares 1 with 1 and finishes. The count is kept per agent, so
    // agents that run the same node do not use up each other's steps.
    return stepsLeft-- == 1;
}

bool StopOrderCinematicActionNode::Complete()
{
    // The agents serve only as a condition here: with none, the service is not called, and
    // otherwise it gets just the effect and the side.
    _cinematicAgents = CinematicAgents(*this, 0);
    if (_cinematicAgents.empty()) {
        return true;
    }
    const FxType fxType = EnumParameter<FxType>(*this, 1);
    if (HasFailed()) {
        return true;
    }
    if (const Handle<BattleCinematicService> cinematics = GetTesselService<BattleCinematicService>()) {
        cinematics->StopOrderCinematic(fxType, IsLaunchByPvpEnemy(CurrentAgent()));
    }
    return true;
}

void StartSoldierCinematicActionNode::Start()
{
    // Looked up once and kept across starts until OnDispose() clears it; a lookup that gave null
    // is tried again at the next start.
    if (!_battleCinematicService) {
        _battleCinematicService = GetTesselService<BattleCinematicService>();
    }
}

bool StartSoldierCinematicActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    // Must come before the agent is dereferenced below.
    if (HasFailed()) {
        return true;
    }
    const Ref<SoldierConfig> soldier = SoldierOf(*agent);
    const Ref<Quillon::AnimationModule> animation = GetModuleFromAgent<Quillon::AnimationModule>(agent.Get());
    // A missing soldier or service ends the node without failing it, so the tree goes on without
    // the cinematic. A missing animation module is accepted, and the launch then gets a null
    // animator.
    if (!soldier || !_battleCinematicService) {
        return true;
    }
    const std::string animationName = HasParameter<std::string>(1) ? std::string(Parameter<std::string>(1)) : "";
    const float animationLength = HasParameter<float>(2) ? Parameter<float>(2) : 0.0f;
    // The last three parameters are optional. Left out, they become an empty name, a length of 0
    // and an effect type of -1.
    const FxType fxType = NodeParameters::Enum<FxType>(*this, 3).value_or(static_cast<FxType>(-1));
    _battleCinematicService->LaunchSoldierAbilityCinematic(
        soldier->id, fxType, animation ? animation->GetAnimator(0) : nullptr, animationName, animationLength);
    return true;
}

bool IsSoldierAbilityCinematicAvailableActionNode::Complete()
{
    const Ref<Quillon::Agent> agent = Parameter<Quillon::Agent>(0);
    if (HasFailed() || !Global<SharedSymbols>().IS_TUTORIAL_ENABLED) {
        Fail();
        return true;
    }
    const Ref<SoldierConfig> soldier = SoldierOf(*agent);
    const Handle<ConstantsConfigModel> constants = GameAccessor::GetModel<ConstantsConfigModel>();
    const Handle<TeamDeploymentModel> deployment = GameAccessor::GetModel<TeamDeploymentModel>();
    const Ref<BattleContext> battle = deployment ? deployment->CurrentBattleContext() : nullptr;
    // Any missing piece means the cinematic is not available. The null test on the soldier must
    // stay ahead of IsAbilityCinematicSeen(), which takes it by reference.
    if (!soldier || !constants || !battle || IsAbilityCinematicSeen(*soldier)) {
        Fail();
        return true;
    }
    // Find gives a pointer, null for a soldier without an entry. With an entry of 12, for example,
    // the node succeeds in mission 12 and fails in mission 13.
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
    if (!_battleCinematicModel) {
        _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    }
    // The fields follow the struct's order, as designated initialisers must, and not the order of
    // the parameters: the delay comes first here but is parameter 3.
    CinematicFlashConfig flash{
        .flashDelayDuration = Parameter<float>(3),
        .flashStayDuration = Parameter<float>(0),
        .flashOutDuration = Parameter<float>(1),
        .flashOutCurve = Parameter<Curve>(2),
    };
    // Without a model the flash is dropped and the node still completes.
    if (_battleCinematicModel) {
        _battleCinematicModel->AddCinematicFlashConfig(std::move(flash));
    }
    return true;
}

} // namespace Halberd
