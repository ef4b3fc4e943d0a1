/*
 * Turns JSON lists into symbols with typed initial values and ties a node's parameters and outputs
 * to them. ReadInto drives the work for a node: its own symbols first, then the two lists, which
 * either declare symbols or name known ones. Names are looked up through the proxy, and the caller
 * chooses what an unknown name becomes. Nothing here catches errors, so an exception from one
 * entry ends the whole read.
 */
#include "ai/runtime/symbols/SymbolParser.h"

#include "ai/foundation/registries/Provider.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/symbols/AbstractEnumSymbol.h"
#include "ai/runtime/symbols/BehaviourDataProxy.h"
#include "base/containers/Lists.h"
#include "base/json/JsonConversions.h"

namespace Quillon::SymbolParser {
namespace {

/// The first COUNT numbers of an array, and zeros after them.
template <int COUNT>
Vector4 ReadNumbers(const Json& array)
{
    Vector4 numbers;
    for (int index = 0; index < COUNT; ++index) {
        numbers[index] = ConvertTo<float>(At(array.AsArray(), index));
    }
    return numbers;
}

Curve ReadCurve(const Json& keys)
{
    Curve curve;
    for (const Json& key : keys.AsArray()) {
        const Vector4 numbers = ReadNumbers<4>(key.At("Keyframe"));
        curve.AddKey({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return curve;
}

Ref<Object> ReadEnum(const Json& value)
{
    const std::string key = ConvertTo<std::string>(value.At("enumKey"));
    const Ref<AbstractEnumSymbol> prototype = Provider<AbstractEnumSymbol>::Instance().Get(key);
    if (!prototype) {
        throw KeyNotFoundError("There is no enumeration symbol named " + key);
    }
    // The registered prototype serves every symbol of this enumeration, so the index is set on a
    // clone.
    const Ref<AbstractEnumSymbol> symbol = prototype->Clone();

    // Some enumerations are of unsigned ids, which keep their 32 bits.
    const auto index = ConvertTo<int64_t>(value.At("enumIndex"));
    // 4294967295 passes as uint32_t and becomes -1, the same 32 bits. A negative number is
    // narrowed straight to int.
    symbol->currentIndexEnum =
        index < 0 ? Numbers::Narrow<int>(index) : static_cast<int>(Numbers::Narrow<uint32_t>(index));
    return symbol;
}

DataValue ReadContent(SymbolType type, const Json& entry)
{
    // Looked up only by the cases that call it, so an AGENT or AGENT_SET entry may leave
    // "initValue" out.
    const auto value = [&entry]() -> const Json& { return entry.At("initValue"); };
    switch (type) {
    case SymbolType::BOOL:
        return ConvertTo<bool>(value());
    case SymbolType::INT:
        return ConvertTo<int>(value());
    case SymbolType::FLOAT:
        return ConvertTo<float>(value());
    case SymbolType::STRING:
        return ConvertTo<std::string>(value());
    case SymbolType::VECTOR2:
        return Vector2(ReadNumbers<2>(value()));
    case SymbolType::VECTOR3:
        return Vector3(ReadNumbers<3>(value()));
    case SymbolType::COLOR: {
        // A list of three numbers leaves the fourth component at 0.
        const Vector4 numbers = ReadNumbers<4>(value());
        return Color(numbers.x, numbers.y, numbers.z, numbers.w);
    }
    case SymbolType::QUATERNION: {
        const Vector4 numbers = ReadNumbers<4>(value());
        // The file puts w last and the constructor takes it first: [0, 0, 0, 1] becomes
        // Quaternion(1, 0, 0, 0).
        return Quaternion(numbers.w, numbers.x, numbers.y, numbers.z);
    }
    case SymbolType::AGENT_SET:
        return Ref<Object>(New<AgentSet>());
    case SymbolType::CURVE:
        return ReadCurve(value());
    case SymbolType::ENUM:
        return ReadEnum(value());
    case SymbolType::REFERENCE:
        // Gives a plain float, which is why ParseSymbols declares such a symbol as FLOAT. Kept as
        // REFERENCE, it would fail the type check when the root registers it.
        return ConvertTo<float>(value().At("RuntimeValue"));
    default:
        return {};
    }
}

Ref<Symbol> Resolve(const std::string& name, BehaviourDataProxy& dataProxy, UnknownName unknownName)
{
    if (Ref<Symbol> symbol = dataProxy.GetSymbolFrom(name)) {
        return symbol;
    }
    // DeclareMe may add the ME symbol to the root, so reading a node can change the root's list.
    // In the other case each unknown name gets a blank symbol of its own.
    return unknownName == UnknownName::ME ? dataProxy.rootData->DeclareMe() : New<Symbol>();
}

} // namespace

SymbolList ParseSymbols(const Json& list)
{
    SymbolList symbols;
    for (const Json& entry : list.AsArray()) {
        const std::string name = ConvertTo<std::string>(entry.At("name"));
        const auto source = static_cast<SymbolSource>(ConvertTo<int>(entry.At("source")));
        const auto type = static_cast<SymbolType>(ConvertTo<int>(entry.At("type")));
        // Relies on UNDEFINED being the first and REFERENCE the last enumerator. A type added
        // after REFERENCE would be skipped here.
        if (type < SymbolType::UNDEFINED || type > SymbolType::REFERENCE) {
            continue;
        }
        // An UNDEFINED entry loses its name, so ParametersExist is false for its index, but it
        // keeps its place and later indexes do not shift.
        symbols.push_back(New<Symbol>(type == SymbolType::UNDEFINED ? "" : name, source,
                                      type == SymbolType::REFERENCE ? SymbolType::FLOAT : type,
                                      ReadContent(type, entry)));
    }
    return symbols;
}

SymbolList ParseOwnSymbols(const Json& owner)
{
    const Json* list = owner.Find("symbols");
    return list ? ParseSymbols(*list) : SymbolList();
}

SymbolList TryParseFromJSONSymbols(std::string_view key, const Json& owner, BehaviourDataProxy& dataProxy,
                                   UnknownName unknownName)
{
    const Json* list = owner.Find(key);
    if (!list) {
        return {};
    }
    // A single entry that is not an object makes the whole list count as names. An empty list
    // passes this test and gives no symbols.
    if (std::ranges::all_of(list->AsArray(), &Json::IsObject)) {
        return ParseSymbols(*list);
    }
    SymbolList symbols;
    for (const Json& name : list->AsArray()) {
        symbols.push_back(Resolve(ConvertTo<std::string>(name), dataProxy, unknownName));
    }
    return symbols;
}

void ReadInto(BehaviourDataProxy& dataProxy, const Json& entry, UnknownName unknownName)
{
    // Has to come first, because the parameters and outputs may name these symbols. Read later,
    // such names would count as unknown.
    dataProxy.SetInternalSymbols(ParseOwnSymbols(entry));
    dataProxy.parameters = TryParseFromJSONSymbols("parameters", entry, dataProxy, unknownName);
    dataProxy.outputs = TryParseFromJSONSymbols("outputs", entry, dataProxy, unknownName);
}

} // namespace Quillon::SymbolParser
