#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class SceneObject;
}

namespace Halberd {

class ApplicationStateProxyService;
class CurrencyWidget;
class CustomText;
class HB_StandardButton;
class HB_TitlePriceButton;
class ItemTileWidget;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class RankUpSoldierPortraitWidget;
class SoldierConfig;
class SoldiersConfigModel;
class StatsChangeWidget;

/// Raises the selected soldier by one rank for its tokens and soft currency, or recruits a soldier whom the player
/// does not own yet at the start rank of its tier. It is filled once, as it opens.
class SoldierRankUpPopup final : public BasePopup<SoldierRankUpPopup>
{
    DECLARE_TYPE(SoldierRankUpPopup, BasePopup);

public:
    static void Describe(TypeBuilder<SoldierRankUpPopup>& type);

private:
    void Initialize() override;

    void RefreshAll();
    /// Whether the player holds fewer of the soldier's tokens than its next rank takes.
    bool AreTokensShort() const;
    void OnConfirm(int);
    void OnLockedConfirm(int);
    void OnFindMore(int);

    // The layout.
    Handle<CustomText> _title;
    Handle<CustomText> _subtitle;
    Handle<ItemTileWidget> _consumedTokens;
    Handle<StatsChangeWidget> _statsChange;
    Handle<HB_StandardButton> _findMoreButton;
    Handle<HB_TitlePriceButton> _confirmButton;
    Handle<CurrencyWidget> _currency;
    Handle<RankUpSoldierPortraitWidget> _soldierPortrait;

    Ref<SoldierConfig> _soldierConfig;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ProgressionService> _progressionService;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
