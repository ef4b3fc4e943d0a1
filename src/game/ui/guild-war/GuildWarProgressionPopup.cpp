/*
 * Fills the popup on the own guild's war: a header with the guild's rank, power, participants and
 * score, and one line per member who takes part. Initialize fetches the models, binds to the
 * members' scores and then asks for them. The header is filled at once from the guild model, while
 * the lines are built when memberScoreUpdated fires. Lines come from a pool and are reused between
 * refreshes, so filling one has to set both sides of whatever it shows or hides. Each line in turn
 * sets its battle widgets from the number of battles fought and the lives left.
 */
#include "game/ui/guild-war/GuildWarProgressionPopup.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild/GuildPortraitWidgets.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using namespace CustomColorHelper;

// An empty path gives no sprite and skips the loader. The rank border and rank icon paths of the
// members pass through here.
Ref<Sprite> SpriteOrNone(const std::string& path)
{
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(path);
}

} // namespace

void GuildWarProgressionBattleWidget::Describe(TypeBuilder<GuildWarProgressionBattleWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("progressionImage", &Self::_progressionImage).Required();
    type.Field("checkIcon", &Self::_checkIcon).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("crossIcon", &Self::_crossIcon).Required();
}

// The order of the tests matters: a battle already fought keeps its check mark even when the
// member has no life left. Only battles still to come turn from the lock to the cross once the
// lives run out.
void GuildWarProgressionBattleWidget::SetGuildeProgressionBattle(bool isDone, bool hasLifeLeft)
{
    if (isDone) {
        _background->SetColor(TURQUOISE);
        _progressionImage->SetColor(VALID_GREEN);
        _progressionImage->SetSprite(_checkIcon);
    } else if (hasLifeLeft) {
        _background->SetColor(TILE_LOCK);
        _progressionImage->SetColor(DISABLE_GREY);
        _progressionImage->SetSprite(_lockIcon);
    } else {
        _background->SetColor(TILE_RED);
        _progressionImage->SetColor(ALERT_RED);
        _progressionImage->SetSprite(_crossIcon);
    }
}

void GuildWarProgressionLineWidget::Describe(TypeBuilder<GuildWarProgressionLineWidget>& type)
{
    type.Field("playerPortrait", &Self::_playerPortrait).Required();
    type.Field("background", &Self::_background).Required();
    type.Field("livesIcon", &Self::_livesIcon).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("playerRank", &Self::_playerRank).Required();
    type.Field("playerPoints", &Self::_playerPoints).Required();
    type.Field("playerLives", &Self::_playerLives).Required();
    type.Field("completedText", &Self::_completedText).Required();
    type.Field("playerProgressionWidgets", &Self::_playerProgressionWidgets).Required();
}

// Holds what is the same for every member, so it runs once for a new line and is not repeated when
// the line is reused.
void GuildWarProgressionLineWidget::Init(Ref<Sprite> lifeIcon, Ref<Sprite> pointsIcon)
{
    _livesIcon->SetSprite(std::move(lifeIcon));
    _pointsIcon->SetSprite(std::move(pointsIcon));
    _playerPoints->SetColor(SUN_YELLOW);
    _completedText->SetColor(VALID_GREEN);
}

/// A member who has fought every battle shows that he is done rather than his lives.
void GuildWarProgressionLineWidget::SetGuildProgressionLine(const std::string& playerId, bool isMe,
                                                            const std::string& playerName,
                                                            const std::string& playerRank, Ref<Sprite> playerPortrait,
                                                            Ref<Sprite> rankOutline, Ref<Sprite> rankIcon, int level,
                                                            int playerProgression, int playerPoints, int playerLives)
{
    _playerPortrait->SetPlayerPortrait(playerId, std::move(playerPortrait), std::move(rankOutline), std::move(rankIcon),
                                       level, 0, true);
    _playerName->SetText(playerName);
    _playerRank->SetText(Unicode::ToUpper(playerRank));
    _playerPoints->SetText(StringFormatHelper::ToThousandSeparatorFormat(playerPoints));
    _background->SetColor(isMe ? TILE_ACTIVATE : TILE_NORMAL);

    // The number of battles is the number of widgets set on the line, not a constant. With five
    // widgets, a progression of 5 or more counts as complete, and 3 still shows the lives.
    const bool isComplete = playerProgression >= std::ssize(_playerProgressionWidgets);
    // All three objects are switched on each call, because a reused line may have shown a member
    // in the other situation before.
    _completedText->Owner().SetActive(isComplete);
    _playerLives->Owner().SetActive(!isComplete);
    _livesIcon->Owner().SetActive(!isComplete);
    if (!isComplete) {
        _playerLives->SetText(std::to_string(playerLives));
        _playerLives->SetColor(playerLives >= 1 ? PUR_WHITE : DISABLE_GREY);
    }
    // With five widgets, three battles fought and one life left, indices 0 to 2 get the check and
    // 3 and 4 the lock. With no life left, 3 and 4 get the cross.
    for (int index = 0; index < std::ssize(_playerProgressionWidgets); ++index) {
        _playerProgressionWidgets[index]->SetGuildeProgressionBattle(index < playerProgression, playerLives > 0);
    }
}

void GuildWarProgressionPopup::Describe(TypeBuilder<GuildWarProgressionPopup>& type)
{
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildPointIcon", &Self::_guildPointIcon).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("guildPosition", &Self::_guildPosition).Required();
    type.Field("guildPower", &Self::_guildPower).Required();
    type.Field("guildMemberNumber", &Self::_guildMemberNumber).Required();
    type.Field("totalScore", &Self::_totalScore).Required();
    type.Field("linePool", &Self::_linePool).Required();
}

