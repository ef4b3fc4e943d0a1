#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CheckSoldierUpgradeService;
class HB_BaseButton;
class HB_StandardButton;
class ItemsConfigModel;
class GearsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class ProgressionService;
class SoldierConfig;
class SoldierRankWidget;
class SoldiersConfigModel;
class UISoldier;
class UISoldiersModel;

/// The notice that a new soldier can be recruited: its names, faction and starting rank and the tokens held against
/// those it takes, beside its 3D preview. Activating it opens the soldier's sheet; closing it goes back.
class NewSoldierAvailableView final : public VantorComplientView
{
    DECLARE_TYPE(NewSoldierAvailableView, VantorComplientView);

public:
    static void Describe(TypeBuilder<NewSoldierAvailableView>& type);

    void OnActivate(int);
    void OnCloseButtonClick(int);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void CheckRefreshAll(const StateController* state);
    void OnApplicationStateChanged(StateController*, StateController& to) { CheckRefreshAll(&to); }
    void OnSoldierPreviewReady(UISoldier& soldier);
    void RefreshAll();
    void MarkAsRead();

    Handle<Text> _firstName;
    Handle<Text> _lastName;
    Handle<Text> _tokenAmount;
    Handle<HB_BaseButton> _closeButton;
    Handle<HB_StandardButton> _activateButton;
    Handle<Image> _soldierFaction;
    Handle<Image> _token;
    Handle<Image> _tokenBarFiller;
    Handle<SoldierRankWidget> _rankWidget;

    Ref<SoldierConfig> _soldierConfig;
    bool _isSoldierLoading = false;
    bool _hasSeenNewSoldier = false;

    Handle<CheckSoldierUpgradeService> _checkSoldierUpgradeService;
    Handle<ProgressionService> _progressionService;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<UISoldiersModel> _uiSoldiersModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
