#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/core/TypeList.h"

namespace Halberd {

/// The sub-states of the flow's states whose phases belong to a feature, such as the battle's phases inside
/// BattleState. The feature gives them in its registration, before any state is made, so that the flow's vocabulary
/// does not know the feature's rules. The program's lists are Global<SubStateLists>().
class SubStateLists
{
public:
    /// In the order in which the state's machine creates them; the first is the one it enters.
    void Set(const TypeInfo& state, TypeList subStates);

    /// Empty for a state that no feature gave sub-states.
    TypeList Of(const TypeInfo& state) const;

private:
    OrderedMap<const TypeInfo*, TypeList> _subStatesByState;
};

} // namespace Halberd
