#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class GuildModel;
class ItemsConfigModel;
class LootTablesConfigModel;
class NetworkCommonResponseModel;
class PlayerModel;
class PlayerProgressionModel;
class StoreModel;
class TeamDeploymentModel;

/// The base of the network controllers that change what the player owns. It takes over the refill dates of an answer.
class NetworkAbstractCommonController : public NetworkAbstractController
{
    DECLARE_TYPE(NetworkAbstractCommonController, NetworkAbstractController);

protected:
    using ItemAmounts = OrderedMap<uint32_t, int>;

    void CreationComplete() override;
    void NetworkActivitySuccess() override;

    /// Each activity gets one of its own, so no answer sees what an earlier one left.
    virtual Ref<NetworkCommonResponseModel> InitializeResponseModel() const;

    /// The player is no longer in the guild: forgets the war's team and goes to the hub.
    virtual void ManageGuildLost();

    /// Sends `_params`, and has the answer merged into a new response model.
    void PushActivity(std::string name);
    using NetworkAbstractController::PushActivity;

    /// For each whole soldier just won who is not newly unlockable.
    void ReplaceFullSoldierTokensByTokens(ItemAmounts& loot, const ItemAmounts& bonusItems) const;

    /// Swaps the soldier's full token, if the loot has it, for the ordinary ones that `bonusItems` gives in its place.
    void ReplaceFullSoldierTokenByTokens(ItemAmounts& loot, uint32_t soldierId, const ItemAmounts& bonusItems) const;

    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<PlayerModel> _playerModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<StoreModel> _storeModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
