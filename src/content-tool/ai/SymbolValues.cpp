#include "content-tool/ai/SymbolValues.h"

#include "ai/foundation/registries/Provider.h"
#include "ai/foundation/symbols/AbstractEnumSymbol.h"
#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/types/MathCodecs.h"
#include "content-tool/pipeline/SourceFile.h"

#include <fmt/format.h>

namespace ContentTool {

using Quillon::AbstractEnumSymbol;

namespace {

template <class T>
Json Encode(const T& value)
{
    return value;
}

Json Encode(Vector2 value)
{
    return Json::Array{value.x, value.y};
}

Json Encode(Vector3 value)
{
    return Json::Array{value.x, value.y, value.z};
}

Json Encode(Quaternion value)
{
    return Json::Array{value.x, value.y, value.z, value.w};
}

Json Encode(Color value)
{
    return Json::Array{value.r, value.g, value.b, value.a};
}

Json Encode(const Curve& curve)
{
    Json keys = Json::Array();
    for (const Keyframe& key : curve.Keys()) {
        keys.Add({}).Set("Keyframe", Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    }
    return keys;
}

/// The empty value when there is no node.
template <class T>
Json ReadAs(const YamlNode* node)
{
    return Encode(node ? SourceFile::Read<T>(*node) : T());
}

struct ValueKind
{
    std::string_view name;
    SymbolType type;
    /// Null for what only the running game can give a value.
    Json (*read)(const YamlNode*) = nullptr;
};

constexpr ValueKind KINDS[] = {
    {"bool", SymbolType::BOOL, &ReadAs<bool>},
    {"int", SymbolType::INT, &ReadAs<int>},
    {"float", SymbolType::FLOAT, &ReadAs<float>},
    {"string", SymbolType::STRING, &ReadAs<std::string>},
    {"vector2", SymbolType::VECTOR2, &ReadAs<Vector2>},
    {"vector3", SymbolType::VECTOR3, &ReadAs<Vector3>},
    {"quaternion", SymbolType::QUATERNION, &ReadAs<Quaternion>},
    {"color", SymbolType::COLOR, &ReadAs<Color>},
    {"curve", SymbolType::CURVE, &ReadAs<Curve>},
    {"agent", SymbolType::AGENT},
    {"agentSet", SymbolType::AGENT_SET},
    {"smartObject", SymbolType::SMART_OBJECT},
};

const ValueKind* FindKind(std::string_view name)
{
    return FindFirst(KINDS, [name](const ValueKind& kind) { return kind.name == name; });
}

SymbolValue ReadKind(std::string_view name, const YamlNode& node)
{
    const ValueKind* kind = FindKind(name);
    if (!kind || !kind->read) {
        node.Fail(fmt::format("A value cannot be written as '{}'", name));
    }
    return {kind->type, kind->read(&node)};
}

struct Enumeration
{
    std::string key;
    const EnumTable* names;

    SymbolValue ValueOf(int64_t number) const
    {
        return {SymbolType::ENUM, Json::Members{{"enumKey", key}, {"enumIndex", number}}};
    }
};

std::optional<Enumeration> FindEnumeration(std::string_view typeName)
{
    const auto& registry = Quillon::Provider<AbstractEnumSymbol>::Instance();
    for (const std::string& key : registry.GetKeys()) {
        if (const EnumTable* names = registry.Get(key)->Names(); names && names->TypeName() == typeName) {
            return Enumeration{key, names};
        }
    }
    return std::nullopt;
}

/// `Type.NAME`, or for flags `Type.ONE|OTHER`.
std::optional<SymbolValue> ReadEnumerator(const YamlNode& node)
{
    const size_t dot = node.text.find('.');
    const std::optional<Enumeration> enumeration = FindEnumeration(node.text.substr(0, dot));
    if (!enumeration || dot == std::string::npos) {
        return std::nullopt;
    }
    int64_t number = 0;
    SourceFile::ReadWith(node, [&](const Json&) {
        for (const std::string& name : Strings::Split(node.text.substr(dot + 1), '|')) {
            number |= enumeration->names->Parse(name);
        }
    });
    return enumeration->ValueOf(number);
}

} // namespace

std::optional<SymbolValue> SymbolValue::Read(const YamlNode& node)
{
    if (node.IsList()) {
        return ReadKind(Count(node.children) == 2 ? "vector2" : "vector3", node);
    }
    if (node.IsMap()) {
        if (Count(node.children) != 1) {
            node.Fail("A value with its type is written as {type: value}");
        }
        return ReadKind(node.children.front().key, node.children.front());
    }
    if (node.isQuoted) {
        return SymbolValue{SymbolType::STRING, node.text};
    }
    const Json scalar = node.ToJson();
    if (scalar.IsNumber()) {
        return ReadKind(scalar.IsInteger() ? "int" : "float", node);
    }
    return scalar.IsBool() ? ReadKind("bool", node) : ReadEnumerator(node);
}

std::optional<SymbolValue> SymbolValue::OfType(std::string_view typeName)
{
    if (const ValueKind* kind = FindKind(typeName)) {
        return SymbolValue{kind->type, kind->read ? kind->read(nullptr) : Json()};
    }
    const std::optional<Enumeration> enumeration = FindEnumeration(typeName);
    return enumeration ? std::optional(enumeration->ValueOf(-1)) : std::nullopt;
}

Json SymbolValue::ToSymbol(std::string_view name, SymbolSource source) const
{
    Json symbol;
    symbol.Set("name", name);
    symbol.Set("source", static_cast<int>(source));
    symbol.Set("type", static_cast<int>(type));
    if (!initValue.IsNull()) {
        symbol.Set("initValue", initValue);
    }
    return symbol;
}

} // namespace ContentTool
