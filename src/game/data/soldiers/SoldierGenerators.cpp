/*
 * Tells the type system which fields of the model descriptions to read, and finds the low or high
 * variant of a mesh by its file name. Both path lookups change only the "_Low" suffix and ask the
 * AssetLibrary whether the result exists, so they fall back to `meshPath` and never return a path
 * they made up.
 */
#include "game/data/soldiers/SoldierGenerators.h"

#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"
#include "game/helpers/sheets/RecordKeys.h"

namespace Halberd {
namespace {

bool Exists(std::string_view path)
{
    return Global<AssetLibrary>().Contains(path);
}

} // namespace

void SoldierStuffGenerator::Describe(TypeBuilder<SoldierStuffGenerator>& type)
{
    using namespace SoldierStuffGeneratorParser;
    // `stuffKey` is not described, so it stays 0 until SetStuffKey is called.
    type.Field(MESH_PATH, &SoldierStuffGenerator::meshPath);
    type.Field(STUFF_TYPE, &SoldierStuffGenerator::stuffType);
    type.Field(HAND, &SoldierStuffGenerator::anchorEnum);
    type.Field(ANCHOR_NAME, &SoldierStuffGenerator::anchorName);
    type.Field(STUFF_FAMILY, &SoldierStuffGenerator::stuffFamily);
    type.Field(INDEX, &SoldierStuffGenerator::indexByFamily);
}

std::string SoldierStuffGenerator::GetLowModelMeshPath() const
{
    // The suffix counts wherever it stands in the path, and such a path is returned without asking
    // the library.
    if (meshPath.find(LOW_SUFFIX) != std::string::npos) {
        return meshPath;
    }
    // The suffix goes before the file's extension, where the path has one.
    const size_t slash = meshPath.find_last_of('/');
    const size_t dot = meshPath.find_last_of('.');
    // A dot in a folder name is no extension: "a.b/mesh" becomes "a.b/mesh_Low", while
    // "x/mesh.fbx" becomes "x/mesh_Low.fbx".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const size_t at = hasExtension ? dot : meshPath.size();
    std::string low = meshPath;
    low.insert(at, LOW_SUFFIX);
    return Exists(low) ? low : meshPath;
}

std::string SoldierStuffGenerator::GetHighModelMeshPath() const
{
    const size_t at = meshPath.find(LOW_SUFFIX);
    if (at == std::string::npos) {
        return meshPath;
    }
    std::string high = meshPath;
    // The view's size is 4, without the terminating null that sizeof would count. Only the first
    // occurrence is removed.
    high.erase(at, std::string_view(LOW_SUFFIX).size());
    return Exists(high) ? high : meshPath;
}

bool SoldierStuffGenerator::operator<(const SoldierStuffGenerator& other) const
{
    // Families rank in the order in which the enum declares them, so an EXTRA with index 9 comes
    // before a SHIELD with index 0. Moving an enumerator changes the sorting.
    if (stuffFamily != other.stuffFamily) {
        return stuffFamily < other.stuffFamily;
    }
    return indexByFamily < other.indexByFamily;
}

void WeaponGenerator::Describe(TypeBuilder<WeaponGenerator>& type)
{
    type.Field("WeaponId", &WeaponGenerator::WeaponId);
    type.Field("TemplatePath", &WeaponGenerator::TemplatePath);
    type.Field("TemplateLowPath", &WeaponGenerator::TemplateLowPath);
}

void PlacementInfo::Describe(TypeBuilder<PlacementInfo>& type)
{
    using namespace PlacementInfoHelper;
    type.Field(PARENT_PATH, &PlacementInfo::parentPath);
    type.Field(POSITION, &PlacementInfo::localPosition);
    type.Field(ROTATION, &PlacementInfo::localEulerAngles);
    type.Field(SCALE, &PlacementInfo::localScale);
}

} // namespace Halberd
