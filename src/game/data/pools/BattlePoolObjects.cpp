/*
 * The name gives both the template path and the pool key, so it has to be set before Instantiate.
 */
#include "game/data/pools/BattlePoolObjects.h"

#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

namespace Halberd {

std::string BattleUIPoolObject::TemplatePath() const
{
    return ConfigHelper::BATTLE_UI_TEMPLATE_FOLDER + name;
}

std::string BattleUIPoolObject::BundleName() const
{
    return AssetBundlesHelper::COMMON_UI_ASSETS;
}

} // namespace Halberd
