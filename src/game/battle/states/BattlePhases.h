#pragma once

namespace Halberd {

class SubStateLists;

/// Gives BattleState the battle's phases, in the order in which a battle runs them, and QAToolState the set-up of a
/// battle by hand.
void RegisterBattlePhases(SubStateLists& lists);

} // namespace Halberd
