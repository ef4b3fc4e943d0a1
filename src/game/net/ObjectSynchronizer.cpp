/*
 * Merges a JSON object into a described object by walking the fields the object syncs, not the
 * JSON's members, so a member without such a field is ignored. SyncObject parses and SyncAnswer
 * checks for an object; SyncMembers then makes one PropertyMerger for each field that the JSON
 * names. The merger overrides steps of ConvertingReader, and for a nested model it calls
 * SyncMembers again, so the walk recurses with a new merger per nested field. Errors are caught at
 * the innermost element, entry or field, so its siblings still merge. The synced fields of a type
 * are worked out once and cached.
 */
#include "game/net/ObjectSynchronizer.h"

#include "base/containers/Lists.h"
#include "base/json/Json.h"
#include "base/log/Console.h"
#include "framework/data/ConvertingReader.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// A boolean, a number or a text, or an optional one.
bool IsSimple(const ValueType& type)
{
    // Optionals are unwrapped first, so an optional number is simple and an optional enum is not.
    if (type.kind == ValueKind::OPTIONAL) {
        return IsSimple(type.As<OptionalType>().Element());
    }
    if (type.kind != ValueKind::SCALAR) {
        return false;
    }
    const ScalarKind kind = type.As<ScalarType>().scalarKind;
    // Enums do not count, so a bad enum field takes the later branches of MergeValue, where
    // TryConvert does not blank it.
    return kind != ScalarKind::ENUM && kind != ScalarKind::OTHER;
}

bool IsEnum(const ValueType& type)
{
    return type.kind == ValueKind::SCALAR && type.As<ScalarType>().scalarKind == ScalarKind::ENUM;
}

/// Merges one property of one object, and words the warnings about it.
class PropertyMerger final : private ConvertingReader
{
public:
    PropertyMerger(ObjectSynchronizer& synchronizer, DescribedValue target, const FieldInfo& property)
        : _synchronizer(synchronizer), _target(target), _property(property)
    {
    }

    void Merge(const Json& json)
    {
        // Guard wraps Edit as well as the merge, so an exception from either ends this field alone
        // and SyncMembers goes on to the next.
        Guard([&] { _property.Edit(_target.address, [&](void* value) { MergeValue(value, json); }); });
    }

private:
    void MergeValue(void* value, const Json& json)
    {
        const ValueType& type = _property.Type();
        const auto* mark = _property.FindMark<SyncProperty>();
        const auto read = [&](void* destination) { ReadValue(type, destination, json); };
        if (IsSimple(type)) {
            // After a failed conversion the field is replaced with nothing written into it, so a
            // stale value is not taken for the server's.
            if (!TryConvert(type, json, [&] { read(value); })) {
                type.Replace(value, [](void*) {});
            }
        } else if (mark && mark->isArray) {
            // Set before the read, because AppendSimpleValues consults it to decide on padding.
            _isArray = true;
            type.Replace(value, read);
        } else {
            // The check must come before the read: it throws to the Guard in Merge, and the absent
            // container is left as it was.
            RequireContainer(type, value);
            read(value);
        }
    }

    /// A list or a map is filled in place, so an absent one cannot be.
    void RequireContainer(const ValueType& type, const void* value) const
    {
        // An optional that holds nothing goes on to the kind test. An absent record passes that
        // too and is left to ReadOptional.
        if (type.kind != ValueKind::OPTIONAL || type.As<OptionalType>().Find(value)) {
            return;
        }
        const ValueKind kind = type.As<OptionalType>().Element().kind;
        if (kind == ValueKind::LIST) {
            throw NullError("Convert list field did not exit cleanly : " + _property.Name());
        }
        if (kind == ValueKind::MAP) {
            throw NullError("Convert dictionary field did not exit cleanly : " + _property.Name());
        }
    }

    void ReadFields(DescribedValue target, const Json& json) override
    {
        // Going back through SyncMembers applies the nested type's own list of synced fields, and
        // each of those fields gets its own Guard.
        if (IsModel(json)) {
            _synchronizer.SyncMembers(target, json.AsObject());
        }
    }

    void ReadOwner(const ReferenceType& type, void* reference, const Json& json) override
    {
        // The test comes before the base reader, so a null or a stray number in the JSON does not
        // touch the reference already held.
        if (IsModel(json)) {
            ConvertingReader::ReadOwner(type, reference, json);
        }
    }

