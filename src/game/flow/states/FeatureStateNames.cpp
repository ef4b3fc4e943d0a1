/*
 * Keeps each feature's state under its name, moving the string in.
 */
#include "game/flow/states/FeatureStateNames.h"

namespace Halberd {

void FeatureStateNames::Set(std::string name, StateUtils::NamedState state)
{
    _names.Set(std::move(name), state);
}

} // namespace Halberd
