/*
 * Reads typed values from YAML and writes them as symbols. The table KINDS joins a type's name to
 * its SymbolType and its reader. Read picks the kind from the shape of the node, OfType from a
 * name, and both turn to the catalogue's enumerations when no kind fits. ToSymbol then gives the
 * result the form of a symbol list's entry.
 */
#include "content-tool/ai/SymbolValues.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/types/MathCodecs.h"
#include "content-tool/pipeline/SourceFile.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

// For types that Json takes as they are. The overloads below are preferred for their own types,
// because they are no templates.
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

// Each keyframe becomes an object with the one member "Keyframe", and a curve without keys an
// empty list.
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
    // T() is 0 for an int and false for a bool, so a type without a value still gets a Json that
    // is not null.
    return Encode(node ? SourceFile::Read<T>(*node) : T());
}

struct ValueKind
{
    std::string_view name;
    SymbolType type;
    /// Null for what only the running game can give a value.
    Json (*read)(const YamlNode*) = nullptr;
};

// The last three have no reader. They can be declared by type, but `{agent: ...}` fails in
// ReadKind.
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

SymbolValue EnumeratorOf(const std::string& key, int64_t number)
{
    return {SymbolType::ENUM, Json::Members{{"enumKey", key}, {"enumIndex", number}}};
}

/// `Type.NAME`, or for flags `Type.ONE|OTHER`.
std::optional<SymbolValue> ReadEnumerator(const YamlNode& node, const AiCatalogue& catalogue)
{
    const size_t dot = node.text.find('.');
    // Without a dot this looks up the whole text, and the test below turns it away. `ME.position`
    // also comes back as none, as long as no enumeration is called `ME`, and the caller can then
    // take it for a symbol.
    const std::string* key = catalogue.FindEnumerationKey(node.text.substr(0, dot));
    if (!key || dot == std::string::npos) {
        return std::nullopt;
    }
    const EnumTable names = catalogue.enumerationsByKey.At(*key).Names();
    int64_t number = 0;
    SourceFile::ReadWith(node, [&](const Json&) {
        for (const std::string& name : Strings::Split(node.text.substr(dot + 1), '|')) {
            // Flags are joined bit by bit: names worth 1 and 4 give 5. A single name keeps its
            // number.
            number |= names.Parse(name);
        }
    });
    return EnumeratorOf(*key, number);
}

} // namespace

std::optional<SymbolValue> SymbolValue::Read(const YamlNode& node, const AiCatalogue& catalogue)
{
    if (node.IsList()) {
        // A list of any length but two is read as a vector3. Four numbers need their type, as in
        // `{quaternion: [0, 0, 0, 1]}`.
        return ReadKind(Count(node.children) == 2 ? "vector2" : "vector3", node);
    }
    if (node.IsMap()) {
        if (Count(node.children) != 1) {
            node.Fail("A value with its type is written as {type: value}");
        }
        // The single child carries both parts, the type as its key and the value as its content.
        // `{float: 3}` is the way to a float that looks whole.
        return ReadKind(node.children.front().key, node.children.front());
    }
    // Comes before the scalar is interpreted, so that `"3"` and `"true"` stay texts.
    if (node.isQuoted) {
        return SymbolValue{SymbolType::STRING, node.text};
    }
    const Json scalar = node.ToJson();
    if (scalar.IsNumber()) {
        return ReadKind(scalar.IsInteger() ? "int" : "float", node);
    }
    return scalar.IsBool() ? ReadKind("bool", node) : ReadEnumerator(node, catalogue);
}

// Built-in kinds come first, so an enumeration with the name of one would not be found.
std::optional<SymbolValue> SymbolValue::OfType(std::string_view typeName, const AiCatalogue& catalogue)
{
    if (const ValueKind* kind = FindKind(typeName)) {
        return SymbolValue{kind->type, kind->read ? kind->read(nullptr) : Json()};
    }
    const std::string* key = catalogue.FindEnumerationKey(typeName);
    // No enumerator is named here, so the index is -1.
    return key ? std::optional(EnumeratorOf(*key, -1)) : std::nullopt;
}

Json SymbolValue::ToSymbol(std::string_view name, SymbolSource source) const
{
    Json symbol;
    symbol.Set("name", name);
    symbol.Set("source", static_cast<int>(source));
    symbol.Set("type", static_cast<int>(type));
    // Null marks kinds without a reader, such as agents. Values like 0 and false are written.
    if (!initValue.IsNull()) {
        symbol.Set("initValue", initValue);
    }
    return symbol;
}

} // namespace ContentTool
