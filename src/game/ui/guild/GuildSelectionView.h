#pragma once

#include "base/math/Vector.h"
#include "game/data/guild/GuildSearchValues.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class InputField;
class ScrollView;
class Text;
} // namespace Engine

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DateModel;
class GuildAdvancedSearchButtonWidget;
class GuildConfig;
class GuildModel;
class GuildTilePoolWidget;
class HB_StandardButton;
class HB_StandardIconButton;
class PlayerProgressionModel;
class StoreModel;

/// The guild hub's panel of guilds to look at, join or apply to: a row of tiles that pages in as it scrolls, a text
/// search, the advanced search, a refresh, and for a player without a guild the founding of one. Every tap leads to
/// the guild's information screen, where joining, applying and cancelling are done.
class GuildSelectionView final : public VantorComplientView
{
    DECLARE_TYPE(GuildSelectionView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildSelectionView>& type);

    /// Of the row's length, how near its end a scroll asks for the next page.
    static constexpr float AutoLoadThreshold = 0.1f;

    int CurrentPage() const { return _currentGuildPageNumber; }
    const GuildSearchValues& SearchValues() const { return _guildSearchValues; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController& state);
    void SetupScreen();
    void SetupButtons();
    void ApplyLayout();

    void NewListing(GuildSearchValues values);
    void GetGuildInfos(int = 0);
    void SearchGuild(int);
    void GetGuildInfosAdvanced(const GuildSearchValues& values);
    void ScrolledGuildList(Vector2 position);
    void RefreshTiles();
    void RefreshActiveGuildsTitle();
    void ShowGuild(int index, const GuildConfig& guild);

    void GuildApplicationUpdatedHandler(bool success, const std::string& guildId, GuildConfig* guild);
    void OnGuildCreationProcessDone(bool success);
    void OnGuildLeave();
    void OnPendingGuildCreation(bool isPending);
    void OnOfferFinalized();
    void CheckPendingGuildCreation();
    void OnCreateGuild(int);
    void OnGuildTileClicked(const std::string& guildId);
    void OnJoinFullGuildClicked(Handle<SceneObject> senderButtonTransform);
    void RequestHubInfo(int page);
    int Constant(uint32_t id) const;

    Handle<SceneObject> _playerDataParent;
    Handle<Text> _noGuildFound;
    Handle<Text> _joinGuildText;
    Handle<GuildTilePoolWidget> _tilePool;
    Handle<HB_StandardButton> _createGuildButton;
    Handle<HB_StandardButton> _refreshGuildsButton;
    Handle<HB_StandardIconButton> _searchGuild;
    Handle<InputField> _searchGuildInput;
    Handle<ScrollView> _guildList;
    Handle<Image> _createGuildParent;
    Handle<Image> _activeGuildsBackground;
    Handle<Text> _activeGuildsTitle;
    Handle<GuildAdvancedSearchButtonWidget> _advancedGuildSearchButton;

    Handle<GuildModel> _guildModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<DateModel> _dateModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<StoreModel> _storeModel;
    int _currentGuildPageNumber = 0;
    bool _loadingMoreGuilds = false;
    bool _playerAlreadyHasGuild = false;
    GuildSearchValues _guildSearchValues;
};

} // namespace Halberd
