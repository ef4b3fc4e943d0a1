/*
 * Hands the game's enumeration symbols to the framework's symbol loader, one line per enumeration,
 * so adding one means adding a line to the list.
 */
#include "game/battle/registry/ProtoSymbolLibrary.h"

#include "game/data/symbols/EnumSymbols.h"

namespace Halberd {

namespace {

template <class Symbol>
void LoadEnumSymbol()
{
    // The key is read from a default-constructed symbol, so it is spelt in the symbol's class and
    // not here; the temporary lives until the call ends.
    Quillon::AbstractSymbolLoader::LoadSymbol<Symbol>(Symbol().enumKey);
}

} // namespace

void ProtoSymbolLibrary::Load()
{
    LoadEnumSymbol<StatusSymbolEnum>();
    LoadEnumSymbol<StatSymbolEnum>();
    LoadEnumSymbol<FeedbackSymbolEnum>();
    LoadEnumSymbol<FxSymbolEnum>();
    LoadEnumSymbol<AbilityStateSymbolEnum>();
    LoadEnumSymbol<AbilityTypeSymbolEnum>();
    LoadEnumSymbol<WeaponSlotSymbolEnum>();
    LoadEnumSymbol<WaitAbilityAnimationSymbolEnum>();
    LoadEnumSymbol<DamageTypeSymbolEnum>();
    LoadEnumSymbol<WeaponFireTypeSymbolEnum>();
    LoadEnumSymbol<OrderSymbolEnum>();
    LoadEnumSymbol<WeaponMagazineCriticalTypeSymbolEnum>();
    LoadEnumSymbol<WeaponMagazineReloadTypeSymbolEnum>();
}

} // namespace Halberd
