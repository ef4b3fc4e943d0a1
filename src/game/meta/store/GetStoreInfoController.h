#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class NetworkStoreResponseModel;

/// The base of the controllers that fetch the store's offers before a store state is entered. Within
/// NETWORK_STORE_COOLDOWN seconds of a fetch the last answer is used again, unless the store has been marked dirty.
class AbstractStoreInfoController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractStoreInfoController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    /// Whether the served event asks for the offers.
    virtual bool IsEventValid() const = 0;

private:
    void UpdateStore();

    Ref<NetworkStoreResponseModel> _storeResponse;
};

/// Fetches the store for the store's states.
class GetStoreInfoController final : public AbstractStoreInfoController
{
    DECLARE_TYPE(GetStoreInfoController, AbstractStoreInfoController);

private:
    bool IsEventValid() const override;
};

} // namespace Halberd
