#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "game/data/battle/BattleStateType.h"

namespace Halberd {

class BattleModel;

/// Tags "TagName" on every agent of its archetype when the battle enters the state "BattleState", named as in
/// "BATTLE_RUNNING". The first registration also tags at once when the battle is already in that state. The tag is
/// never removed here.
class BattleStateWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(BattleStateWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    /// Throws for a "BattleState" that names no state of the battle.
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void OnDispose() override;
    void BattleStateChanged(BattleStateType state);

    const Quillon::Symbol tagNameSymbol = DeclareParameter("TagName");
    const Quillon::Symbol battleStateSymbol = DeclareParameter("BattleState");
    std::string tagName;
    BattleStateType battleState = BattleStateType::OUT_OF_BATTLE;
    Handle<BattleModel> battleModel;
    Quillon::AgentTable<Handle<Quillon::Agent>> watchingAgents;
};

} // namespace Halberd
