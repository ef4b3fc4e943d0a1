#pragma once

#include "base/types/Type.h"

namespace Quillon {
class ArchetypeModule;
}

namespace Halberd {

class BattleCinematicService;

/// Launches a boss's entry cinematic once the boss starts to deploy, by the tag "DEPLOY" or "DEPLOY_TANK".
class BossEntryWatch final : public Object
{
public:
    void Watch(Quillon::ArchetypeModule& boss, Handle<BattleCinematicService> cinematics);

    /// Lets go of the boss, if it has not deployed yet.
    void Stop();

private:
    void OnBossStartDeployed(Quillon::ArchetypeModule& boss);

    Handle<Quillon::ArchetypeModule> _boss;
    Handle<BattleCinematicService> _cinematics;
};

} // namespace Halberd
