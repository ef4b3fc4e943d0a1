#pragma once

#include "game/tutorial/actions/AsyncAction.h"

namespace Halberd {

class PlayerLoadout;
class PlayerProgressionModel;

/// What the loadout actions share: the player's loadout of the normal campaign, which the tutorial fills.
class LoadoutLogicBase : public SyncAction
{
    DECLARE_TYPE(LoadoutLogicBase, SyncAction);

public:
    /// The id of the normal campaign.
    static constexpr uint32_t CAMPAIGN_ID = 379006196;

protected:
    /// Created with the orders' first tactics at the ranks the player has opened, when there is none.
    Ref<PlayerLoadout> GetOrCreateTutorialLoadout();
    PlayerProgressionModel& Progression();

private:
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Puts the soldier of the record's value into the tutorial loadout, on the slot after the last one taken.
class AddSoldierToLoadoutLogic final : public LoadoutLogicBase
{
    DECLARE_TYPE(AddSoldierToLoadoutLogic, LoadoutLogicBase);

private:
    void Proceed() override;
};

/// Gives the tutorial loadout the orders that the record's text lists, such as "HOLD, air_strike".
class SetOrdersInLoadoutLogic final : public LoadoutLogicBase
{
    DECLARE_TYPE(SetOrdersInLoadoutLogic, LoadoutLogicBase);

private:
    void Proceed() override;
};

} // namespace Halberd
