#pragma once

#include "base/types/JsonReader.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// Reads authored content, strictly: an unknown field and a required one left unset are errors. A Ref to an asset is
/// written as its path. Any other Ref is written as an object, whose "$type" may name a registered subclass.
class ContentReader : public JsonReader
{
public:
    /// The reader of ".asset" files: one object with its "$type" and its fields.
    static AssetList ReadAsset(AssetFile file);

    Ref<Asset> ReadAssetObject(const Json& json);
    void ReadFields(DescribedValue target, const Json& json) override;

protected:
    void ReadOwner(const ReferenceType& type, void* reference, const Json& json) override;

    /// Throws when the asset is missing. A damaged one has been reported already, and gives null.
    virtual Ref<Asset> LoadAsset(const std::string& path, const TypeInfo& type);

    /// True for a member that is no field but belongs there.
    virtual bool IsStructuralKey(DescribedValue target, std::string_view key) const;

    /// The class that the object's "$type" names, or else `fallback`.
    static const TypeInfo& ClassNamedBy(const Json& json, const TypeInfo* fallback);
};

} // namespace Engine
