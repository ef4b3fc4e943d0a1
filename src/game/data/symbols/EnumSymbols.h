#pragma once

#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/abilities/AbilityState.h"
#include "game/data/battle/DamageType.h"
#include "game/data/effects/FxType.h"
#include "game/data/orders/OrderType.h"
#include "game/data/stats/StatType.h"
#include "game/data/stats/StatusKind.h"
#include "game/data/symbols/TreeEnums.h"
#include "game/data/weapons/WeaponEnums.h"
#include "game/data/weapons/WeaponFireType.h"

namespace Halberd {

/// The base of the symbols in which trees and state machines pass the game's enumerations around.
class AbstractEngineEnumSymbol : public Quillon::AbstractEnumSymbol
{
    DECLARE_TYPE(AbstractEngineEnumSymbol, AbstractEnumSymbol);

public:
    int DisplayEnum(int) override { return -1; }
    std::string KeyFromIndex(int) const override { return {}; }
};

/// The key by which files name the symbol of an enumeration. Throws for one that has no symbol.
const std::string& EnumSymbolKey(const EnumTable& enumeration);

/// Holds one value of E, as its own number rather than its place in the enumeration.
template <class E>
class EnumSymbol final : public AbstractEngineEnumSymbol
{
    DECLARE_TYPE(EnumSymbol, AbstractEngineEnumSymbol);

public:
    EnumSymbol() { enumKey = EnumSymbolKey(DescribeEnum(E())); }
    explicit EnumSymbol(E value) : EnumSymbol() { SetCurrentEnum(value); }

    const EnumTable* Names() const override { return &DescribeEnum(E()); }

    E CurrentEnum() const { return static_cast<E>(static_cast<std::underlying_type_t<E>>(currentIndexEnum)); }
    void SetCurrentEnum(E value) { currentIndexEnum = static_cast<int>(value); }
};

using StatusSymbolEnum = EnumSymbol<StatusKind>;
using StatSymbolEnum = EnumSymbol<StatType>;
using FeedbackSymbolEnum = EnumSymbol<FeedbackEnum>;
using FxSymbolEnum = EnumSymbol<FxType>;
using AbilityStateSymbolEnum = EnumSymbol<AbilityState>;
using AbilityTypeSymbolEnum = EnumSymbol<AbilityType>;
using WeaponSlotSymbolEnum = EnumSymbol<WeaponSlot>;
using WaitAbilityAnimationSymbolEnum = EnumSymbol<WaitAbilityAnimationEnum>;
using DamageTypeSymbolEnum = EnumSymbol<DamageType>;
using WeaponFireTypeSymbolEnum = EnumSymbol<WeaponFireType>;
using OrderSymbolEnum = EnumSymbol<OrderType>;
using WeaponMagazineCriticalTypeSymbolEnum = EnumSymbol<WeaponMagazineCriticalType>;
using WeaponMagazineReloadTypeSymbolEnum = EnumSymbol<WeaponMagazineReloadTypeEnum>;
using WeaponStateSymbolEnum = EnumSymbol<WeaponState>;

} // namespace Halberd
