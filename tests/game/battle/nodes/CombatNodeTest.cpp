/*
 * Prepares the runner and the spawned soldiers with stats cleared to their hit points, so that a
 * test's expected numbers come from the values it sets itself.
 */
#include "game/battle/nodes/CombatNodeTest.h"

#include "game/battle/modules/StatModule.h"
#include "game/battle/registry/ProtoBehaviourNodeLibrary.h"

namespace Halberd {

CombatNodeTest::CombatNodeTest()
{
    ProtoBehaviourNodeLibrary().Load();
    // The scene transform and the actor each hold a position, so both are set to agree.
    me->actor->sceneObject->transform.SetPosition({5, 0, 0});
    me->actor->position = {5, 0, 0};
    ClearStats(*me);
}

Ref<Quillon::Agent> CombatNodeTest::Soldier(std::string_view name, std::string_view team, Vector3 position)
{
    const Ref<Quillon::Agent> soldier = SpawnSoldier({.name = name, .team = team, .position = position});
    ClearStats(*soldier);
    return soldier;
}

Stat& CombatNodeTest::StatOf(const Quillon::Agent& agent)
{
    return agent.GetModule<StatModule>()->Stat();
}

void CombatNodeTest::ClearStats(const Quillon::Agent& agent)
{
    // A reference into the module, so the assignment below resets the soldier's own stats. The hit
    // points are saved first, or they would be lost with the rest.
    Stat& stat = StatOf(agent);
    const float health = stat.bsHp;
    stat = Stat();
    stat.bsHp = health;
}

} // namespace Halberd
