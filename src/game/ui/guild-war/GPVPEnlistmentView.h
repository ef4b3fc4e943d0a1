#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class CanvasScaler;
class Sprite;
class Text;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class DateModel;
class GPVPEnlistmentTilePoolWidget;
class GearsConfigModel;
class GuildModel;
class GuildPvpAssignmentConfig;
class GuildsConfigModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class TimeModel;

/// The map of a guild war's enlistment: one pinned tile for each assignment of the own guild's war, to enter when it
/// is unlocked or to unlock with passes, and the time left to the matchmaking. Shown in GPVPEnlistmentState only.
class GPVPEnlistmentView final : public VantorComplientView
{
    DECLARE_TYPE(GPVPEnlistmentView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GPVPEnlistmentView>& type);

    void RefreshAll() { RefreshTiles(); }

    /// The next unlock's price in passes: the season's list at the war's unlocks so far, then its last entry.
    int getUnlockPrice() const;
    bool canUnlock() const;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController& state);
    void RefreshTiles();
    void OnClockTicked();

    /// The icons of the first three items that the assignment's missions give, each item once.
    std::vector<Ref<Sprite>> TokenIcons(const GuildPvpAssignmentConfig& assignment) const;

    void OnEnterClick(uint32_t assignmentId);
    void OnUnlockClicked(uint32_t assignmentId);
    void OnLockedClick(uint32_t assignmentId);

    Handle<SceneObject> _root;
    Handle<Text> _headerTitle;
    Handle<GPVPEnlistmentTilePoolWidget> _tilePool;
    Handle<CanvasScaler> _canvasScaler;

    /// The pin of tile i hangs this far below the top, in reference-resolution units, going round.
    std::vector<float> _yPositions = {101, 27, 168, 144};

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<DateModel> _dateModel;
    Handle<TimeModel> _timeModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

} // namespace Halberd
