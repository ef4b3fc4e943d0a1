#pragma once

#include "ai/runtime/state-machines/AbstractFSMAction.h"

namespace Quillon {

/// Parameter: the key that the world knows an agent by, read at the first entry. Output: that agent, once it is found.
class PickAgentByTagFSMAction final : public AbstractFSMAction
{
    DECLARE_TYPE(PickAgentByTagFSMAction, AbstractFSMAction);

    void Initialize() override;
    void Evaluate() override;

    PerAgent<std::string> _tag{this};
};

/// Writes an agent, or none, to its output at every tick.
class PickAgentFSMAction : public AbstractFSMAction
{
    DECLARE_TYPE(PickAgentFSMAction, AbstractFSMAction);

public:
    enum class Place
    {
        FIRST,
        LAST,
        RANDOM
    };

    void Evaluate() final { SetOutput<Agent>(0, Pick()); }

protected:
    virtual Ref<Agent> Pick() = 0;

    Ref<Agent> PickOpponent(Place place);

    // The first parameter names the team or the job, or holds the set. An empty set is logged as an error.
    Ref<Agent> PickInTeam(Place place);
    Ref<Agent> PickInJob(Place place);
    Ref<Agent> PickInSet(Place place, std::string_view nodeName);
};

class PickClosestEnemyFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickClosestEnemyFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override;
};

class PickRandomEnemyFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickRandomEnemyFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickOpponent(Place::RANDOM); }
};

class PickFirstAgentByTeamFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickFirstAgentByTeamFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInTeam(Place::FIRST); }
};

class PickLastAgentByTeamFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickLastAgentByTeamFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInTeam(Place::LAST); }
};

class PickRandomAgentByTeamFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickRandomAgentByTeamFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInTeam(Place::RANDOM); }
};

class PickFirstAgentByJobFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickFirstAgentByJobFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInJob(Place::FIRST); }
};

class PickLastAgentByJobFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickLastAgentByJobFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInJob(Place::LAST); }
};

class PickRandomAgentByJobFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickRandomAgentByJobFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInJob(Place::RANDOM); }
};

class PickFirstAgentInAgentSetFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickFirstAgentInAgentSetFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInSet(Place::FIRST, "PickFirstAgentInAgentSet"); }
};

class PickLastAgentInAgentSetFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickLastAgentInAgentSetFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInSet(Place::LAST, "PickLastAgentInAgentSet"); }
};

class PickRandomAgentInAgentSetFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickRandomAgentInAgentSetFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override { return PickInSet(Place::RANDOM, "PickRandomAgentInAgentSet"); }
};

/// Whoever is of another team counts as an enemy, allied or not.
class PickVisibleEnemyFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickVisibleEnemyFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override;
};

/// The team's name is the second parameter. The first is not read.
class PickVisibleAgentByTeamFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickVisibleAgentByTeamFSMAction, PickAgentFSMAction);

    Ref<Agent> Pick() override;
};

/// Parameter: the job's name, looked up at the first entry.
class PickVisibleAgentByJobFSMAction final : public PickAgentFSMAction
{
    DECLARE_TYPE(PickVisibleAgentByJobFSMAction, PickAgentFSMAction);

    void Initialize() override;
    Ref<Agent> Pick() override;

    PerAgent<Handle<Job>> _agentIdToSearchedJob{this};
};

} // namespace Quillon
