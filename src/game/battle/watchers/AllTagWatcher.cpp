/*
 * Binds a pair of tag listeners to the archetype module of each followed soldier, and both report
 * that soldier through Apply.
 */
#include "game/battle/watchers/AllTagWatcher.h"

namespace Halberd {

void AllTagWatcher::SetParams()
{
    // Set before the base class reads its parameters, so KEY holds only while "BlackboardKey" is
    // not given.
    _blackboardKey = KEY;
    AbstractAllSoldierBlackboardWatcher::SetParams();
    if (HasData<std::string>(_watchedTagSymbol)) {
        _watchedTag = AccessData<std::string>(_watchedTagSymbol);
    }
}

void AllTagWatcher::BindSignals(Quillon::ArchetypeModule& module)
{
    // Both listeners are bound and unbound together, so finding the first one shows that the
    // second is there too.
    const Quillon::ArchetypeModule::TagListener added{this, &AllTagWatcher::TagAdded};
    if (_watchedTag.empty() || module.HasTagAddedBinding(_watchedTag, added)) {
        return;
    }
    module.BindTagAdded(_watchedTag, added);
    module.BindTagRemoved(_watchedTag, {this, &AllTagWatcher::TagRemoved});
}

void AllTagWatcher::UnbindSignals(Quillon::ArchetypeModule& module)
{
    if (_watchedTag.empty()) {
        return;
    }
    module.UnbindTagAdded(_watchedTag, {this, &AllTagWatcher::TagAdded});
    module.UnbindTagRemoved(_watchedTag, {this, &AllTagWatcher::TagRemoved});
}

} // namespace Halberd
