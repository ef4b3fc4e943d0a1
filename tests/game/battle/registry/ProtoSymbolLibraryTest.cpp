/*
 * Checks that a key and a number in a symbol's JSON come out as the right typed enum value, and
 * that the registered prototypes clone to blank symbols. Keys resolve against what
 * ProtoSymbolLibrary publishes, so both tests load it before anything else.
 */
#include "game/battle/registry/ProtoSymbolLibrary.h"
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/symbols/BehaviourDataProxy.h"
#include "ai/runtime/symbols/RootSource.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "game/data/symbols/EnumSymbols.h"
#include "support/engine/EngineTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using Quillon::AbstractEnumSymbol;

using ProtoSymbolLibraryTest = Testing::EngineTest;

// Takes one symbol through the parser and a data proxy. An unpublished name ends in
// KeyNotFoundError, which the tests rely on.
Ref<AbstractEnumSymbol> ReadSymbol(std::string_view name, int64_t value)
{
    // Doubled braces are literal ones to fmt; the two single pairs take the name and the value.
    const Json symbols = Json::Parse(fmt::format(R"([{{"name": "x", "source": 3, "type": 13,
        "initValue": {{"enumKey": "Halberd.SymbolEnum.{}", "enumIndex": {}}}}}])",
                                                 name, value));
    const Ref<Quillon::Symbol> symbol = Quillon::SymbolParser::ParseSymbols(symbols).at(0);
    const auto root = New<Quillon::RootSource>();
    Quillon::BehaviourDataProxy proxy{root};
    proxy.SetInternalSymbol(symbol);
    return proxy.AccessData<AbstractEnumSymbol>(nullptr, *symbol);
}

TEST_F(ProtoSymbolLibraryTest, FilesNameValuesByKeyAndNumber)
{
    ProtoSymbolLibrary().Load();
    EXPECT_EQ(CastOrThrow<StatusSymbolEnum>(*ReadSymbol("StatusSymbolEnum", 37)).CurrentEnum(), StatusKind::STUN);
    EXPECT_EQ(CastOrThrow<FxSymbolEnum>(*ReadSymbol("FxSymbolEnum", -1)).CurrentEnum(), FxType::NONE);
    // Both numbers are the same 32 bits, read unsigned and signed: 2786802821 - 4294967296 =
    // -1508164475. Either form must give BURST.
    for (const int64_t burst : {2786802821L, -1508164475L}) {
        const Ref<AbstractEnumSymbol> symbol = ReadSymbol("WeaponFireTypeFireEnum", burst);
        EXPECT_EQ(CastOrThrow<WeaponFireTypeSymbolEnum>(*symbol).CurrentEnum(), WeaponFireType::BURST);
    }
    // The class name is not the key here: this enumeration is published as
    // "WeaponFireTypeFireEnum".
    EXPECT_THROW(ReadSymbol("WeaponFireTypeSymbolEnum", 0), KeyNotFoundError);
    // The weapon's state is built by the nodes' own code, never named by a file.
    EXPECT_THROW(ReadSymbol("WeaponStateSymbolEnum", 4), KeyNotFoundError);
}

TEST_F(ProtoSymbolLibraryTest, EveryEnumerationIsPublishedOnceAndClonesBlank)
{
    ProtoSymbolLibrary().Load();
    const auto& symbols = Quillon::Provider<AbstractEnumSymbol>::Instance();
    // Pins the whole set, so publishing another enumeration means raising this count.
    EXPECT_EQ(13, symbols.GetKeys().size());
    const Ref<AbstractEnumSymbol> prototype = symbols.Get("Halberd.SymbolEnum.OrderSymbolEnum");
    const Ref<AbstractEnumSymbol> copy = prototype->Clone();
    EXPECT_NE(prototype.Get(), copy.Get());
    EXPECT_EQ("Halberd.SymbolEnum.OrderSymbolEnum", copy->enumKey);
    // A blank clone keeps its key but has no value selected, and looking up index 3 gives -1 or
    // empty text instead of throwing.
    EXPECT_EQ(-1, copy->currentIndexEnum);
    EXPECT_EQ(-1, copy->DisplayEnum(3));
    EXPECT_EQ("", copy->KeyFromIndex(3));
}

} // namespace
} // namespace Halberd
