/*
 * Runs the guild search panel: it sends search requests, turns the guilds that arrive in the model
 * into tiles, and follows the player's applications and guild creation. Refresh, text search and
 * advanced search all go through NewListing, which resets the page and stores the search values
 * that ScrolledGuildList reuses for later pages. Answers come back as GuildModel signals to
 * RefreshTiles, which calls ShowGuild for each guild. The page number and the loading flag link
 * requests and answers, so a change to either affects both paging and scroll position.
 */
#include "game/ui/guild/GuildSelectionView.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/ui/guild/GuildAdvancedSearch.h"
#include "game/ui/guild/GuildCreationPopup.h"
#include "game/ui/guild/GuildTileWidget.h"

namespace Halberd {
namespace {

using namespace ConstantsIdHelper;
using TileState = GuildTileWidget::GuildSearchTileStates;

/// Above this many seconds, a pending application's countdown is not urgent.
constexpr int URGENT_SECONDS = 3600;

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, true);
}

} // namespace

void GuildSelectionView::Describe(TypeBuilder<GuildSelectionView>& type)
{
    type.Field("playerDataParent", &Self::_playerDataParent).Required();
    type.Field("noGuildFound", &Self::_noGuildFound).Required();
    type.Field("joinGuildText", &Self::_joinGuildText).Required();
    type.Field("tilePool", &Self::_tilePool).Required();
    type.Field("createGuildButton", &Self::_createGuildButton).Required();
    type.Field("refreshGuildsButton", &Self::_refreshGuildsButton).Required();
    type.Field("searchGuild", &Self::_searchGuild).Required();
    type.Field("searchGuildInput", &Self::_searchGuildInput).Required();
    type.Field("guildList", &Self::_guildList).Required();
    type.Field("createGuildParent", &Self::_createGuildParent).Required();
    type.Field("activeGuildsBackground", &Self::_activeGuildsBackground).Required();
    type.Field("activeGuildsTitle", &Self::_activeGuildsTitle).Required();
    type.Field("advancedGuildSearchButton", &Self::_advancedGuildSearchButton).Required();
}

void GuildSelectionView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _storeModel = GetTesselModel<StoreModel>(this);

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    _guildList->valueChanged.Add({this, &Self::ScrolledGuildList});
    _guildModel->guildCreationProcessDone.Bind({this, &Self::OnGuildCreationProcessDone});
    _guildModel->onGuildLeave.Bind({this, &Self::OnGuildLeave});
    _playerProgressionModel->pendingGuildCreation.Bind({this, &Self::OnPendingGuildCreation});
    // Taken once, before ApplyLayout, SetupButtons and the tiles read it to choose between the
    // view for guild members and the one for players without a guild.
    _playerAlreadyHasGuild = _guildModel->ownGuild != nullptr;
    _createGuildParent->SetSprite(Assets().Load<Sprite>(PathHelper::STORE_TILE_TITLE_BACKGROUND));
    ApplyLayout();
    // The pool is initialised before SetupScreen, whose first listing already calls EndOfRefresh
    // on it.
    _tilePool->Init();
    SetupScreen();
    SetupButtons();
    _advancedGuildSearchButton->SearchConfirmed.Bind({this, &Self::GetGuildInfosAdvanced});
    _activeGuildsBackground->SetSprite(Assets().Load<Sprite>(PathHelper::STORE_TILE_TITLE_BACKGROUND));
}

// Undoes the bindings made in OnCustomTesselReady, SetupScreen and OnPendingGuildCreation. The
// tests let it run even where a handle is empty.
void GuildSelectionView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_guildList) {
        _guildList->valueChanged.Clear();
    }
    if (_guildModel) {
        _guildModel->guildsSearched.UnbindAll(this);
        _guildModel->ownGuildUpdated.UnbindAll(this);
        _guildModel->guildApplicationUpdated.UnbindAll(this);
        _guildModel->guildCreationProcessDone.UnbindAll(this);
        _guildModel->onGuildLeave.UnbindAll(this);
    }
    if (_playerProgressionModel) {
        _playerProgressionModel->pendingGuildCreation.UnbindAll(this);
    }
    if (_storeModel) {
        _storeModel->offerPurchasedClosed.UnbindAll(this);
    }
}

void GuildSelectionView::OnEnable()
{
    Super::OnEnable();
    _playerDataParent->SetActive(true);
}

void GuildSelectionView::OnDisable()
{
    Super::OnDisable();
    if (_playerDataParent) {
        _playerDataParent->SetActive(false);
    }
}

void GuildSelectionView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(to);
}

