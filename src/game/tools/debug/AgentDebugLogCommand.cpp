/*
 * Answers "agentlog" by turning the watch of a battle agent on or off, or by returning what was
 * collected. Both Run overloads take their text from Answer and differ only in where they put it.
 * Watching creates an AgentFeed, kept in _feeds, whose listeners on the agent's archetype module
 * turn tag and rule changes into lines for AgentDebugLog. Stopping drops the feed along with the
 * log, and the feed's destructor removes the listeners.
 */
#include "game/tools/debug/AgentDebugLogCommand.h"

#include "ai/foundation/debug/AnimatorExtension.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"
#include "game/tools/debug/AgentDebugLog.h"

#include <fmt/format.h>

namespace Halberd {

void AgentDebugLogCommand::Describe(TypeBuilder<AgentDebugLogCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    type.Mark(Pellam::SingleInstanceAttribute());
}

void AgentDebugLogCommand::Run(std::string_view parameters)
{
    Console::Log("[AgentDebugLog] " + Answer(parameters));
}

void AgentDebugLogCommand::Run(std::string_view parameters, Pellam::History& history)
{
    history.PushRecord({Pellam::HistoryRecordType::Output, Answer(parameters)});
}

std::string AgentDebugLogCommand::Answer(std::string_view parameters)
{
    const std::vector<std::string> words = Strings::Split(Strings::Trim(parameters), " ");
    // Exactly two words are needed: "watch 12" gives the id 12, while "watch", "watch x" and
    // "watch 1 2" get the usage text.
    const std::optional<uint32_t> agentId = words.size() == 2 ? Numbers::TryParse<uint32_t>(words[1]) : std::nullopt;
    if (!agentId) {
        return DESCRIPTION;
    }
    if (!AgentDebugLog::CheckInstance()) {
        return "There is no AgentDebugLog here: it is in the battle's scene.";
    }
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(0);
    // An absent world and an unknown id both end in a null agent, and so share one answer.
    const Ref<Quillon::Agent> agent = world ? world->GetAgentById(*agentId) : nullptr;
    if (!agent) {
        return fmt::format("The battle has no agent {}.", *agentId);
    }
    const std::string& action = words[0];
    if (action == "watch") {
        // The order matters: StartLog ignores an agent that is not yet watched, and the lines of a
        // feed are dropped until the log exists.
        AgentDebugLog::Watch(agent->id, true);
        AgentDebugLog::StartLog(*agent);
        _feeds.push_back(New<AgentFeed>(*agent));
        return fmt::format("Watching {} ({}).", agent->Name(), agent->id);
    }
    if (action == "print") {
        // Besides printing to the console, the call merges the lines still waiting. MergedText
        // below therefore includes them, although the console print itself does not.
        AgentDebugLog::DebugLog(*agent);
        // What its body is playing now closes what it went through.
        const Animator* animator =
            agent->HasBody() ? agent->actor->sceneObject->GetComponentInChildren<Animator>() : nullptr;
        return fmt::format("{} ({}):\n{}{}", agent->Name(), agent->id, AgentDebugLog::MergedText(agent->id),
                           Quillon::AnimatorExtension::LogAnimator(animator));
    }
    if (action == "stop") {
        AgentDebugLog::Watch(agent->id, false);
        // Matching uses the id that the feed stored, so it does not depend on the feed's handle to
        // the agent.
        std::erase_if(_feeds, [&](const Ref<AgentFeed>& feed) { return feed->agentId == agent->id; });
        return fmt::format("{} ({}) is no longer watched.", agent->Name(), agent->id);
    }
    return DESCRIPTION;
}

// An agent without an archetype module still gets a feed, but one that listens to nothing and adds
// no lines.
AgentDebugLogCommand::AgentFeed::AgentFeed(Quillon::Agent& agent)
    : agentId(agent.id), _agent(&agent), _archetype(agent.GetModule<Quillon::ArchetypeModule>())
{
    if (_archetype) {
        _archetype->BindTagAdded(Quillon::ArchetypeModule::AnyTagListener{this, &AgentFeed::OnTagAdded});
        _archetype->BindTagRemoved(Quillon::ArchetypeModule::AnyTagListener{this, &AgentFeed::OnTagRemoved});
        _archetype->ruleChanged.Bind({this, &AgentFeed::OnRuleChanged});
    }
}

// Unbinding names the same object and methods as the constructor did. A listener left behind would
// point to a destroyed feed.
AgentDebugLogCommand::AgentFeed::~AgentFeed()
{
    if (_archetype) {
        _archetype->UnbindTagAdded(Quillon::ArchetypeModule::AnyTagListener{this, &AgentFeed::OnTagAdded});
        _archetype->UnbindTagRemoved(Quillon::ArchetypeModule::AnyTagListener{this, &AgentFeed::OnTagRemoved});
        _archetype->ruleChanged.Unbind({this, &AgentFeed::OnRuleChanged});
    }
}

void AgentDebugLogCommand::AgentFeed::OnTagAdded(const std::string& tag)
{
    if (_agent) {
        // The line break is added here because the log joins its lines as they are. A tag that
        // comes and goes reads as "+tag" and later "-tag".
        AgentDebugLog::AddLog(*_agent, "+" + tag + "\n");
    }
}

void AgentDebugLogCommand::AgentFeed::OnTagRemoved(const std::string& tag)
{
    if (_agent) {
        AgentDebugLog::AddLog(*_agent, "-" + tag + "\n");
    }
}

void AgentDebugLogCommand::AgentFeed::OnRuleChanged(Quillon::ArchetypeModule&, Quillon::ArchetypeRule* rule)
{
    if (_agent) {
        // A null rule means that none is running now, which is logged as well, so that the end of
        // a rule shows in the text.
        AgentDebugLog::AddLog(*_agent, rule ? "rule " + rule->name + "\n" : std::string("no rule\n"));
    }
}

} // namespace Halberd
