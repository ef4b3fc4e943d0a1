/*
 * Maps the type name of an enumeration to the key that files use for its symbol. Each EnumSymbol
 * asks for its key while it is constructed: for StatusKind, the table's name "StatusKind" leads to
 * "Halberd.SymbolEnum.StatusSymbolEnum".
 */
#include "game/data/symbols/EnumSymbols.h"

namespace Halberd {

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::string& EnumSymbolKey(const EnumTable& enumeration)
{
    // Files hold these keys, the odd one of the fire type included.
    static const OrderedMap<std::string, std::string> keysByEnumName{
        {"StatusKind", "Halberd.SymbolEnum.StatusSymbolEnum"},
        {"StatType", "Halberd.SymbolEnum.StatSymbolEnum"},
        {"FeedbackEnum", "Halberd.SymbolEnum.FeedbackSymbolEnum"},
        {"FxType", "Halberd.SymbolEnum.FxSymbolEnum"},
        {"AbilityState", "Halberd.SymbolEnum.AbilityStateSymbolEnum"},
        {"AbilityType", "Halberd.SymbolEnum.AbilityTypeSymbolEnum"},
        {"WeaponSlot", "Halberd.SymbolEnum.WeaponSlotSymbolEnum"},
        {"WaitAbilityAnimationEnum", "Halberd.SymbolEnum.WaitAbilityAnimationSymbolEnum"},
        {"DamageType", "Halberd.SymbolEnum.DamageTypeSymbolEnum"},
        {"WeaponFireType", "Halberd.SymbolEnum.WeaponFireTypeFireEnum"},
        {"OrderType", "Halberd.SymbolEnum.OrderSymbolEnum"},
        {"WeaponMagazineCriticalType", "Halberd.SymbolEnum.WeaponMagazineCriticalTypeSymbolEnum"},
        {"WeaponMagazineReloadTypeEnum", "Halberd.SymbolEnum.WeaponMagazineReloadTypeSymbolEnum"},
        {"WeaponState", "Halberd.SymbolEnum.WeaponStateSymbolEnum"},
    };
    // An enumeration newly used with EnumSymbol needs a row above, or constructing its symbol
    // throws here.
    return keysByEnumName.At(enumeration.TypeName());
}

} // namespace Halberd
