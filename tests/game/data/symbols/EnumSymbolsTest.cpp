/*
 * Reads enum symbols from JSON and checks which value a file's key and number give. ReadSymbol
 * builds one symbol, parses it and reads it through a proxy, and the tests cast the result to its
 * concrete class. RegisterEnumSymbols is called before the first read, so that the keys are known
 * by then.
 */
#include "game/data/symbols/EnumSymbols.h"
#include "ai/foundation/symbols/BehaviourDataProxy.h"
#include "ai/foundation/symbols/RootSource.h"
#include "ai/foundation/symbols/SymbolParser.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Quillon::AbstractEnumSymbol;

using EnumSymbolsTest = Testing::EngineTest;

Ref<AbstractEnumSymbol> ReadSymbol(std::string_view name, int64_t value)
{
    const Json symbols = Json::Parse(fmt::format(R"([{{"name": "x", "source": 3, "type": 13,
        "initValue": {{"enumKey": "Halberd.SymbolEnum.{}", "enumIndex": {}}}}}])",
                                                 name, value));
    const Ref<Quillon::Symbol> symbol = Quillon::SymbolParser::ParseSymbols(symbols).at(0);
    const auto root = New<Quillon::RootSource>();
    Quillon::BehaviourDataProxy proxy{root};
    proxy.SetInternalSymbol(symbol);
    return proxy.AccessData<AbstractEnumSymbol>(nullptr, *symbol);
}

TEST_F(EnumSymbolsTest, FilesNameValuesByKeyAndNumber)
{
    RegisterEnumSymbols();
    EXPECT_EQ(CastOrThrow<StatusSymbolEnum>(*ReadSymbol("StatusSymbolEnum", 37)).CurrentEnum(), StatusKind::STUN);
    EXPECT_EQ(CastOrThrow<FxSymbolEnum>(*ReadSymbol("FxSymbolEnum", -1)).CurrentEnum(), FxType::NONE);
    // Both numbers are the same 32 bits, read without and with a sign: 2786802821 - 4294967296 =
    // -1508164475.
    for (const int64_t burst : {2786802821L, -1508164475L}) {
        const Ref<AbstractEnumSymbol> symbol = ReadSymbol("WeaponFireTypeFireEnum", burst);
        EXPECT_EQ(CastOrThrow<WeaponFireTypeSymbolEnum>(*symbol).CurrentEnum(), WeaponFireType::BURST);
    }
    // The key is looked up as the files spell it: WeaponFireTypeFireEnum is found above, while the
    // name of the class it leads to is not.
    EXPECT_THROW(ReadSymbol("WeaponFireTypeSymbolEnum", 0), KeyNotFoundError);
    EXPECT_THROW(ReadSymbol("WeaponStateSymbolEnum", 0), KeyNotFoundError);
}

} // namespace
} // namespace Halberd
