#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class GuildModel;
class LootTablesConfigModel;
class MailBoxModel;
class NetworkHubResponseModel;
class PlayerProgressionModel;
class StoreModel;

/// Fetches what the hub shows before the hub state is entered. Within the cooldown of NETWORK_HUB_COOLDOWN seconds the
/// last answer is shown again without a request.
class GetHubInfoController : public NetworkAbstractController
{
    DECLARE_TYPE(GetHubInfoController, NetworkAbstractController);

protected:
    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    /// Tells the hub's screens that the data has arrived.
    virtual void UpdateHubView();

    Handle<PlayerProgressionModel> _playerProgressionModel;

private:
    void UpdateHubData();

    Ref<NetworkHubResponseModel> _hubResponse;
    Handle<MailBoxModel> _mailBoxModel;
    Handle<StoreModel> _storeModel;
    Handle<GuildModel> _guildModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
};

/// The hub's fetch on the first entry after the forced tutorial, with a cooldown of its own.
class TutorialGetHubInfoController final : public GetHubInfoController
{
    DECLARE_TYPE(TutorialGetHubInfoController, GetHubInfoController);

private:
    void UpdateHubView() override;
};

} // namespace Halberd
