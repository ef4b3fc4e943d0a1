/*
 * Binds an odds category to its keys, which are spelt differently from the fields, so a field can
 * be renamed without touching its key.
 */
#include "game/data/gacha/GachaOddsConfig.h"

namespace Halberd {

void GachaOddsConfig::Describe(TypeBuilder<GachaOddsConfig>& type)
{
    type.Field("Category_ID_CRC", &GachaOddsConfig::id);
    type.Field("Category_ID", &GachaOddsConfig::referenceId);
    type.Field("loc_name", &GachaOddsConfig::name);
    type.Field("loc_description", &GachaOddsConfig::description);
    type.Field("Icon", &GachaOddsConfig::icon);
}

} // namespace Halberd
