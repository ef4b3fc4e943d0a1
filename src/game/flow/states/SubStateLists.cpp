/*
 * Keeps one list per state, keyed by the address of its TypeInfo, and hands out copies.
 */
#include "game/flow/states/SubStateLists.h"

namespace Halberd {

void SubStateLists::Set(const TypeInfo& state, TypeList subStates)
{
    _subStatesByState.Set(&state, std::move(subStates));
}

TypeList SubStateLists::Of(const TypeInfo& state) const
{
    return _subStatesByState.GetOr(&state, {});
}

} // namespace Halberd
