#pragma once

#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/smart-objects/StockSmartObjectComponent.h"

namespace Quillon {

/// Lends its trees to its user, in place of those of the same keys. One that was running starts again afterwards.
class BehaviourSmartObjectComponent final : public StockSmartObjectComponent
{
    DECLARE_TYPE(BehaviourSmartObjectComponent, StockSmartObjectComponent);

public:
    explicit BehaviourSmartObjectComponent(Ref<BehaviourBrain> btBrain) : _btBrain(std::move(btBrain)) {}

private:
    bool HasModules(const Agent& agent) const override;
    void Lend(Agent& agent) override;
    void TakeBack(Agent& agent) override;
    void OnDispose() override;

    const Ref<BehaviourBrain> _btBrain;
    AgentTable<std::vector<BehaviourBrain::BtBehaviour>> _agentIdToReplaced;
};

/// The same for state machines.
class FsmSmartObjectComponent final : public StockSmartObjectComponent
{
    DECLARE_TYPE(FsmSmartObjectComponent, StockSmartObjectComponent);

public:
    explicit FsmSmartObjectComponent(Ref<BehaviourBrain> fsmBrain) : _fsmBrain(std::move(fsmBrain)) {}

private:
    bool HasModules(const Agent& agent) const override;
    void Lend(Agent& agent) override;
    void TakeBack(Agent& agent) override;
    void OnDispose() override;

    const Ref<BehaviourBrain> _fsmBrain;
    AgentTable<std::vector<BehaviourBrain::FsmBehaviour>> _agentIdToReplaced;
};

/// Lays an archetype's rules and watchers over its user's. The user's rules of the same names are set aside, and
/// return to the ends of their lists.
class ArchetypeSmartObjectComponent final : public StockSmartObjectComponent
{
    DECLARE_TYPE(ArchetypeSmartObjectComponent, StockSmartObjectComponent);

public:
    explicit ArchetypeSmartObjectComponent(Ref<Archetype> deltaArchetype) : _deltaArchetype(std::move(deltaArchetype))
    {
    }

private:
    struct ReplacedRules
    {
        RuleList rules;
        RuleList additiveRules;
    };

    bool HasModules(const Agent& agent) const override;
    void Lend(Agent& agent) override;
    void TakeBack(Agent& agent) override;
    void OnDispose() override;

    const Ref<Archetype> _deltaArchetype;
    AgentTable<ReplacedRules> _agentIdToReplaced;
};

} // namespace Quillon
