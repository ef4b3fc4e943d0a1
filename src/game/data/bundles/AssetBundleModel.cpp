/*
 * Describes the bundle list to the data layer by field name, and empties it on reset.
 */
#include "game/data/bundles/AssetBundleModel.h"

#include "base/object/Global.h"
#include "game/data/SyncMarks.h"
#include "game/data/device/GameServerEndpoint.h"

namespace Halberd {

void AssetBundleRef::Describe(TypeBuilder<AssetBundleRef>& type)
{
    // The assetBundle handle is not described, since it tells what is loaded at run time and is no
    // part of the list.
    type.Mark(SyncProperty());
    type.Field("name", &AssetBundleRef::name);
    type.Field("crc", &AssetBundleRef::crc);
    type.Field("version", &AssetBundleRef::version);
    type.Field("hash", &AssetBundleRef::hash);
    type.Field("compressed", &AssetBundleRef::compressed);
}

void AssetBundleModel::Describe(TypeBuilder<AssetBundleModel>& type)
{
    type.Mark(SyncProperty());
    type.Field("assetBundleRefs", &AssetBundleModel::assetBundleRefs);
}

std::string AssetBundleModel::PlatformStr()
{
    // The text is the enumerator's own name, so renaming a platform changes it.
    return EnumName(Global<GameServerEndpoint>().platform);
}

void AssetBundleModel::Reset()
{
    Super::Reset();
    assetBundleRefs.Clear();
}

} // namespace Halberd
