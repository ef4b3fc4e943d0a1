#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class ApplicationModel;
class PlayerProgressionModel;
class PvpModel;
class StoreModel;

/// Reports each time the player opens the support page, with a summary of the player's account.
class CustomerSupportTracker final : public AttributedTracker
{
    DECLARE_TYPE(CustomerSupportTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "game.cs";

    CustomerSupportTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void SendCustomerSupport();

    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ApplicationModel> _applicationModel;
    Handle<PvpModel> _pvpModel;
};

} // namespace Halberd
