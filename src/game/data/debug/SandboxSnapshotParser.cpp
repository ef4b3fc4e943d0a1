/*
 * Turns saved JSON text into a sandbox snapshot, or into the default one when the text cannot be
 * used whole. Parse looks up each key through Member and converts its value with the Read
 * specialisation for the field's type. A Read that meets an unsuitable value throws WrongValue,
 * which Parse catches, so a half-filled snapshot is dropped rather than returned. A last check
 * makes sure that the lists still describe the same soldiers.
 */
#include "game/data/debug/SandboxSnapshotParser.h"

#include "base/json/Json.h"
#include "base/text/Unicode.h"
#include "game/data/debug/SandboxModel.h"

#include <cmath>
#include <limits>

namespace Halberd::SandboxSnapshotParser {

namespace {

constexpr char DEFAULT_ARENA[] = "Warehouse";
constexpr char DEFAULT_TEMPLATE[] = "Template_Sandbox";

/// Thrown for a value of the wrong type; the caller falls back to the default snapshot.
struct WrongValue
{
};

// An exact key wins over one that differs in case, wherever each stands; among several inexact
// ones the first is taken. The pointer leads into the given members, so it is good only as long as
// they are.
const Json* Member(const Json::Members& members, std::string_view key)
{
    if (const Json* exact = members.Find(key)) {
        return exact;
    }
    for (const auto& [name, value] : members) {
        if (Unicode::EqualsIgnoreCase(name, key)) {
            return &value;
        }
    }
    return nullptr;
}

const Json::Array& ArrayOf(const Json& value)
{
    if (!value.IsArray()) {
        throw WrongValue();
    }
    return value.AsArray();
}

template <class T>
T Read(const Json& value);

template <>
std::string Read(const Json& value)
{
    // Null counts as empty text, whereas a null in place of a number, flag or list is a wrong
    // value.
    if (value.IsNull()) {
        return {};
    }
    if (!value.IsText()) {
        throw WrongValue();
    }
    return value.AsText();
}

template <>
bool Read(const Json& value)
{
    if (!value.IsBool()) {
        throw WrongValue();
    }
    return value.AsBool();
}

template <>
uint32_t Read(const Json& value)
{
    // An integer may be held as signed or unsigned, so the range is tested in the form it has
    // before the cast. 4294967295 passes, while -1 and 4294967296 are refused instead of wrapping
    // round.
    if (!value.IsInteger() || (value.IsInt64() && value.AsInt64() < 0) ||
        (!value.IsInt64() && value.AsUInt64() > std::numeric_limits<uint32_t>::max()) ||
        (value.IsInt64() && value.AsInt64() > std::numeric_limits<uint32_t>::max())) {
        throw WrongValue();
    }
    return static_cast<uint32_t>(value.IsInt64() ? value.AsInt64() : value.AsUInt64());
}

template <>
int Read(const Json& value)
{
    // Negative values are let through, since -1 stands for no cover or no target.
    if (!value.IsInt64() || value.AsInt64() < std::numeric_limits<int>::min() ||
        value.AsInt64() > std::numeric_limits<int>::max()) {
        throw WrongValue();
    }
    return static_cast<int>(value.AsInt64());
}

template <>
float Read(const Json& value)
{
    if (!value.IsNumber() || !std::isfinite(value.AsDouble())) {
        throw WrongValue();
    }
    const auto number = static_cast<float>(value.AsDouble());
    // The second test catches numbers that fit a double but not a float: 1e39 is finite until it
    // is narrowed.
    if (!std::isfinite(number)) {
        throw WrongValue();
    }
    return number;
}

template <>
Vector2 Read(const Json& value)
{
    const Json::Array& pair = ArrayOf(value);
    if (pair.size() != 2) {
        throw WrongValue();
    }
    return {Read<float>(pair[0]), Read<float>(pair[1])};
}

// Appends to the list, which must therefore start empty. A missing key adds nothing, but a key
// whose value is not an array throws.
template <class T>
void ReadList(const Json::Members& members, std::string_view key, std::vector<T>& list)
{
    if (const Json* value = Member(members, key)) {
        for (const Json& item : ArrayOf(*value)) {
            list.push_back(Read<T>(item));
        }
    }
}

} // namespace

SandboxSnapshot DefaultSnapshot()
{
    SandboxSnapshot snapshot;
    snapshot.arena = DEFAULT_ARENA;
    snapshot.templateName = DEFAULT_TEMPLATE;
    return snapshot;
}

SandboxSnapshot Parse(std::string_view json)
{
    Json document;
    try {
        document = Json::Parse(json);
    } catch (const FormatError&) {
        return DefaultSnapshot();
    }
    if (!document.IsObject()) {
        return DefaultSnapshot();
    }
    // A reference into the document, which has to outlive all the reading below.
    const Json::Members& members = document.AsObject();
    SandboxSnapshot snapshot;
    try {
        if (const Json* arena = Member(members, "arena")) {
            snapshot.arena = Read<std::string>(*arena);
        }
        if (const Json* templateName = Member(members, "template")) {
            snapshot.templateName = Read<std::string>(*templateName);
        }
        ReadList(members, "soldierIds", snapshot.soldierIds);
        ReadList(members, "soldierTeams", snapshot.soldierTeams);
        ReadList(members, "soldierPositions", snapshot.soldierPositions);
        ReadList(members, "soldierCoverIds", snapshot.soldierCoverIds);
        ReadList(members, "soldierImmortalState", snapshot.soldierImmortalState);
        ReadList(members, "soldierFiringState", snapshot.soldierFiringState);
        ReadList(members, "soldierTargetIndexes", snapshot.soldierTargetIndexes);
        ReadList(members, "soldierStrafState", snapshot.soldierStrafState);
    } catch (const WrongValue&) {
        return DefaultSnapshot();
    }

    // The ids set the expected length. Two ids without any teams compare 2 with 0 and give the
    // default, whereas an empty object passes with every list at 0 and yields a snapshot with
    // empty names, not the default ones.
    const size_t count = snapshot.soldierIds.size();
    const bool isParallel = snapshot.soldierTeams.size() == count && snapshot.soldierPositions.size() == count &&
                            snapshot.soldierCoverIds.size() == count && snapshot.soldierImmortalState.size() == count &&
                            snapshot.soldierFiringState.size() == count &&
                            snapshot.soldierTargetIndexes.size() == count && snapshot.soldierStrafState.size() == count;
    return isParallel ? snapshot : DefaultSnapshot();
}

} // namespace Halberd::SandboxSnapshotParser
