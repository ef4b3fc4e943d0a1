#pragma once

#include "game/net/bridge/VantorComplientView.h"

#include <optional>

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class ConstantsConfigModel;
class DateModel;
class DoubleTitleHeaderWidget;
class GuildEnlistmentCollectionTilePoolWidget;
class GuildModel;
class HB_StandardButton;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldiersConfigModel;
class SwitchPanelWidget;
class TimeModel;

/// The guild's war company: the player's collection at the ranks that the guild has raised in this war, each soldier
/// with the tokens collected toward its next guild rank and the player's own rank beside it, under a countdown to the
/// war's next step.
class GuildEnlistmentCollectionView final : public VantorComplientView
{
    DECLARE_TYPE(GuildEnlistmentCollectionView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildEnlistmentCollectionView>& type);

    /// The filter's title: the number of soldiers shown when the filter leaves some out.
    static std::string FilterTitle(int shown, int all);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void RefreshAll();
    void RefreshTiles();
    void RefreshSubTitle();
    void RefreshSubTitleColor(int remainingTime);
    void RefreshFilterButton();
    /// The collection back at the player's own ranks, unfiltered.
    void ResetSoldierCollection();

    void OnSortByPowerButtonClick(int);
    void OnSortByNameButtonClick(int);
    void OnFilterButtonClick(int);
    void OnTileClicked(uint32_t soldierID);

    Handle<SceneObject> _root;
    Handle<DoubleTitleHeaderWidget> _headerTitles;
    Handle<SwitchPanelWidget> _sortingSwitchWidget;
    Handle<GuildEnlistmentCollectionTilePoolWidget> _tilePool;
    Handle<HB_StandardButton> _filterButton;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ConstantsConfigModel> _constantsModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<GuildModel> _guildModel;
    Handle<TimeModel> _timeModel;
    Handle<DateModel> _dateModel;
};

} // namespace Halberd
