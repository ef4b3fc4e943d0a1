#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class ContextualOffer;
class ContextualOffersModel;
class LootTablesConfigModel;
class StoreModel;

/// Asks the server which offers make up for what the player lacks. The popup follows the contextual offers' model.
class PostContextualOfferController final : public NetworkAbstractController
{
    DECLARE_TYPE(PostContextualOfferController, NetworkAbstractController);

private:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<ContextualOffersModel> _contextualOffersModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
};

} // namespace Halberd
