#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"

#include <cstdint>

namespace Engine {
class SceneObject;
}

namespace Halberd {

class BattlesConfigModel;
class CampaignsConfigModel;
class EventModel;
class GuildsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldiersConfigModel;
class TeamDeploymentModel;
class UIModel;
class UISoldier;
class UISoldiersModel;

/// The base of the screens that show soldiers as 3D models. It keeps a placeholder for each soldier whose model is
/// still loading, and shows on a loaded model the weapon that the soldier carries in the current game mode.
class AbstractSoldierPreviewView : public VantorComplientView
{
    DECLARE_TYPE(AbstractSoldierPreviewView, VantorComplientView);

public:
    AbstractSoldierPreviewView();
    ~AbstractSoldierPreviewView() override;

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// A loaded preview soldier, to be put in its place.
    virtual void OnSoldierPreviewReady(UISoldier& soldier) = 0;

    /// Made on the first request from the previews' placeholder template, loose in the scene at the origin.
    SceneObject* AddPlaceholderSoldier(const SoldierConfig& soldierConfig);
    void RemovePlaceholder(const SoldierConfig* soldierConfig);
    void CleanUpPlaceholders();

    /// Loads onto the soldier's preview the weapon that it carries now.
    void OnWeaponChanged(uint32_t soldierId);
    void RefreshMainWeaponId(const UISoldier& soldier);
    void OnFinishedLoadingWeapon(UISoldier& soldier, uint32_t loadedWeaponId);
    /// Only the chosen weapon shows.
    static void UpdateWeapon(const UISoldier& soldier, uint32_t shownWeaponId);

    Handle<ItemsConfigModel> _itemsModel;
    Handle<UIModel> _uiModel;
    Handle<SoldiersConfigModel> soldiersConfigModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<UISoldiersModel> uiSoldiersModel;
    /// The weapon last worked out.
    uint32_t weaponId = UINT32_MAX;
    OrderedMap<uint32_t, Handle<SceneObject>> placeholderSoldiersById;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<BattlesConfigModel> battleConfigModel;
    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<CampaignsConfigModel> campaignModel;
    Handle<EventModel> eventModel;
    Handle<GuildsConfigModel> guildConfigModel;
};

} // namespace Halberd
