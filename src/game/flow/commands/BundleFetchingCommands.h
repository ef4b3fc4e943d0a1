#pragma once

#include "base/object/Delegate.h"
#include "framework/commands/Command.h"

namespace Halberd {

class SoldierConfig;
class WeaponConfig;

/// Fetches what the coming battle shows.
struct RequireBattleBundlesCommand : Command
{
};

/// Fetches the enemies of the current mode's battles, while the player chooses a mission.
struct RequireEnemySoldierBundlesCommand : Command
{
};

/// Fetches the videos that open and close the current campaign.
struct RequireIntroBundlesCommand : Command
{
};

/// Fetches the soldiers whom the player owns.
struct RequireSoldierUnlockedBundlesCommand : Command
{
};

/// Fetches every playable soldier.
struct RequireSoldierCollectionBundlesCommand : Command
{
};

/// Fetches those of the bundles that the catalogue lists.
struct RequireBundlesCommand : Command
{
    /// Logs an error when there are no names.
    explicit RequireBundlesCommand(std::vector<std::string> names);

    bool operator==(const RequireBundlesCommand&) const = default;

    std::vector<std::string> bundleNames;
};

/// Fetches one of a soldier's weapons. During the forced tutorial it is dropped, and nobody is called back.
struct RequireWeaponBundlesCommand : Command
{
    /// Logs an error when the soldier has no such weapon.
    RequireWeaponBundlesCommand(SoldierConfig& soldier, uint32_t requestedWeaponId, Action onLoaded = {});

    /// By the ids of the soldier and the weapon.
    bool operator==(const RequireWeaponBundlesCommand& other) const;

    Ref<SoldierConfig> soldierConfig;
    Ref<WeaponConfig> weaponConfig;
    Action weaponLoadedCallback;
    uint32_t weaponId;
};

/// For the commands that name a weapon. Logs an error and gives nothing when the soldier lacks it.
Ref<WeaponConfig> FindRequestedWeapon(const SoldierConfig& soldier, uint32_t weaponId);

} // namespace Halberd
