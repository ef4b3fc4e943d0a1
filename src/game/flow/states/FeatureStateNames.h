#pragma once

#include "base/containers/OrderedMap.h"
#include "game/flow/states/StateUtils.h"

namespace Halberd {

/// The names of the states that a feature declares itself, such as the battle's team deployment. The feature gives
/// them in its registration, before any name is read, so that the flow's vocabulary does not know the feature's rules.
/// StateUtils searches them after the flow's own, in the order given. The program's names are
/// Global<FeatureStateNames>().
class FeatureStateNames
{
public:
    /// A name given again keeps its place and takes the new state.
    void Set(std::string name, StateUtils::NamedState state);

    const OrderedMap<std::string, StateUtils::NamedState>& Names() const { return _names; }

private:
    OrderedMap<std::string, StateUtils::NamedState> _names;
};

} // namespace Halberd
