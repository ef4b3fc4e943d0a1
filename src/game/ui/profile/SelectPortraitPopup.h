#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Material;
class ScrollView;
} // namespace Engine

namespace Halberd {

class BadgeNotificationModel;
class BasicHeaderWidget;
class HB_StandardButton;
class InfoToolTipService;
class ItemConfig;
class ItemsConfigModel;
class PlayerProfilePortraitsCollectionItemTileWidget;
class PlayerProfilePortraitsCollectionTilePoolWidget;
class PlayerProgressionModel;
class TabPanelWidget;

/// The choice of the player's portrait, in three tabs: all of them, those owned and those not. A portrait that is
/// not owned can be looked at, but not saved. Saving asks the server and closes the popup.
class SelectPortraitPopup final : public BasePopup<SelectPortraitPopup>
{
    DECLARE_TYPE(SelectPortraitPopup, BasePopup);

public:
    static void Describe(TypeBuilder<SelectPortraitPopup>& type);

    enum Tab
    {
        ALL,
        OWNED,
        LOCKED,
    };

    const ItemConfig* selectedConfig() const;

    /// The portraits of a tab, in the order in which it shows them.
    static std::vector<Ref<ItemConfig>> PreparePortraits(int tab, const ItemsConfigModel& items,
                                                         const PlayerProgressionModel& player);

private:
    void Initialize() override;
    void OnDestroy() override;

    bool IsOwned(const ItemConfig& portrait) const;
    void DoOnTabSwitched(int index);
    void OnPortraitClick(int index) { DoOnSelectPortrait(index, true); }
    void DoOnSelectPortrait(int index, bool asSeen);
    void OnPressHandler(bool isActive, int index);
    void DoOnSaveClicked(int);
    void OnPopupClosed(IPopup& popup);
    void OnScrolled(Vector2 position);
    PlayerProfilePortraitsCollectionItemTileWidget& TileAt(int index) const;

    Handle<Image> _preview;
    Handle<BasicHeaderWidget> _name;
    Handle<BasicHeaderWidget> _description;
    Handle<TabPanelWidget> _tabs;
    Handle<HB_StandardButton> _saveButton;
    Handle<PlayerProfilePortraitsCollectionTilePoolWidget> _pool;
    Handle<ScrollView> _portraitsScroolRect;
    Ref<Material> _desaturateMaterial;
    /// The above with its grey look switched on.
    Ref<Material> _greyMaterial;
    Handle<BadgeNotificationModel> badgeNotificationModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<InfoToolTipService> _infoToolTipService;
    std::vector<Ref<ItemConfig>> _preparedPortraits;
    Handle<PlayerProfilePortraitsCollectionItemTileWidget> _selectedTile;
    Ref<ItemConfig> _selectedPortrait;
};

} // namespace Halberd
