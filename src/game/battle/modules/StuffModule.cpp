/*
 * Stores a soldier's items by weapon slot and looks them up by position. AddStuff keeps a slot's
 * list sorted, and GetStuff relies on that order, while GetStuffs hands out the list itself, so
 * changes made through it are changes to the stored one.
 */
#include "game/battle/modules/StuffModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentExtension.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "engine/logging/LiveLogger.h"
#include "game/helpers/battle/BlackboardHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Halberd {
namespace {

int IndexOf(const Ref<Quillon::SmartObject>& stuff)
{
    return stuff->data->Get<int>(BlackboardHelper::INDEX);
}

} // namespace

void StuffModule::AddStuff(WeaponSlot weaponSlot, const Ref<Quillon::SmartObject>& stuff)
{
    Stuffs& stuffs = GetStuffs(weaponSlot);
    stuffs.push_back(stuff);
    // The sort is stable, so items with equal indexes stay in the order they were added.
    std::ranges::stable_sort(stuffs, {}, IndexOf);
}

StuffModule::Stuffs& StuffModule::GetStuffs(WeaponSlot weaponSlot)
{
    return _weaponSlotToStuffs.GetOrAdd(weaponSlot);
}

Ref<Quillon::SmartObject> StuffModule::GetStuff(WeaponSlot weaponSlot, int index)
{
    const Quillon::Agent* agent = owner.Get();
    const std::string trees = agent ? Quillon::AgentExtension::LogRunningBTNames(*agent) : "";
    // Find, unlike GetStuffs, leaves no empty list behind for an unknown slot.
    const Stuffs* stuffs = _weaponSlotToStuffs.Find(weaponSlot);
    if (!stuffs) {
        LiveLogger::LogError(fmt::format("{0} has no stuff on this slot {1}. {2}",
                                         Quillon::AgentExtension::GetName(agent), EnumName(weaponSlot), trees));
        return nullptr;
    }
    // The index is a position in the sorted list, not the value in the item's data: with items of
    // index 0 and 2, position 1 gives the second.
    if (index < 0 || index >= static_cast<int>(stuffs->size())) {
        LiveLogger::LogError(fmt::format("{0} has no stuff on this slot {1} at index {2}. {3}",
                                         Quillon::AgentExtension::GetName(agent), EnumName(weaponSlot), index, trees));
        return nullptr;
    }
    return (*stuffs)[static_cast<std::size_t>(index)];
}

void StuffModule::OnDispose()
{
    AbstractModule::OnDispose();
    _weaponSlotToStuffs.Clear();
}

} // namespace Halberd
