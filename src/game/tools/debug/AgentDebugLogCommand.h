#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Quillon {
class Agent;
class ArchetypeModule;
class ArchetypeRule;
} // namespace Quillon

namespace Halberd {

/// "agentlog": "agentlog watch ID" starts the debug log of the battle's agent of that id (the ids that
/// "soldier_name" shows), which then collects the agent's tags as they come and go and the rules it runs;
/// "agentlog print ID" writes what it collected to the log; "agentlog stop ID" forgets it. It needs the AgentDebugLog
/// of the battle's scene.
class AgentDebugLogCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(AgentDebugLogCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "agentlog";
    static constexpr char DESCRIPTION[] =
        "watch ID | print ID | stop ID: collects the tags and rules of a battle agent";

    static void Describe(TypeBuilder<AgentDebugLogCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    /// Feeds one watched agent's changes to its log.
    class AgentFeed final : public Object
    {
    public:
        explicit AgentFeed(Quillon::Agent& agent);
        ~AgentFeed() override;

        const uint32_t agentId;

    private:
        void OnTagAdded(const std::string& tag);
        void OnTagRemoved(const std::string& tag);
        void OnRuleChanged(Quillon::ArchetypeModule& module, Quillon::ArchetypeRule* rule);

        Handle<Quillon::Agent> _agent;
        Handle<Quillon::ArchetypeModule> _archetype;
    };

    std::string Answer(std::string_view parameters);

    std::vector<Ref<AgentFeed>> _feeds;
};

} // namespace Halberd
