#pragma once

#include "ai/runtime/trees/AbstractBTLoader.h"

namespace Halberd {

/// The game's combat actions: damage, heal, shields and lives, weapons and extra items, buffs and statuses, the combat
/// queries, abilities and orders.
/// Files rely on the paths as they are spelt, misspellings included.
class CombatBTLoader final : public Quillon::AbstractBTLoader
{
public:
    void Load() override;

private:
    static void LoadHealthActions();
    static void LoadWeaponActions();
    static void LoadBuffActions();
    static void LoadStatusActions();
    static void LoadQueryActions();
    static void LoadAbilityActions();
    static void LoadOrderActions();
};

} // namespace Halberd
