#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class RewardModel;

/// The base of the network controllers whose answer gives loot: items, experience, a new level and its rewards.
class NetworkAbstractLootController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(NetworkAbstractLootController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void NetworkActivitySuccess() override;

    /// A NetworkLootResponseModel; an override gives a subclass of that.
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;

    Handle<RewardModel> _rewardModel;

private:
    void ListFullSoldiers(const ItemAmounts& loots);
};

} // namespace Halberd
