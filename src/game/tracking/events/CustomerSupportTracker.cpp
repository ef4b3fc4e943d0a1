/*
 * Sends a summary of the player's account when the application model signals that support was
 * contacted. The figures are read from the models at that moment, not kept here.
 */
#include "game/tracking/events/CustomerSupportTracker.h"

#include "game/data/application/ApplicationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreModel.h"

namespace Halberd {

CustomerSupportTracker::CustomerSupportTracker()
    : _storeModel(GetMowdel<StoreModel>()),
      _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _applicationModel(GetMowdel<ApplicationModel>()),
      _pvpModel(GetModel<PvpModel>())
{
    _applicationModel->supportContacted.Bind({this, &CustomerSupportTracker::SendCustomerSupport});
}

void CustomerSupportTracker::Dispose()
{
    // The application model may be gone by now, and its event with it.
    if (_applicationModel) {
        _applicationModel->supportContacted.Unbind({this, &CustomerSupportTracker::SendCustomerSupport});
    }
}

void CustomerSupportTracker::SendCustomerSupport()
{
    // A missing model gives 0 for its counts but empty text for the level, so an unknown level can
    // be told from level 0.
    SetAttributes(Json::Members{
        {"totalPurchase", _storeModel ? _storeModel->totalPurchases : 0},
        {"sessionsCount", _playerProgressionModel ? _playerProgressionModel->sessionsCount : 0},
        {"playerProgress", _playerProgressionModel ? std::to_string(_playerProgressionModel->playerLevel) : ""},
        {"pvpMatchesPlayed", _pvpModel ? _pvpModel->pvpMatchesPlayed : 0},
    });
    Send();
}

} // namespace Halberd
