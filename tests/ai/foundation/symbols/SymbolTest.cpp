/*
 * Checks how symbols, the named and typed values used by behaviours, are parsed, stored and looked
 * up. JSON becomes symbols through SymbolParser; a BehaviourDataProxy then reads and writes their
 * values, and the symbol's source decides where a value lives and who else sees it. The root
 * source holds what the proxies of one tree have in common, so tests make a second proxy on the
 * same root for another node and one on a new root for another tree.
 */
#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/symbols/BehaviourDataProxy.h"
#include "ai/runtime/symbols/ReferenceSymbol.h"
#include "ai/runtime/symbols/SymbolParser.h"
#include "support/ai/WorldTest.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

// A minimal enumeration to register as a prototype; it exists so that a parsed symbol has
// something to copy.
class SideSymbol final : public AbstractEnumSymbol
{
    DECLARE_TYPE(SideSymbol, AbstractEnumSymbol);

public:
    int DisplayEnum(int index) override { return index; }
    std::string KeyFromIndex(int index) const override { return index == 0 ? "Left" : "Right"; }
};

class SymbolTest : public WorldTest
{
protected:
    static SymbolList ParseOne(int type, std::string_view initValue)
    {
        // The doubled braces are fmt's escape for literal ones. The value is pasted in as raw
        // JSON, so text values must bring their own quotes.
        return SymbolParser::ParseSymbols(Json::Parse(
            fmt::format(R"([{{"name": "x", "source": 3, "type": {}, "initValue": {}}}])", type, initValue)));
    }

    Ref<RootSource> root = New<RootSource>();
    // Must stay below root, because members are initialised in order of declaration and the proxy
    // is built from it.
    BehaviourDataProxy proxy{root};
};

TEST_F(SymbolTest, ReadsEachKindOfInitialValue)
{
    // Values are fitted to the declared type: 2.5 becomes the int 2, and a Vector2 ignores a third
    // number. A quaternion's last number becomes the first constructor argument, so [1, 2, 3, 4]
    // gives (4, 1, 2, 3). Type 8 yields a symbol without content.
    const std::vector<std::tuple<int, std::string, DataValue>> cases = {
        {1, "true", true},
        {2, "2.5", 2},
        {3, "2", 2.0f},
        {4, R"("hi")", std::string("hi")},
        {5, "[1, 2, 3]", Vector2(1, 2)},
        {6, "[1, 2, 3]", Vector3(1, 2, 3)},
        {7, "[1, 2, 3, 4]", Color(1, 2, 3, 4)},
        {8, "7", {}},
        {10, "[1, 2, 3, 4]", Quaternion(4, 1, 2, 3)},
        {12, R"([{"Keyframe": [1, 2, 3, 4]}])", Curve({{1, 2, 3, 4}})},
        {14, R"({"RuntimeValue": 2.5})", 2.5f},
    };
    for (const auto& [type, initValue, content] : cases) {
        const Ref<Symbol> symbol = ParseOne(type, initValue).at(0);
        EXPECT_TRUE(IsSameData(symbol->content, content)) << "type " << type;
        EXPECT_NO_THROW(proxy.SetInternalSymbol(symbol)) << "type " << type;
    }
    // Type 0 still yields a symbol but without its name, whereas type 15 yields none at all. Too
    // few numbers for a vector throw rather than being filled up.
    EXPECT_EQ(ParseOne(0, "0").at(0)->name, "");
    EXPECT_TRUE(ParseOne(15, "0").empty());
    EXPECT_THROW(ParseOne(6, "[1, 2]"), IndexError);
}

TEST_F(SymbolTest, AnEnumerationIsACopyOfItsPrototype)
{
    const std::string_view value = R"({"enumKey": "Side", "enumIndex": 1})";
    // The prototype has to be registered under the key before a symbol that names it is parsed.
    EXPECT_THROW(ParseOne(13, value), KeyNotFoundError);

    const auto prototype = New<SideSymbol>();
    Provider<AbstractEnumSymbol>::Instance().Register("Side", prototype);
    const Ref<Symbol> symbol = ParseOne(13, value).at(0);
    proxy.SetInternalSymbol(symbol);

    EXPECT_EQ(proxy.AccessData<AbstractEnumSymbol>(nullptr, *symbol)->currentIndexEnum, 1);
    // The index from the JSON went into the copy only; a shared object would show 1 here as well.
    EXPECT_EQ(prototype->currentIndexEnum, -1);
}

