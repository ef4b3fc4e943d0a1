/*
 * Turns JSON into assets and the objects they own. ReadAssetObject creates the class that the JSON
 * names and fills it through ReadFields, which wraps the base reader in two checks. ReadOwner
 * sends nested objects back through ReadFields, so they are held to the same checks.
 */
#include "engine/assets/ContentReader.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view TYPE_KEY = "$type";

} // namespace

AssetList ContentReader::ReadAsset(AssetFile file)
{
    return {ContentReader().ReadAssetObject(Json::Parse(file.bytes))};
}

Ref<Asset> ContentReader::ReadAssetObject(const Json& json)
{
    const Ref<Asset> asset = ClassNamedBy(json, nullptr).Create<Asset>();
    ReadFields(*asset, json);
    return asset;
}

void ContentReader::ReadFields(DescribedValue target, const Json& json)
{
    // Unknown keys are looked for before anything is read, so a misspelled one throws while the
    // target is still untouched.
    for (const auto& [key, value] : json.AsObject()) {
        if (!target.type.FindField(key) && !IsStructuralKey(target, key)) {
            throw JsonPathError("/" + key, fmt::format("{} has no field '{}'", target.type.Name(), key));
        }
    }

    JsonReader::ReadFields(target, json);

    for (const FieldInfo* field : target.type.Fields()) {
        const Json* value = json.Find(field->Name());
        // An explicit null counts as unset here, just like a missing key.
        if (field->IsRequired() && (!value || value->IsNull())) {
            throw FormatError(fmt::format("{} needs its field '{}'", target.type.Name(), field->Name()));
        }
    }
}

void ContentReader::ReadOwner(const ReferenceType& type, void* reference, const Json& json)
{
    const bool isAsset = type.Target() && type.Target()->IsA(TypeOf<Asset>());
    if (json.IsNull()) {
        type.Set(reference, nullptr);
    } else if (isAsset && json.IsText()) {
        type.Set(reference, LoadAsset(json.AsText(), *type.Target()).Get());
    } else {
        // The reference must hold the new object before its fields are read, as the Ref from
        // Create ends with this statement.
        type.Set(reference, ClassNamedBy(json, type.Target()).Create().Get());
        ReadFields(*type.Get(reference), json);
    }
}

Ref<Asset> ContentReader::LoadAsset(const std::string& path, const TypeInfo& type)
{
    const AssetLibrary& library = Global<AssetLibrary>();
    Ref<Asset> asset = library.Load(path, type);
    if (!asset && !library.IsDamaged(path)) {
        throw FileError(fmt::format("There is no {} at '{}'", type.Name(), path));
    }
    return asset;
}

bool ContentReader::IsStructuralKey(DescribedValue target, std::string_view key) const
{
    return key == TYPE_KEY;
}

const TypeInfo& ContentReader::ClassNamedBy(const Json& json, const TypeInfo* fallback)
{
    // With no fallback, as for a whole asset file, the object has to name its own class.
    if (fallback && !json.Contains(TYPE_KEY)) {
        return *fallback;
    }
    return Global<TypeRegistry>().At(json.At(TYPE_KEY).AsText());
}

} // namespace Engine
