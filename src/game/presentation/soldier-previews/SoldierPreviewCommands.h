#pragma once

#include "base/object/Delegate.h"
#include "framework/commands/Command.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"

namespace Halberd {

/// Asks for the soldiers' models. UISoldiersModel announces each new one, once its bundles are there.
struct RequestSoldierPreviewCommand : Command
{
    /// Logs an error when there are no soldiers.
    RequestSoldierPreviewCommand(const TypeInfo* forStateType, std::vector<Ref<SoldierConfig>> requested);

    /// By the state and the soldiers' ids, in order.
    bool operator==(const RequestSoldierPreviewCommand& other) const;

    /// The application state that asks. It only tells requests apart.
    const TypeInfo* stateType;
    std::vector<Ref<SoldierConfig>> soldiers;
};

struct RemoveSoldierPreviewCommand : Command
{
    /// Logs an error when there are no soldiers.
    explicit RemoveSoldierPreviewCommand(std::vector<Ref<SoldierConfig>> removed);

    std::vector<Ref<SoldierConfig>> soldiers;
};

struct ClearSoldiersPreviewCommand : Command
{
};

/// Puts one of its weapons into a preview's hand, once the weapon's bundles are there.
struct RequestWeaponCommand : Command
{
    using Callback = Delegate<void(UISoldier&, uint32_t weaponId)>;

    /// Logs an error when the soldier has no such weapon.
    RequestWeaponCommand(UISoldier& soldier, uint32_t requestedWeaponId, Callback onLoaded = {});

    /// By the ids of the soldier and the weapon.
    bool operator==(const RequestWeaponCommand& other) const;

    Ref<UISoldier> uiSoldier;
    Ref<WeaponConfig> weaponConfig;
    Callback weaponLoadedCallback;
    uint32_t weaponId;
};

} // namespace Halberd
