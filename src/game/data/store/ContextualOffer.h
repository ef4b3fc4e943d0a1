#pragma once

#include "game/data/network/NetworkResponseModel.h"
#include "game/data/store/StoreFilter.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

/// The offers that sell what the player lacks: the answer to "offer.contextual".
class ContextualOffer final : public NetworkResponseModel
{
    DECLARE_TYPE(ContextualOffer, NetworkResponseModel);

public:
    static void Describe(TypeBuilder<ContextualOffer>& type);

    void Reset() override;

    std::vector<Ref<StoreOffer>> offers;

    /// The popup's title.
    std::string description;
    std::optional<StoreFilter> storeButton;
};

} // namespace Halberd
