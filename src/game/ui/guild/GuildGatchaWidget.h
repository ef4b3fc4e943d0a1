#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class ApplicationStateProxyService;
class GachaLinkWidget;
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;

/// The link from a guild screen to the guild war's crate in the store, shown while the season sells one.
class GuildGatchaWidget final : public VantorComplientView
{
    DECLARE_TYPE(GuildGatchaWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildGatchaWidget>& type);

    void InitializeGatchaLinkWidget(StoreModel& storeModel, PlayerSessionModel& playerSessionModel,
                                    PlayerProgressionModel& playerProgressionModel,
                                    ApplicationStateProxyService& stateProxyService);
    void Refresh(bool alwaysHide);
    void RefreshGacha();

private:
    Handle<GachaLinkWidget> _gachaLinkWidget;

    Handle<GuildModel> _guildModel;
    Handle<StoreModel> _storeModel;
    Handle<ItemsConfigModel> _itemModel;
};

} // namespace Halberd
