/*
 * Builds the commands that ask for bundles and looks up the weapon that one of them needs. Bad
 * input is logged, not refused: an empty list or an unknown weapon still gives a command, so
 * handlers have to cope with it.
 */
#include "game/flow/commands/BundleFetchingCommands.h"

#include "base/log/Console.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"

#include <fmt/format.h>

namespace Halberd {

RequireBundlesCommand::RequireBundlesCommand(std::vector<std::string> names) : bundleNames(std::move(names))
{
    if (bundleNames.empty()) {
        Console::Error("Bundle names cannot be null or empty");
    }
}

// weaponConfig is null if the soldier has no such weapon; weaponId still tells which one was asked
// for.
RequireWeaponBundlesCommand::RequireWeaponBundlesCommand(SoldierConfig& soldier, uint32_t requestedWeaponId,
                                                         Action onLoaded)
    : soldierConfig(&soldier),
      weaponConfig(FindRequestedWeapon(soldier, requestedWeaponId)),
      weaponLoadedCallback(std::move(onLoaded)),
      weaponId(requestedWeaponId)
{
}

bool RequireWeaponBundlesCommand::operator==(const RequireWeaponBundlesCommand& other) const
{
    // Callbacks are not compared, so requests for the same soldier and weapon are equal even if
    // they notify different callers.
    return soldierConfig->id == other.soldierConfig->id && weaponId == other.weaponId;
}

Ref<WeaponConfig> FindRequestedWeapon(const SoldierConfig& soldier, uint32_t weaponId)
{
    const Ref<WeaponConfig> weapon = soldier.idToWeapons.GetOr(weaponId, nullptr);
    if (!weapon) {
        LiveLogger::LogError(fmt::format("Soldier {} doesn't have weapon {}", soldier.EditorName(), weaponId));
    }
    return weapon;
}

} // namespace Halberd