// Entering the hub starts a new listing; entering any other state only switches off the search
// input, and the current tiles stay.
void GuildSelectionView::CheckViewActivate(const StateController& state)
{
    if (state.Is<GuildHUBState>()) {
        SetupScreen();
        return;
    }
    _searchGuildInput->Deactivate();
}

void GuildSelectionView::ApplyLayout()
{
    _createGuildParent->Owner().SetActive(!_playerAlreadyHasGuild);
    _activeGuildsBackground->Owner().SetActive(_playerAlreadyHasGuild);
    _joinGuildText->SetText(Upper(_playerAlreadyHasGuild ? "GUILD_HUB_FIND_GUILD_TITLE" : "JOIN_GUILD_TITLE"));
    if (_playerAlreadyHasGuild) {
        RefreshActiveGuildsTitle();
    }
}

// Runs at setup and again at each entry to the hub state. The signals are bound before
// GetGuildInfos sends its request, so that the answer finds a listener.
void GuildSelectionView::SetupScreen()
{
    _guildModel->guildsSearched.Bind({this, &Self::RefreshTiles});
    _guildModel->ownGuildUpdated.Bind({this, &Self::RefreshTiles});
    _guildModel->guildApplicationUpdated.Bind({this, &Self::GuildApplicationUpdatedHandler});
    _searchGuildInput->Activate();
    GetGuildInfos();
    CheckPendingGuildCreation();
}

void GuildSelectionView::SetupButtons()
{
    if (!_playerAlreadyHasGuild) {
        _createGuildButton->InitButton();
        _createGuildButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                                     {.callback = {this, &Self::OnCreateGuild}, .title = Upper("CREATE_BUTTON")});
        _createGuildButton->ChangeState(ButtonStateEnum::CALL_TO_ACTION);
    }
    _refreshGuildsButton->InitButton();
    _refreshGuildsButton->SetState(ButtonStateEnum::NORMAL,
                                   {.callback = {this, &Self::GetGuildInfos}, .title = Upper("REFRESH_BUTTON")});
    _refreshGuildsButton->ChangeState(ButtonStateEnum::NORMAL);
    _searchGuild->InitButton();
    _searchGuild->SetState(
        ButtonStateEnum::NORMAL,
        BaseButtonStateContext({this, &Self::SearchGuild}, CustomColorHelper::PUR_WHITE, CustomColorHelper::PUR_BLACK));
    _searchGuild->ChangeState(ButtonStateEnum::NORMAL);
}

int GuildSelectionView::Constant(uint32_t id) const
{
    return static_cast<int>(_constantModel->constantsById.At(id));
}

// The start of every search. Old results are dropped at once, and page 0 makes RefreshTiles scroll
// back to the start when the answer arrives. The values are kept because later pages must repeat
// the same search.
void GuildSelectionView::NewListing(GuildSearchValues values)
{
    _guildModel->searchedGuilds.clear();
    _tilePool->EndOfRefresh(0);
    _currentGuildPageNumber = 0;
    _guildSearchValues = std::move(values);
    Dispatch(New<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, 0, Constant(GHUB_GUILD_SUGGESTION_DISPLAY_MAX),
                                   _guildSearchValues));
}

// Also the refresh button's callback, whose int is ignored. It keeps the text in the input and
// adds the highest member count as a limit.
void GuildSelectionView::GetGuildInfos(int)
{
    GuildSearchValues values;
    values.search = _searchGuildInput->GetText();
    values.memberLimit = Constant(GHUB_GUILD_MEMBERS_MAX);
    NewListing(std::move(values));
}

void GuildSelectionView::SearchGuild(int)
{
    const std::string& text = _searchGuildInput->GetText();
    // Trimming only decides whether there is anything to search for; the text is sent as typed,
    // while an input of spaces alone falls back to GetGuildInfos.
    if (Strings::Trim(text).empty()) {
        GetGuildInfos();
        return;
    }
    NewListing({.search = text});
}

void GuildSelectionView::GetGuildInfosAdvanced(const GuildSearchValues& values)
{
    NewListing(values);
}