// The binding, the models and the pool are ready before PopupOpenedHandler sends the request, so
// the answer can build the lines whenever it arrives.
void GuildWarProgressionPopup::Initialize()
{
    _guildModel = GetTesselModel<GuildModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    pvpModel = GetModel<PvpModel>();
    _constantModel = GetModel<ConstantsConfigModel>();
    _guildModel->memberScoreUpdated.Bind({this, &Self::OnGuildMembersScoreUpdated});
    _totalScore->SetColor(ACTIVE_BLUE);
    _guildPointIcon->SetSprite(AssetBundlesHelper::LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH));
    _linePool->Init();
    PopupOpenedHandler();
}

// The guild model is set in Initialize, so a popup destroyed before that has no binding to remove.
void GuildWarProgressionPopup::OnDestroy()
{
    if (_guildModel) {
        _guildModel->memberScoreUpdated.UnbindAll(this);
    }
}

/// The members' lines come with their scores' answer.
void GuildWarProgressionPopup::PopupOpenedHandler()
{
    DispatchTessel(this, New<GuildNetworkEvent>(GuildNetworkEvent::GET_MEMBERS_SCORE));
    RefreshGuildData();
    RefreshGuildPortrait();
}

// Called on opening only; the scores' answer rebuilds the lines and leaves these texts alone.
// Without an own guild the texts stay as they are.
void GuildWarProgressionPopup::RefreshGuildData()
{
    const GuildModel& guilds = *_guildModel;
    if (!guilds.ownGuild) {
        return;
    }
    const GuildConfig& guild = *guilds.ownGuild;
    // Either the leaderboards or the own guild's entry in them may be absent. Both cases count as
    // rank 0 and 0 points, which shows the no-rank text and a score of zero.
    const GuildPvpWarGuildLeaderboardConfig* own =
        guilds.leaderboards ? guilds.leaderboards->ownGuildLeaderboard.Get() : nullptr;
    const int position = own ? own->rank : 0;
    if (position != 0) {
        _guildPosition->SetText(std::to_string(position));
        _guildPosition->SetColor(PUR_WHITE);
    } else {
        _guildPosition->SetText("NO_RANK"_key.GetReadable(true));
        _guildPosition->SetColor(DISABLE_GREY);
    }
    _guildName->SetText(guild.name);
    _guildPower->SetText(StringFormatHelper::LargeNumberFormat(static_cast<float>(guild.collectionPower)));
    // Participants are the entries in the war's team progression. Twelve entries in a guild of 30
    // members read "12/30", and without a war the text is "0/30".
    const int participants = guild.war ? static_cast<int>(guild.war->teamProgression.size()) : 0;
    _guildMemberNumber->SetText(fmt::format("{}/{}", participants, guild.members.Size()));
    _totalScore->SetText(StringFormatHelper::LargeNumberFormat(static_cast<float>(own ? own->points : 0)));
}

void GuildWarProgressionPopup::RefreshGuildPortrait()
{
    if (_guildModel->ownGuild) {
        _guildPortrait->SetGuildPortrait(*_guildModel->ownGuild, *_guildModel);
    }
}

void GuildWarProgressionPopup::OnGuildMembersScoreUpdated()
{
    RefreshGuildMembersProgression();
}

/// Members who have left the guild since they fought are left out.
void GuildWarProgressionPopup::RefreshGuildMembersProgression()
{
    const GuildModel& guilds = *_guildModel;
    const Ref<GuildPvpWarConfig> war = guilds.OwnWar();
    // Without a war the method stops before touching the pool, so lines already shown stay as they
    // are.
    if (!war) {
        return;
    }
    // Both icons are loaded once ahead of the loop and shared by the lines, which take them only
    // when they are new.
    const Ref<Sprite> lifeIcon = AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_WAR_TRIES_ICON_PATH);
    const Ref<Sprite> pointsIcon = AssetBundlesHelper::LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH);
    const int lives = static_cast<int>(_constantModel->constantsById.At(ConstantsIdHelper::GPVP_WAR_LIVES));
    const std::vector<Ref<PvpRank>>& ranks = pvpModel->ranks;
    int line = 0;
    for (const GuildPvpPlayerProgressionConfig& entry : war->teamProgression) {
        // Find gives a pointer to the stored reference, or null when the id is not among the
        // members, hence the double dereference below.
        const Ref<GuildMemberConfig>* found = guilds.ownGuild->members.Find(entry.id);
        if (!found) {
            continue;
        }
        const GuildMemberConfig& member = **found;
        // Asked before GetTile, which returns a line for this index in either case; afterwards
        // there would be no telling whether Init is still needed.
        const bool isNew = _linePool->IsMissing(line);
        GuildWarProgressionLineWidget& widget = _linePool->GetTile(line);
        if (isNew) {
            widget.Init(lifeIcon, pointsIcon);
        }
        const std::string rankName = LocalizationEnumHelper::GuildRankEnumToKey().At(member.rank).Get();
        // The name, battles and score come from the war's entry, while rank, portrait, level and
        // PvP points come from the guild's member. Lives left are the constant minus the wars
        // lost: 3 lives and 1 loss give 2.
        widget.SetGuildProgressionLine(
            entry.id, entry.id == _playerProgressionModel->id, entry.name, rankName,
            PortraitHelper::LoadPortrait(member.portrait),
            SpriteOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(member.pvpPoints, ranks, GameMode::PVP)),
            SpriteOrNone(PvpHelper::GetRankIconPathFromRankingPoints(member.pvpPoints, ranks, GameMode::PVP, false)),
            member.level, entry.battle, entry.score, lives - entry.warLost);
        ++line;
    }
    // Passes the number of lines filled, which marks where this refresh ended, as an earlier one
    // may have used more.
    _linePool->EndOfRefresh(line);
}

} // namespace Halberd