TEST_F(SymbolTest, EachSourceIsSharedWithItsOwnCircle)
{
    // One row of the table below: a source, and whether a value written by one agent through one
    // proxy is found when the agent, the node or the tree differs.
    struct Case
    {
        SymbolSource source;
        bool byOtherAgent;
        bool byOtherNode;
        bool byOtherTree;
    };
    using enum SymbolSource;
    const auto writer = SpawnAgent();
    const auto other = SpawnAgent();
    BehaviourDataProxy otherNode(root);
    BehaviourDataProxy otherTree(New<RootSource>());

    // BEHAVIOUR values belong to one agent in one tree, and BLACKBOARD values follow the agent
    // across trees. GLOBAL ones are found everywhere. NODE values stay with one proxy whichever
    // agent asks, and SHARED ones with one tree.
    for (const Case& seen : {Case{BEHAVIOUR, false, true, false},
                             {BLACKBOARD, false, true, true},
                             {GLOBAL, true, true, true},
                             {NODE, true, false, false},
                             {SHARED, true, true, false}}) {
        const Symbol symbol("x", seen.source);
        SCOPED_TRACE(static_cast<int>(seen.source));
        proxy.UpdateData<int>(writer.Get(), symbol, 5);
        EXPECT_EQ(proxy.AccessData<int>(writer.Get(), symbol), 5);
        EXPECT_EQ(proxy.HasData<int>(other.Get(), symbol), seen.byOtherAgent);
        EXPECT_EQ(otherNode.HasData<int>(writer.Get(), symbol), seen.byOtherNode);
        EXPECT_EQ(otherTree.HasData<int>(writer.Get(), symbol), seen.byOtherTree);
    }
    EXPECT_EQ(writer->GetModule<BlackboardModule>()->data->Get<int>("x"), 5);

    // A symbol made without a source has its value written to the root's data for the agent, but
    // HasData does not report it.
    const Symbol unbound("unbound");
    proxy.UpdateData<int>(writer.Get(), unbound, 1);
    EXPECT_FALSE(proxy.HasData<int>(writer.Get(), unbound));
    EXPECT_EQ(root->GetAgentData(*writer).Get<int>("unbound"), 1);
    // Agent-bound sources need an agent, unlike the internal enumeration symbol above, which is
    // read with a null one.
    EXPECT_THROW(proxy.AccessData<int>(nullptr, Symbol("x", BEHAVIOUR)), NullError);
}

TEST_F(SymbolTest, InitialValuesNeverOverwrite)
{
    const auto count = New<Symbol>("count", SymbolSource::BEHAVIOUR, SymbolType::INT, 3);
    const auto set = New<Symbol>("set", SymbolSource::BEHAVIOUR, SymbolType::AGENT_SET);
    const auto target = New<Symbol>("target", SymbolSource::BLACKBOARD, SymbolType::AGENT);
    root->SetSymbols({count, set, target});
    const auto first = SpawnAgent();
    const auto second = SpawnAgent();

    root->InitializeAgent(*first);
    proxy.UpdateData<int>(first.Get(), *count, 9);
    // The second initialisation of the same agent must leave the 9 alone, while an agent
    // initialised for the first time starts from 3.
    root->InitializeAgent(*first);
    root->InitializeAgent(*second);

    EXPECT_EQ(proxy.AccessData<int>(first.Get(), *count), 9);
    EXPECT_EQ(proxy.AccessData<int>(second.Get(), *count), 3);
    // A set symbol without initial content gives each agent a set of its own. An agent symbol
    // without content creates no entry.
    EXPECT_NE(proxy.AccessData<AgentSet>(first.Get(), *set), proxy.AccessData<AgentSet>(second.Get(), *set));
    EXPECT_FALSE(proxy.HasData<Agent>(first.Get(), *target));
    // The content must already have the declared type: a float is refused for an INT symbol, not
    // converted.
    EXPECT_THROW(root->AddSymbol(New<Symbol>("bad", SymbolSource::SHARED, SymbolType::INT, 1.0f)), CastError);
}

TEST_F(SymbolTest, AnUnknownNameIsTheAgentInATreeAndBlankElsewhere)
{
    const auto known = New<Symbol>("known");
    root->AddSymbol(known);
    // The same name is now known to both the root and the proxy, and the root's symbol is the one
    // that must be found.
    proxy.SetInternalSymbol(New<Symbol>("known"));
    const Json entry = Json::Parse(R"({"parameters": ["typo", "known", "other"]})");

    SymbolParser::ReadInto(proxy, entry, SymbolParser::UnknownName::BLANK);
    EXPECT_FALSE(proxy.ParametersExist(0));
    EXPECT_EQ(proxy.parameters.at(1), known);

    // Reading again replaces the earlier parameters. Both unknown names now resolve to one and the
    // same "ME" symbol.
    SymbolParser::ReadInto(proxy, entry, SymbolParser::UnknownName::ME);
    EXPECT_EQ(proxy.parameters.at(0)->name, "ME");
    EXPECT_EQ(proxy.parameters.at(0), proxy.parameters.at(2));
}

TEST_F(SymbolTest, TheReferenceTableSkipsFaultyAndRepeatedRows)
{
    // Only the first row survives: the second repeats its id, the third has text where a number is
    // needed, and the last has no path. The numeric text "1.5" is accepted, and the Soldier_Key
    // column does not become a reference.
    AddResources({{"JSON/Data/Soldier_Abilities.json", R"({"Soldier_Balancing": [
        {"FunctionId": "Frag", "BT_Path": "BT/Frag", "Soldier_Key": "x", "Damage": 2, "Radius": "1.5"},
        {"FunctionId": "Frag", "BT_Path": "BT/Other"},
        {"FunctionId": "Broken", "BT_Path": "BT/Broken", "Damage": "lots"},
        {"FunctionId": "Passive"}]})"}});
    ReferenceSymbolParser::Parse();

    auto& references = Provider<ReferenceSymbol>::Instance();
    EXPECT_EQ(references.GetKeys(), std::vector<std::string>{"Frag"});
    EXPECT_EQ(references.Get("Frag")->ToString(),
              "ReferenceSymbol. FunctionId Frag. BTPath BT/Frag. References "
              "[(Ref Key : Damage. Ref Value : 2),(Ref Key : Radius. Ref Value : 1.5)].");
    EXPECT_EQ(console.Take("ReferenceSymbol Frag is already register."), 1);
    EXPECT_EQ(console.Take("Field Damage \"lots\" cannot be parse as float"), 1);
}

} // namespace

} // namespace Quillon
