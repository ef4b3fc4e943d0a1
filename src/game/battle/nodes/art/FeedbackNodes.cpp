/*
 * Shows on-screen feedback and plays one-off sounds for agents running a behaviour tree. Each node
 * does its work in a single Complete call that returns true on every path, so none of them makes
 * the tree wait, and an error shows only in the failure state or a log. The feedback nodes find a
 * FeedbackModule on the receiving agent and do nothing when there is none. The team bonus node
 * also needs Start to run first, because its referee lookup uses the environment captured there.
 */
#include "game/battle/nodes/art/FeedbackNodes.h"

#include "ai/runtime/agents/AgentExtension.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/sound/SoundCommands.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

} // namespace

bool ShowFeedbackActionNode::Complete()
{
    if (!RequireValidAgent()) {
        return true;
    }
    const FeedbackEnum type = EnumParameter<FeedbackEnum>(*this, 0);
    const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(&CurrentAgent());
    if (HasFailed() || !feedback) {
        return true;
    }
    // Parameter 1 is read only for a tactic, so other types need not supply it. The tree counts
    // tactics from 1 and the module is given an index from 0: parameter 3 is sent as 2.
    if (type != FeedbackEnum::SHOW_ORDER_TACTIC) {
        feedback->ShowFeedback(type, NO_INDEX);
        return true;
    }
    // The enemy's tactics are not shown.
    if (CurrentAgent().teamName != TeamHelper::RED) {
        feedback->ShowFeedback(FeedbackEnum::SHOW_ORDER_TACTIC, Parameter<int>(1) - 1);
    }
    return true;
}

void ShowTeamBonusFeedbackActionNode::Start()
{
    environment = Quillon::EnvironmentManager::Instance().GetEnvironment(0).Get();
}

bool ShowTeamBonusFeedbackActionNode::Complete()
{
    if (!RequireValidAgent()) {
        return true;
    }
    Quillon::Agent& current = CurrentAgent();
    const Ref<Quillon::Agent> receiver =
        current.jobName != JobHelper::SOLDIER ? Ref(&current) : GetTeamsBonusReferee(current.teamName);
    // A missing id becomes an empty string, so missing and empty ids share the failure below. A
    // missing referee, by contrast, only skips the display.
    const std::string bonusId = HasParameter<std::string>(0) ? std::string(Parameter<std::string>(0)) : "";
    if (bonusId.empty()) {
        Console::Warning("Team bonus ID is null or empty, feedback trigger failed.");
        Fail();
        return true;
    }
    const FeedbackEnum type = EnumParameter<FeedbackEnum>(*this, 1);
    // Without a referee the team has no bonus board to show it on.
    const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(receiver.Get());
    if (!HasFailed() && feedback) {
        feedback->ShowFeedback(bonusId, type);
    }
    return true;
}

Ref<Quillon::Agent> ShowTeamBonusFeedbackActionNode::GetTeamsBonusReferee(const std::string& teamColor) const
{
    if (!environment) {
        return nullptr;
    }
    // Any team name other than BLUE gets the enemy tag, not just RED.
    const char* tag =
        teamColor == TeamHelper::BLUE ? PLAYER_TEAM_BONUS_SUPERVISOR_TAG : ENEMY_TEAM_BONUS_SUPERVISOR_TAG;
    return environment->GetAgentByTag(tag);
}

bool ShowTextFeedbackActionNode::Complete()
{
    const Quillon::AgentList agents = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0)) {
        return true;
    }
    const FeedbackEnum type = NodeParameters::Enum<FeedbackEnum>(*this, 2).value_or(FeedbackEnum::STANDARD_TEXT);
    const std::string text = Localization::Get(Parameter<std::string>(1), false);
    for (const Ref<Quillon::Agent>& agent : agents) {
        ShowFeedbackToAgent(*agent, text, type);
    }
    return true;
}

void ShowTextFeedbackActionNode::ShowFeedbackToAgent(Quillon::Agent& agent, const std::string& text, FeedbackEnum type)
{
    if (const Ref<FeedbackModule> feedback = FindFeedbackModule(agent)) {
        feedback->LaunchText(text, Color::WHITE, type);
    }
}

Ref<FeedbackModule> ShowTextFeedbackActionNode::FindFeedbackModule(Quillon::Agent& agent)
{
    Handle<FeedbackModule>& cached = _agentIdToFeedbackModule.For(agent);
    // cached refers to the agent's slot in the table, so the assignment fills the cache. An agent
    // without the module leaves an empty handle and is looked up again next time.
    if (!cached) {
        cached = agent.GetModule<FeedbackModule>().Get();
    }
    return cached.Get();
}

bool PlayQuickSoundActionNode::Complete()
{
    if (!HasParameter<std::string>(0)) {
        const Quillon::Agent* agent = FindCurrentAgent();
        LiveLogger::LogWarning("Missing param" + (agent ? Quillon::AgentExtension::LogRunningBTNames(*agent) : ""));
        return true;
    }
    // The parameter holds only the part after the folder: "Click" plays
    // "event:/BehaviorTree/Click".
    Vantor::GameAccessor::Dispatch(OneShotSoundCommand{.soundPath = SOUND_FOLDER + Parameter<std::string>(0)});
    return true;
}

} // namespace Halberd
