#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "base/containers/OrderedMap.h"
#include "game/data/weapons/WeaponEnums.h"

#include <vector>

namespace Quillon {
class SmartObject;
}

namespace Halberd {

/// The things a soldier carries, one list per weapon slot: the main weapon, the ability weapons and extra items, each
/// a smart object. A list is kept in the order of the "index" in each object's data.
class StuffModule final : public Quillon::AbstractModule
{
    DECLARE_TYPE(StuffModule, Quillon::AbstractModule);

public:
    using Stuffs = std::vector<Ref<Quillon::SmartObject>>;

    void AddStuff(WeaponSlot weaponSlot, const Ref<Quillon::SmartObject>& stuff);

    /// The slot's own list, made empty when missing.
    Stuffs& GetStuffs(WeaponSlot weaponSlot);

    /// Logs and gives null for a slot without items or an index out of range.
    Ref<Quillon::SmartObject> GetStuff(WeaponSlot weaponSlot, int index);

protected:
    void OnDispose() override;

private:
    OrderedMap<WeaponSlot, Stuffs> _weaponSlotToStuffs;
};

} // namespace Halberd
