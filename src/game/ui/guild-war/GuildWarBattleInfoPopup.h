#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/scene/Template.h"
#include "framework/popups/BasePopup.h"
#include "game/ui/guild-war/GPVPBattleTileWidget.h"

#include <vector>

namespace Engine {
class RectTransform;
class ScrollView;
class Sprite;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class CurrencyWidget;
class CustomText;
class GuildModel;
class HB_SelectOrderButton;
class HB_StandardButton;
class OrdersConfigModel;

/// The battles of the running war as tiles: the chosen one's points, its orders with the last ones kept secret, the
/// lives left, and the way into it when it is the player's next battle.
class GuildWarBattleInfoPopup final : public BasePopup<GuildWarBattleInfoPopup>
{
    DECLARE_TYPE(GuildWarBattleInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildWarBattleInfoPopup>& type);

    GPVPBattleTileWidget::STATE GetTileState(int battleIndex) const;
    bool CanPlayBattle(int battleIndex) const;

private:
    void Initialize() override;
    void OnDestroy() override;

    void PopupOpenedHandler();
    void InitPopup();
    void RefreshCurrency();
    void RefreshAll();
    void RefreshBattle();
    void RefreshBattleButton();
    void OnBattleSelected(int selectedTileIndex);
    void OnBattleButtonClicked(int);
    void OnBattleButtonLockedClicked(int);

    int BattleCount() const;
    int Constant(uint32_t id) const;

    Handle<CurrencyWidget> _currency;
    Handle<ScrollView> _tileScrollRect;
    Handle<RectTransform> _marginBetweenTiles;
    Ref<Template> _battleTile;
    std::vector<Handle<HB_SelectOrderButton>> _orderTiles;
    Ref<Sprite> _hiddenOrderIcon;
    Handle<CustomText> _battleTitle;
    Handle<CustomText> _battleSubTitle;
    Handle<CustomText> _battleDescription;
    Handle<HB_StandardButton> _battleButton;

    int _selectedTileIndex = 0;
    OrderedMap<int, Handle<GPVPBattleTileWidget>> _battleTiles;

    Handle<GuildModel> _guildModel;
    Handle<OrdersConfigModel> _ordersConfigModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

} // namespace Halberd