// Asks for the next page when the row is near its end and still moving towards it. With a
// threshold of 0.1 the position must exceed 0.9; the horizontal velocity must be negative, as the
// content moves left while later tiles come into view.
void GuildSelectionView::ScrolledGuildList(Vector2)
{
    if (_loadingMoreGuilds) {
        return;
    }
    const bool isNearTheEnd = _guildList->HorizontalNormalizedPosition() > 1 - AutoLoadThreshold;
    if (!isNearTheEnd || _guildList->velocity.x >= 0) {
        return;
    }
    // Set before the request so that the many scroll signals of one movement cause a single page
    // load. RefreshTiles clears it.
    _loadingMoreGuilds = true;
    ++_currentGuildPageNumber;
    // Pages count from 0, so with a maximum of 3 the pages 0, 1 and 2 are requested and the step
    // to 3 stops here. The loading flag stays set, which keeps further scrolling from counting on
    // until the next RefreshTiles.
    if (_currentGuildPageNumber == _guildModel->maxPageOfSearchedGuilds) {
        return;
    }
    Dispatch(New<SearchGuildEvent>(SearchGuildEvent::SEARCH_GUILDS, _currentGuildPageNumber,
                                   Constant(GHUB_GUILD_SUGGESTION_DISPLAY_MAX), _guildSearchValues));
}

void GuildSelectionView::RefreshActiveGuildsTitle()
{
    _activeGuildsTitle->SetText(
        LocalizationKey("GUILD_HUB_ACTIVE_GUILDS_TITLE")
            .ToUpperReplace("{:NumActiveGuilds}", std::to_string(_guildModel->activeGuildsCount)));
}

void GuildSelectionView::RefreshTiles()
{
    RefreshActiveGuildsTitle();
    // Stopping the movement after a page load keeps the leftover speed from at once triggering the
    // following page.
    if (_loadingMoreGuilds) {
        _loadingMoreGuilds = false;
        _guildList->StopMovement();
    }
    std::vector<Ref<GuildConfig>>& guilds = _guildModel->searchedGuilds;
    _noGuildFound->Owner().SetActive(guilds.empty());
    _noGuildFound->SetColor(CustomColorHelper::DISABLE_GREY);

    if (const Ref<GuildConfig>& own = _guildModel->ownGuild) {
        // The player's own guild is not offered in the row. It is removed from the model's list
        // itself, before tiles are numbered, so the indices stay without gaps: five results with
        // the own guild at index 2 give tiles 0 to 3.
        const auto listed = std::ranges::find(guilds, own->id, [](const Ref<GuildConfig>& guild) { return guild->id; });
        if (listed != guilds.end()) {
            guilds.erase(listed);
        }
    }
    for (int index = 0; index < std::ssize(guilds); ++index) {
        ShowGuild(index, *guilds[index]);
    }
    _tilePool->EndOfRefresh(std::ssize(guilds));
    // The row grows from its middle; a new listing longer than the list opens at its first card, not halfway along.
    if (_currentGuildPageNumber == 0) {
        _guildList->SetHorizontalNormalizedPosition(0);
    }
}

