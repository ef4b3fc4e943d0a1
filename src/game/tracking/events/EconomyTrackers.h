#pragma once

#include "game/tracking/Tracker.h"

namespace Halberd {

class GearsConfigModel;
class GuildModel;
class GuildsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class StoreModel;
class TeamDeploymentModel;

/// Reports each change of an item's quantity with the balance after it: in the store with the sale and the
/// transaction it belongs to, and during a crafting with the item that is being crafted.
class ItemsChangeTracker final : public AttributedTracker
{
    DECLARE_TYPE(ItemsChangeTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "ECO_ITEM";
    static constexpr char STORE_CURRENCY_POPUP[] = "StoreCurrencyPopup";

    ItemsChangeTracker();

    std::string Name() const override { return EVENT_NAME; }
    void OnPopupChanged(IPopup& popup) override;
    void Dispose() override;

private:
    void OnItemQuantityChanged(uint32_t itemId, int amount);
    void OnItemCraftStarted(uint32_t itemId);
    void OnItemCraftStopped(uint32_t) { _goalItemReferenceId = "0"; }
    void OnPopupClosed(IPopup& popup);

    bool IsInStore() const;
    int BalanceOf(uint32_t itemId) const;

    /// The guild war assignment of the battle under way, if it has one.
    const std::string* GuildPvpAssignment() const;

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<StoreModel> _storeModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;

    /// Null until the first crafting, "0" once one has stopped.
    std::optional<std::string> _goalItemReferenceId;
    Handle<IPopup> _currentPopup;
};

/// Reports the four main currencies whenever an item that is a currency or energy changes.
class EcoStateUpdateTracker final : public AttributedTracker
{
    DECLARE_TYPE(EcoStateUpdateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "PLAYER_ECO_STATE_UPDATE";

    EcoStateUpdateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    void OnItemChanged(uint32_t itemId, int amount);

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
