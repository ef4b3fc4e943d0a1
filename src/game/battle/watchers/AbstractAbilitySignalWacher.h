#pragma once

#include "game/battle/modules/AbilityModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"
#include "game/data/abilities/AbilityConfig.h"

namespace Halberd {

/// The base of the watchers of one signal of every soldier's ability module: an active ability of the watched types
/// tags the agents that watch the soldier, or only those that carry "EnablingTagName". The soldier stays watched.
class AbstractAbilitySignalWacher : public AbstractAllSoldierWatcher<AbilityModule>
{
    DECLARE_TYPE(AbstractAbilitySignalWacher, AbstractAllSoldierWatcher<AbilityModule>);

public:
    AbilityType AbilityWatched() const { return _abilityWatched; }

protected:
    void SetParams() override;

    /// What the concrete watchers bind to their signal.
    void OnAbilitySignalTriggered(AbilityModule& abilityModule, const AbilityConfig& config);

    const Quillon::Symbol _watchOfferensiveAbilitySymbol = DeclareParameter("WatchOffensiveAbility");
    const Quillon::Symbol _enablingTagNameSymbol = DeclareParameter("EnablingTagName");
    AbilityType _abilityWatched = AbilityType::ALL;
    std::string _enablingTagName;
};

} // namespace Halberd