    void ReadOptional(const OptionalType& type, void* optional, const Json& json) override
    {
        // Only an optional record is screened. For other elements the base reader gets the JSON as
        // it is, null included.
        if (type.Element().kind != ValueKind::RECORD || IsModel(json)) {
            ConvertingReader::ReadOptional(type, optional, json);
        }
    }

    /// Null in a model's place is worth a warning. Any other value but an object is passed over.
    static bool IsModel(const Json& json)
    {
        if (json.IsNull()) {
            throw NullError("The member is null");
        }
        return json.IsObject();
    }

    void ReadScalar(const ScalarType& type, void* value, const Json& json) override
    {
        // Text is refused even if it spells one of the enum's values; a number goes on to the base
        // reader.
        if (type.scalarKind == ScalarKind::ENUM && json.IsText()) {
            throw CastError(fmt::format("A {} is sent as a number", type.name));
        }
        // Kinds marked OTHER are passed over without a warning, except a field that is itself a
        // Json. The comparison is by address, so it relies on ValueTypeOf giving the same
        // descriptor each time.
        if (type.scalarKind != ScalarKind::OTHER || &type == &ValueTypeOf<Json>()) {
            ConvertingReader::ReadScalar(type, value, json);
        }
    }

    void ReadList(const ListType& type, void* list, const Json& json) override
    {
        // Cleared before the null test, so a null costs a warning and leaves the list empty, not
        // with its old elements.
        type.Clear(list);
        if (json.IsNull()) {
            throw NullError("Json list fields did not contain property name : " + _property.Name());
        }
        // Enum elements are converted one by one like simple ones, though an enum field is not
        // treated as simple.
        if (IsSimple(type.Element()) || IsEnum(type.Element())) {
            AppendSimpleValues(type, list, json.AsArray());
        } else {
            AppendModels(type, list, json.AsArray());
        }
    }

    void AppendSimpleValues(const ListType& type, void* list, const Json::Array& elements)
    {
        // Counts the elements that did not convert. For a list of numbers, [1, "x", 3] appends 1
        // and 3 and leaves one out.
        int leftOut = 0;
        for (const Json& element : elements) {
            const auto read = [&](void* value) { ReadValue(type.Element(), value, element); };
            if (!TryConvert(type.Element(), element, [&] { type.Append(list, read); })) {
                ++leftOut;
            }
        }
        // Restores the length the server sent when the field is marked isArray: the example above
        // becomes 1, 3 and a blank. Blanks go at the end, not where the bad element stood. Other
        // lists just end up shorter.
        for (int blank = 0; _isArray && blank < leftOut; ++blank) {
            type.Append(list, [](void*) {});
        }
    }

    void AppendModels(const ListType& type, void* list, const Json::Array& elements)
    {
        // The whole list is checked before the first append. One stray element refuses them all,
        // and as ReadList has cleared the list already, it stays empty.
        if (const Json* stray = FindFirst(elements, [](const Json& element) { return !element.IsObject(); })) {
            throw CastError(fmt::format("An element is {}, not an object", stray->KindName()));
        }
        for (const Json& element : elements) {
            type.Append(list, [&](void* model) { ReadValue(type.Element(), model, element); });
        }
    }

    /// The server sends an empty map as an empty array.
    void ReadMap(const MapType& type, void* map, const Json& json) override
    {
        // Anything but an object, null included, leaves the map empty without a warning.
        type.Clear(map);
        if (!json.IsObject()) {
            return;
        }
        for (const auto& [name, member] : json.AsObject()) {
            AddEntry(type, map, name, member);
        }
    }

    void AddEntry(const MapType& type, void* map, const std::string& name, const Json& member)
    {
        // JSON names are text, so the name is wrapped as a Json value for the scalar reader to
        // convert, such as "12" for a numeric key.
        const Json keyText = name;
        // Tells the catch which half failed. With the name "abc" and a numeric key it is still
        // false, so the warning names the key's type and "abc", not the member.
        bool hasKey = false;
        try {
            type.Set(map, [&](void* key, void* value) {
                // Calls the base reader directly, because the ReadScalar override would refuse the
                // text of an enum key.
                ConvertingReader::ReadScalar(type.Key(), key, keyText);
                hasKey = true;
                ReadEntryValue(type.Element(), value, member);
            });
        } catch (const Error& error) {
            WarnOfConversion(hasKey ? type.Element() : type.Key(), hasKey ? member : keyText, error);
        }
    }

