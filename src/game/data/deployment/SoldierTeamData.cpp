/*
 * Keeps the picked squad by soldier id, along with a sorted view of it. Adding and removing touch
 * only the map; the sorted ids and elements change when SortTeamSoldiers runs. Both hold
 * references to the same elements, so an updated upgrade flag shows in the sorted list without a
 * new sort.
 */
#include "game/data/deployment/SoldierTeamData.h"

#include "engine/logging/LiveLogger.h"
#include "game/data/soldiers/SoldierProgression.h"

#include <fmt/format.h>

namespace Halberd {

bool SoldierTeamData::AddSoldier(const Ref<SoldierTeamElement>& element)
{
    // The element must already carry its progression, whose id becomes the key.
    return _teamElementBySoldierId.TryAdd(element->progression->soldierId, element);
}

Ref<SoldierTeamElement> SoldierTeamData::GetSoldierTeamElement(uint32_t soldierId) const
{
    return _teamElementBySoldierId.GetOr(soldierId, nullptr);
}

int SoldierTeamData::Power() const
{
    int power = 0;
    for (const auto& [soldierId, element] : _teamElementBySoldierId) {
        power += element->progression->power;
    }
    return power;
}

void SoldierTeamData::UpdateSoldierState(uint32_t soldierId, bool isUpgradable)
{
    if (const Ref<SoldierTeamElement> element = GetSoldierTeamElement(soldierId)) {
        element->canBeUpgraded = isUpgradable;
    } else {
        LiveLogger::LogWarning(
            fmt::format("Cannot update soldier {} state as there is no data in cache for it.", soldierId));
    }
}

void SoldierTeamData::SortTeamSoldiers()
{
    SortTeamSoldiers([](const SoldierIdList& ids) { return ids; });
}

void SoldierTeamData::SortTeamSoldiers(FunctionRef<SoldierIdList(const SoldierIdList&)> sort)
{
    // The result of the sort decides who is listed: an id it drops is absent from both lists, and
    // each id it returns must belong to a member.
    _sortedSoldierIds = sort(_teamElementBySoldierId.Keys());
    _sortedSoldierElements.clear();
    for (const uint32_t soldierId : _sortedSoldierIds) {
        _sortedSoldierElements.push_back(_teamElementBySoldierId.At(soldierId));
    }
}

} // namespace Halberd
