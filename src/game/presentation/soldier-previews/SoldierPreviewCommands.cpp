/*
 * Builds the preview commands and defines when two requests count as the same. Empty lists are
 * reported on construction, but the command is still made, so its handler has to cope with them.
 */
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

#include "engine/logging/LiveLogger.h"
#include "game/flow/commands/BundleFetchingCommands.h"

#include <algorithm>

namespace Halberd {
namespace {

void ReportIfEmpty(const std::vector<Ref<SoldierConfig>>& soldiers)
{
    if (soldiers.empty()) {
        LiveLogger::LogError("Soldiers cannot be null or empty");
    }
}

// Lets null entries be compared: a null counts as id 0.
uint32_t IdOf(const Ref<SoldierConfig>& soldier)
{
    return soldier ? soldier->id : 0;
}

} // namespace

RequestSoldierPreviewCommand::RequestSoldierPreviewCommand(const TypeInfo* forStateType,
                                                           std::vector<Ref<SoldierConfig>> requested)
    : stateType(forStateType), soldiers(std::move(requested))
{
    // Reads the member, as the parameter has been moved from.
    ReportIfEmpty(soldiers);
}

bool RequestSoldierPreviewCommand::operator==(const RequestSoldierPreviewCommand& other) const
{
    // Lists of different length or order differ: ids 1, 2 do not equal 2, 1.
    return stateType == other.stateType && std::ranges::equal(soldiers, other.soldiers, {}, IdOf, IdOf);
}

RemoveSoldierPreviewCommand::RemoveSoldierPreviewCommand(std::vector<Ref<SoldierConfig>> removed)
    : soldiers(std::move(removed))
{
    ReportIfEmpty(soldiers);
}

RequestWeaponCommand::RequestWeaponCommand(UISoldier& soldier, uint32_t requestedWeaponId, Callback onLoaded)
    : uiSoldier(&soldier),
      weaponConfig(FindRequestedWeapon(*soldier.soldierConfig, requestedWeaponId)),
      weaponLoadedCallback(std::move(onLoaded)),
      weaponId(requestedWeaponId)
{
}

bool RequestWeaponCommand::operator==(const RequestWeaponCommand& other) const
{
    // The callback is left out, so requests that differ only in it are equal.
    return uiSoldier->SoldierId() == other.uiSoldier->SoldierId() && weaponId == other.weaponId;
}

} // namespace Halberd
