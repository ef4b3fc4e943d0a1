#pragma once

#include "game/data/store/StoreOffer.h"

namespace Halberd {

/// The banner in the hub that advertises an offer.
class HubBannerConfig final : public Object
{
    DECLARE_TYPE(HubBannerConfig, Object);

public:
    static void Describe(TypeBuilder<HubBannerConfig>& type);

    std::string titleText;
    std::string iconPath;
    Ref<StoreOffer> storeOffer;
};

} // namespace Halberd
