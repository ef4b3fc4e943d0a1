/*
 * Binds the banner's title, icon and advertised offer to the names under which they are
 * synchronized.
 */
#include "game/data/store/HubBannerConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void HubBannerConfig::Describe(TypeBuilder<HubBannerConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("titleText", &HubBannerConfig::titleText);
    type.Field("iconPath", &HubBannerConfig::iconPath);
    type.Field("storeOffer", &HubBannerConfig::storeOffer);
}

} // namespace Halberd