    /// A model that cannot be merged stays in the map, blank.
    void ReadEntryValue(const ValueType& type, void* value, const Json& member)
    {
        // An error in a simple value goes up to AddEntry. A model's error is caught below instead,
        // so that Set completes and the entry remains.
        if (IsSimple(type)) {
            ReadValue(type, value, member);
            return;
        }
        // Reading an empty object first gives the entry a blank model, which is there even if the
        // member turns out not to be an object.
        if (type.kind == ValueKind::OWNER) {
            ReadValue(type, value, Json::Members());
        }
        Guard([&] {
            if (!member.IsObject()) {
                throw CastError(fmt::format("An entry is {}, not an object", member.KindName()));
            }
            ReadValue(type, value, member);
        });
    }

    void Guard(FunctionRef<void()> merge) const
    {
        try {
            merge();
        } catch (const std::exception& exception) {
            Console::Warning(FailureText());
            Console::Warning("Exception caught: " + Console::Describe(exception));
        }
    }

    // Warns and returns false instead of throwing, so the caller can blank the field or count the
    // element.
    bool TryConvert(const ValueType& type, const Json& source, FunctionRef<void()> convert) const
    {
        try {
            convert();
            return true;
        } catch (const Error& error) {
            WarnOfConversion(type, source, error);
            return false;
        }
    }

    void WarnOfConversion(const ValueType& type, const Json& source, const Error& error) const
    {
        Console::Warning(FailureText() + " // Exception : " + Console::Describe(error));
        Console::Warning(fmt::format("Convert.ChangeType from {} Value: {} to {} Failed", source.KindName(),
                                     source.ToText(), type.name));
    }

    std::string FailureText() const
    {
        return fmt::format("SyncObject for object: {} did not exit cleanly for PropertyInfo: {}",
                           _target.type.QualifiedName(), _property.Name());
    }

    ObjectSynchronizer& _synchronizer;
    DescribedValue _target;
    const FieldInfo& _property;
    bool _isArray = false;
};

// Unreadable text becomes a null Json, which SyncAnswer then passes over because it is not an
// object.
Json ParseAnswer(std::string_view text)
{
    try {
        return Json::Parse(text, Json::Syntax::LENIENT);
    } catch (const FormatError& error) {
        Console::Warning("Exception caught: " + Console::Describe(error));
        return {};
    }
}

} // namespace

void ObjectSynchronizer::SyncObject(Object& model, std::string_view text)
{
    SyncAnswer(model, ParseAnswer(text));
}

void ObjectSynchronizer::SyncAnswer(Object& model, Json answer)
{
    if (answer.IsObject()) {
        SyncMembers(model, answer.AsObject());
    }
}

void ObjectSynchronizer::SyncMembers(DescribedValue target, const Json::Members& members)
{
    // A field that the JSON does not name keeps its value, while an explicit null does reach the
    // merger. Nested merges may add types to the cache during this loop; the list stays valid
    // because an unordered_map does not move its elements when it grows.
    for (const FieldInfo* property : GetSyncProperties(target.type)) {
        if (const Json* member = members.Find(property->Name())) {
            PropertyMerger(*this, target, *property).Merge(*member);
        }
    }
}

const SyncModel& ObjectSynchronizer::GetSyncModel(const TypeInfo& type)
{
    const auto* mark = type.FindMark<SyncModel>();
    if (!mark) {
        throw ArgumentError(type.Name() + " has no SyncModel mark, so it cannot be pulled");
    }
    return *mark;
}

const std::vector<const FieldInfo*>& ObjectSynchronizer::GetSyncProperties(const TypeInfo& type)
{
    // One lookup both finds the type and inserts an empty list for it, which is filled just below
    // on the first visit.
    const auto [entry, isNew] = _syncPropertyCache.try_emplace(&type);
    if (isNew) {
        // A SyncProperty mark on the class itself syncs each of its fields, marked or not.
        const bool isAllSynced = type.FindMark<SyncProperty>() != nullptr;
        entry->second = Filter(type.Fields(), [isAllSynced](const FieldInfo* field) {
            return isAllSynced || field->FindMark<SyncProperty>();
        });
    }
    return entry->second;
}

} // namespace Halberd
