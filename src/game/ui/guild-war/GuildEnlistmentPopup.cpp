/*
 * Fills the enlistment popup and its member lines. Initialize fetches the models, prepares the
 * button and the pool, then draws the header and the list once; from then on only the matchmaking
 * countdown is redrawn, by a looping timer. Header, countdown and list each ask the guild model
 * for the war again and leave their part as it is when there is none. Both ways out close the
 * popup before they change the application state, and the timer is stopped on closing as well as
 * on destruction.
 */
#include "game/ui/guild-war/GuildEnlistmentPopup.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/states/StateMachine.h"
#include "framework/tessel/Timer.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Sets only how often the countdown text is redrawn: the remaining time is worked out from the
// server's date on each loop, not counted down, so another period would not make it drift.
constexpr float TIMER_SECONDS = 1;

/// A count over its total, and a count written with at least two digits.
constexpr const char* COUNT_FORMAT = "{0}/{1}";
constexpr const char* COUNT_DIGIT_FORMAT = "{:02}";

// Pads but never cuts: 7 gives "07", while 123 stays "123". A minus sign takes up one of the two
// places, so -1 stays "-1".
std::string TwoDigits(int number)
{
    return fmt::format(COUNT_DIGIT_FORMAT, number);
}

// An empty path gives no sprite without asking the loader, so the result of a path helper can be
// passed in unchecked.
Ref<Sprite> SpriteOrNone(const std::string& path)
{
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(path);
}

} // namespace

// Init and SetPlayerLine use these fields without null checks, which holds only as long as each of
// them stays required here.
void GuildEnlistmentProgressionLineWidget::Describe(TypeBuilder<GuildEnlistmentProgressionLineWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("playerPosition", &Self::_playerPosition).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("attackCount", &Self::_attackCount).Required();
    type.Field("intelCount", &Self::_intelCount).Required();
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    type.Field("attackIcon", &Self::_attackIcon).Required();
    type.Field("showPlayerDetailsButton", &Self::_showPlayerDetailsButton).Required();
}

// Setup done once per tile: RefreshGuildMembers calls it only for a tile that the pool did not
// have yet, and later refreshes go straight to SetPlayerLine.
void GuildEnlistmentProgressionLineWidget::Init(const std::string& pButtonTitle, Ref<Sprite> pOverrideAttackIcon)
{
    // A null sprite keeps the icon that the image already has.
    if (pOverrideAttackIcon) {
        _attackIcon->SetSprite(std::move(pOverrideAttackIcon));
    }
    _showPlayerDetailsButton->InitButton();
    // The tap is only passed on through the signal, so the line does not know where it leads; the
    // popup binds its own handler to it.
    _showPlayerDetailsButton->SetState(
        ButtonStateEnum::NORMAL,
        {.callback = {this, [this](int) { onPlayerDetailsRequested.Execute(); }}, .title = pButtonTitle});
    _showPlayerDetailsButton->ChangeState(ButtonStateEnum::NORMAL);
}

// Rewrites everything that depends on the member, since a reused tile may have shown someone else
// before. The position is expected to start at one: 1 reads "#01".
void GuildEnlistmentProgressionLineWidget::SetPlayerLine(int pPlayerPosition, const std::string& playerId, bool isMe,
                                                         const std::string& playerName, Ref<Sprite> playerPortrait,
                                                         Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                                                         int pAttempts, int pMaxAttempts, int pIntelCount)
{
    _background->SetColor(isMe ? CustomColorHelper::TILE_ACTIVATE : CustomColorHelper::TILE_NORMAL);
    _playerPosition->SetText("#" + TwoDigits(pPlayerPosition));
    _playerPortrait->SetPlayerPortrait(playerId, std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon),
                                       level, 0, true);
    _playerName->SetText(Unicode::ToUpper(playerName));
    // Attempts arrive as used and are shown as left: with 5 allowed and 2 used, the line reads
    // "03".
    _attackCount->SetText(TwoDigits(pMaxAttempts - pAttempts));
    _intelCount->SetText(std::to_string(pIntelCount));
}