// Builds a tile's content in layers: common fields, status by fullness and guild state, pending
// application, rank border. The pending layer overwrites the status, so their order matters.
void GuildSelectionView::ShowGuild(int index, const GuildConfig& guild)
{
    const int membersMax = Constant(GHUB_GUILD_MEMBERS_MAX);
    const bool isFull = guild.numberOfMembers == membersMax;
    GuildTileWidget::Content content{
        .guildID = guild.id,
        .guildName = guild.name,
        .guildMembers =
            StringFormatHelper::GetFractionFormat(std::to_string(guild.numberOfMembers), std::to_string(membersMax)),
        .guildIcon = Assets().Load<Sprite>(PathHelper::GUILD_ICON_PATH + guild.icon),
        .statusColor = isFull ? CustomColorHelper::ALERT_RED : CustomColorHelper::PUR_WHITE,
        .power = guild.collectionPower,
        .displayJoinButton = !_playerAlreadyHasGuild,
    };
    // Fullness is tested first, so a full guild shows as closed even if its state is open. It gets
    // toolTipAction in place of action, which leads to the message in OnJoinFullGuildClicked.
    if (isFull) {
        content.applicationStatusText = Upper("CLOSED_STATUS");
        content.joinButtonText = Upper("JOIN_BUTTON");
        content.toolTipAction = {this, &Self::OnJoinFullGuildClicked};
        content.currentState = TileState::Closed;
    } else if (guild.state == GuildStatus::OPEN) {
        content.applicationStatusText = Upper("OPEN_STATUS");
        content.joinButtonText = Upper("JOIN_BUTTON");
        content.action = {this, &Self::OnGuildTileClicked};
        content.currentState = TileState::Open;
    } else if (guild.state == GuildStatus::INVITE_ONLY) {
        content.applicationStatusText = Upper("UPON_REQUEST_STATUS");
        content.joinButtonText = Upper("REQUEST_JOIN_BUTTON");
        content.action = {this, &Self::OnGuildTileClicked};
        content.currentState = TileState::InviteOnly;
    }

    int remainingSeconds = 0;
    // A non-empty application id means the player has applied here. This overrides the status
    // chosen above, even for a full guild, and the button text becomes a cancel.
    content.isPending = !guild.applicationId.empty();
    if (content.isPending) {
        content.applicationStatusText = Upper("PENDING_STATUS");
        content.joinButtonText = Upper("CANCEL");
        content.action = {this, &Self::OnGuildTileClicked};
        content.currentState = TileState::Pending;
        // The deadline is the application time plus a timeout in minutes. With a timeout of 1440,
        // an application from 10:00 has 1800 seconds left at 9:30 the next day, which is under the
        // urgent limit and shown in red.
        const DateTime end = DateTime::Parse(guild.appliedAt).AddMinutes(Constant(GHUB_GUILD_PENDING_TIMEOUT));
        remainingSeconds = static_cast<int>((end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    }
    content.applicationTimer = Strings::Replace(Localization::Get("TIMER_GUILD_JOIN_REQUEST"), "{:Timer}",
                                                StringFormatHelper::SecondToTime(remainingSeconds));
    // The comparison is strict: 3601 seconds give yellow, 3600 give red.
    content.applicationTimerColor =
        remainingSeconds > URGENT_SECONDS ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED;

    // The same rule as in GuildPortraitWidget::SpritesOf; a change to one must be made in the
    // other for portraits and tiles to show the same border.
    const bool isRanked = guild.season && _guildModel->seasonInfo && !_guildModel->seasonInfo->ranks.empty();
    const std::string rankPath =
        isRanked ? PvpHelper::GetRankBorderPathFromRankingPoints(guild.season->trophies, _guildModel->seasonInfo->ranks,
                                                                 GameMode::GUILD_PVP)
                 : PathHelper::GUILD_RANK_DEFAULT_PATH;
    content.guildRankIcon = Assets().Load<Sprite>(rankPath);

    _tilePool->GetTile(index, {this, &Self::OnGuildTileClicked}).SetGuildTile(std::move(content));
}

// A failed update redraws from the model as it stands; a successful one fetches the hub data again
// from page 0.
void GuildSelectionView::GuildApplicationUpdatedHandler(bool success, const std::string&, GuildConfig*)
{
    if (!success) {
        RefreshTiles();
        return;
    }
    RequestHubInfo(0);
}

void GuildSelectionView::OnGuildCreationProcessDone(bool)
{
    RequestHubInfo(_currentGuildPageNumber);
}

void GuildSelectionView::RequestHubInfo(int page)
{
    Dispatch(New<GetGuildHubInfoEvent>(GetGuildHubInfoEvent::GET_GUILD_HUB_INFO, page,
                                       Constant(GHUB_GUILD_SUGGESTION_DISPLAY_MAX)));
}

void GuildSelectionView::OnGuildLeave()
{
    GetGuildInfos();
}

// Waits for the store offer to close before the creation popup opens, and only when the hub is the
// current state.
void GuildSelectionView::OnPendingGuildCreation(bool isPending)
{
    const Handle<StateController> state = StateMachine().CurrentState();
    if (isPending && state && state->Is<GuildHUBState>()) {
        _storeModel->offerPurchasedClosed.Bind({this, &Self::OnOfferFinalized});
    }
}

void GuildSelectionView::OnOfferFinalized()
{
    // One use only: the binding goes before the check, so a later purchase does not reopen the
    // popup through it.
    _storeModel->offerPurchasedClosed.Unbind({this, &Self::OnOfferFinalized});
    CheckPendingGuildCreation();
}

// Reached after the offer closes and from each SetupScreen, so a creation that was left pending
// resumes when the player comes back to the hub.
void GuildSelectionView::CheckPendingGuildCreation()
{
    if (!_playerProgressionModel->IsInPendingGuildCreation()) {
        return;
    }
    Dispatch(New<PendingGuildCreationEvent>(PendingGuildCreationEvent::PENDING_GUILD_CREATION));
    GuildCreationPopup::Open();
}

void GuildSelectionView::OnCreateGuild(int)
{
    GuildCreationPopup::Open();
}

// Joining, applying and cancelling are all done on the guild's own screen.
void GuildSelectionView::OnGuildTileClicked(const std::string& guildId)
{
    _stateProxyService->ChangeState<GuildInfoState>({.stringParam = guildId});
}

void GuildSelectionView::OnJoinFullGuildClicked(Handle<SceneObject> senderButtonTransform)
{
    GameAccessor::Dispatch(DisplayFloatingTextCommand{.transform = std::move(senderButtonTransform),
                                                      .text = Localization::GetReadable("GUILD_JOIN_FULL")});
}

} // namespace Halberd
