#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

class ConstantsConfigModel;
class GuildModel;
class PlayerProgressionModel;
class StoreModel;
class StoreOffer;
struct RewardList;

/// Remembers that the player went to buy hard currency in the middle of founding a guild, so that the guild's screen
/// can take the creation up again. A first event arms it; a contextual offer bought while armed, that leaves the player
/// guildless and able to pay, sets the progression's flag; the next event clears the flag. Entering the guild hub
/// disarms it.
class PendingGuildCreationController final : public VantorComplientController
{
    DECLARE_TYPE(PendingGuildCreationController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& loots);
    void OnStateChanged(StateController* previous, StateController& next);
    void StopListeningToPurchases();
    void StopListeningToStates();

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<StoreModel> _storeModel;
    Handle<ConstantsConfigModel> _constantsModel;
    Handle<GuildModel> _guildModel;
    bool _listensToStates = false;
};

} // namespace Halberd