// The three texts are optional, so the refresh methods check them before writing; the button and
// the pool are required and used unchecked.
void GuildEnlistmentPopup::Describe(TypeBuilder<GuildEnlistmentPopup>& type)
{
    type.Field("showWarCompanyButton", &Self::_showWarCompanyButton).Required();
    type.Field("guildSoldierCount", &Self::_guildSoldierCount);
    type.Field("participatingCount", &Self::_participatingCount);
    type.Field("matchmakingTime", &Self::_matchmakingTime);
    type.Field("linePool", &Self::_linePool).Required();
}

// The order matters: the models must be fetched before the two refreshes read them, and the pool
// must be initialised before RefreshGuildMembers asks it for tiles.
void GuildEnlistmentPopup::Initialize()
{
    _guildModel = GetTesselModel<GuildModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);
    _pvpModel = GetTesselModel<PvpModel>(this);
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _constantModel = GetModel<ConstantsConfigModel>();

    _showWarCompanyButton->InitButton();
    _showWarCompanyButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnShowWarCompanyButtonClicked},
                                                              .title = "GUILD_COLLECTION_TITLE"_key.GetReadable()});
    _showWarCompanyButton->ChangeState(ButtonStateEnum::NORMAL);
    _linePool->Init();
    RefreshEnlistmentGuildInfo();
    RefreshGuildMembers();
    closed.Add({this, &Self::PopupClosedHandler});
}

// Covers a popup destroyed without having been closed. After a normal close the timer is already
// gone and StopTimer does nothing.
void GuildEnlistmentPopup::OnDestroy()
{
    closed.RemoveAll(this);
    StopTimer();
}

void GuildEnlistmentPopup::RefreshEnlistmentGuildInfo()
{
    const std::vector<Ref<SoldierProgression>>& soldiers = _playerSessionModel->allSoldiers;
    if (_guildSoldierCount) {
        // Counts over the player's whole list of soldiers: 7 unlocked out of 45 reads "07/45".
        const auto unlocked =
            std::ranges::count_if(soldiers, [](const auto& soldier) { return soldier->IsGuildUnlocked(); });
        _guildSoldierCount->SetText(fmt::format(COUNT_FORMAT, TwoDigits(static_cast<int>(unlocked)),
                                                TwoDigits(static_cast<int>(soldiers.size()))));
    }
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Without a war the text keeps what it showed before. Each line of the enlistment's
    // progression counts as one participant.
    if (_participatingCount && war) {
        const auto capacity =
            static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MEMBERS_MAX));
        _participatingCount->SetText(fmt::format(COUNT_FORMAT, war->enlistmentProgression.size(), TwoDigits(capacity)));
    }
    // Drawn at once, because the timer's first loop comes only after a full period.
    RefreshMatchmakingTime();
    // The old timer goes before a new one is made, so that calling this method again never leaves
    // two of them running.
    StopTimer();
    _matchmakingTimer = New<Tessel::Timer>(TIMER_SECONDS, true);
    _matchmakingTimer->looped.Bind({this, &Self::OnMatchmakingTimeUpdateNeeded});
    _matchmakingTimer->Start();
}

