#pragma once

#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/toolkit/buttons/ButtonStateContext.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class CampaignsConfigModel;
class CustomText;
class FindItemTilePoolWidget;
class GearsConfigModel;
class ItemLocatorModel;
class ItemsConfigModel;
struct ItemLocationInfo;
class MissionConfig;
class PlayerProgressionModel;
class StoreModel;
class StoreOffer;
class TabPanelWidget;
class UnlockablesConfigModel;

/// Shows, for one item, where the player can get it: campaign missions, milestones, store offers and orb offers, each
/// in a tab titled with its count. A mission leads to its team deployment, an offer to the store.
class FindItemView final : public VantorComplientView
{
    DECLARE_TYPE(FindItemView, VantorComplientView);

public:
    static void Describe(TypeBuilder<FindItemView>& type);

    static constexpr int MISSIONS_TAB_ID = 0;
    static constexpr int MILESTONES_TAB_ID = 1;
    static constexpr int VENDOR_TAB_ID = 2;
    static constexpr int ORB_DEPOT_TAB_ID = 3;

    int SelectedTab() const { return _selectedTab; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    void CheckViewActivate(const StateController* state);

    void RefreshResult();
    void AnalyseResult();
    std::string GetTabTitle(int tabIndex) const;
    void SwitchTab(int tabIndex);
    void RefreshMissionsPage();
    void AddMissionTile(const MissionConfig& mission, const ItemLocationInfo& location, const std::string& lockedText);
    void RefreshMilestonesPage();
    void RefreshOffersPage(bool isVendor);
    std::vector<Ref<StoreOffer>> ShownOffers(bool isVendor) const;
    std::string MissionTitle(const MissionConfig& mission) const;
    /// Empty for a mission the player can fight.
    std::string MissionLockedText(const MissionConfig& mission) const;
    bool IsMilestoneLocked(uint32_t milestoneType) const;
    std::string MilestoneRequirementText(uint32_t milestoneType) const;
    void RememberTab() const;

    void OnTileClicked(int index);
    std::pair<ButtonCallback, ButtonCallback> TileCallbacks();
    void OnClearClicked(int index);
    void OnFightButtonClicked(uint32_t missionId);
    void OnSimulateButtonClicked(uint32_t missionId);
    void OnMilestoneClicked(uint32_t milestoneType);

    Handle<SceneObject> _root;
    Handle<SceneObject> _noResultsBackground;
    Handle<SceneObject> _noResultsFeedback;
    Handle<TabPanelWidget> _tabWidget;
    Handle<Image> _itemImage;
    Handle<CustomText> _itemName;
    Handle<FindItemTilePoolWidget> _tilePool;

    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<StoreModel> _storeModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<CampaignsConfigModel> _campaignsModel;
    Handle<UnlockablesConfigModel> _unlockablesModel;

    int _selectedTab = MISSIONS_TAB_ID;
    int _missionsCount = 0;
    int _milestonesCount = 0;
    int _vendorOffersCount = 0;
    int _orbsOfferCount = 0;
    uint32_t _latestSearch = 0;
    /// What each shown tile stands for: a mission id, a milestone type or an offer reference.
    std::vector<uint32_t> _shownIds;
};

} // namespace Halberd