// Leaves the text untouched when there is no war, when its date cannot be parsed or when the popup
// has no such text. The war is asked for again on each call, so a changed date shows at the next
// loop.
void GuildEnlistmentPopup::RefreshMatchmakingTime()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const std::optional<DateTime> date = war ? DateTime::TryParse(war->matchmakingDate) : std::nullopt;
    if (!_matchmakingTime || !date) {
        return;
    }
    // The cast drops the fraction: 90.9 seconds left are shown as 90.
    const auto seconds = static_cast<int>((*date - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    _matchmakingTime->SetText(StringFormatHelper::SecondToTime(seconds));
}

void GuildEnlistmentPopup::OnMatchmakingTimeUpdateNeeded(Tessel::Timer&)
{
    RefreshMatchmakingTime();
}

/// The most tokens first, and of two with as many, the one who used fewer attempts.
void GuildEnlistmentPopup::RefreshGuildMembers()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!war) {
        return;
    }
    // A reference, not a copy: the sort below reorders the war's own list.
    std::vector<GuildPvpPlayerEnlistmentProgressionConfig>& lines = war->enlistmentProgression;
    // A result above zero puts the greater line first. The stable sort keeps lines that compare
    // equal in their present order, so they do not swap places from one refresh to the next.
    std::ranges::stable_sort(lines, [](const auto& x, const auto& y) { return x.CompareTo(y) > 0; });
    const auto maxAttempts =
        static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS));
    const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
    const int count = static_cast<int>(lines.size());
    for (int index = 0; index < count; ++index) {
        const GuildPvpPlayerEnlistmentProgressionConfig& line = lines[index];
        // Has to be asked before GetTile, which hands out a tile for this index either way;
        // afterwards a new tile could not be told from a reused one and would miss its Init.
        const bool isNew = _linePool->IsMissing(index);
        GuildEnlistmentProgressionLineWidget& widget = _linePool->GetTile(index);
        if (isNew) {
            widget.Init("ENLISTMENT_PROGRESSION_DETAILS"_key.Get(),
                        AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_ENLISTMENT_ICON_PATH));
        }
        // The line and the guild's member list are separate data. If the player is not among the
        // members, the line still shows its name, attempts and tokens, with null sprites and level
        // 0.
        const Ref<GuildMemberConfig>* member = _guildModel->ownGuild->members.Find(line.id);
        Ref<Sprite> portrait;
        Ref<Sprite> outline;
        Ref<Sprite> icon;
        int level = 0;
        if (member) {
            const int points = (*member)->pvpPoints;
            outline = SpriteOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(points, ranks, GameMode::PVP));
            icon = SpriteOrNone(PvpHelper::GetRankIconPathFromRankingPoints(points, ranks, GameMode::PVP, false));
            portrait = PortraitHelper::LoadPortrait((*member)->portrait);
            level = (*member)->level;
        }
        widget.SetPlayerLine(index + 1, line.id, line.id == _playerProgressionModel->id, line.name, portrait, outline,
                             icon, level, static_cast<int>(line.enlistmentAttempts), maxAttempts,
                             static_cast<int>(line.collectedShards));
        // Tiles are reused between refreshes, so the earlier binding is removed first; otherwise
        // one tap would run the handler once for every refresh so far.
        widget.onPlayerDetailsRequested.UnbindAll(this);
        widget.onPlayerDetailsRequested.Bind({this, &Self::OnPlayerDetailsRequested});
    }
    // Must follow the last GetTile and be given the number of tiles used, here one per line, so
    // that the pool can tell them from leftovers.
    _linePool->EndOfRefresh(count);
}

void GuildEnlistmentPopup::OnShowWarCompanyButtonClicked(int)
{
    Close();
    StateMachine().ChangeState<GuildEnlistmentCollectionState>();
}

// The signal carries no player, so a tap on any line leads to the same guild information.
void GuildEnlistmentPopup::OnPlayerDetailsRequested()
{
    Close();
    _stateProxyService->ChangeState<GuildInfoState>({.ignoreEventCall = true});
}

void GuildEnlistmentPopup::PopupClosedHandler(IPopup&)
{
    StopTimer();
}

// Can be called repeatedly: the handle is cleared at the end, and a null one skips the whole
// block. The handler is unbound first, so that no loop reaches the popup while the timer is being
// taken down.
void GuildEnlistmentPopup::StopTimer()
{
    if (_matchmakingTimer) {
        _matchmakingTimer->looped.UnbindAll(this);
        _matchmakingTimer->Stop();
        _matchmakingTimer->Dispose();
        _matchmakingTimer = nullptr;
    }
}

} // namespace Halberd
