/*
 * Requests another player's profile and supplies the values that the shared profile view asks for.
 * Initialize resets the model, binds its signals, hides the overview and only then dispatches the
 * request. A change to READY fills the overview and shows it, while a failed request closes the
 * popup. The getters read straight from the model, whose parts are optional: the player and guild
 * getters throw when their part is missing, while the soldier, campaign and arena getters fall
 * back to zero, false or an unranked icon.
 */
#include "game/ui/profile/AnotherUserPlayerProfilePopup.h"

#include "base/text/Strings.h"
#include "engine/render/textures/Sprite.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/ui/profile/PlayerProfileOverviewWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char GUILD_RANK_ICON_PREFIX[] = "UI/GuildIcons/GuildPVPIconsPortrait/GuildPvpIcons";
constexpr char ARENA_RANK_ICON_PREFIX[] = "UI/PlayerIcons/PvpIconsFull/PvpIcons";

// Returns a reference into the optional itself, so it is valid only as long as the model keeps
// that part. A missing part throws with its name in the message, for example "The other player's
// profile has no guild".
template <class T>
const T& Require(const std::optional<T>& part, std::string_view name)
{
    if (!part) {
        throw NullError(fmt::format("The other player's profile has no {}", name));
    }
    return *part;
}

// An empty string means that there is no rank, and both icon path getters build on that.
std::string RankIcon(const std::optional<AnotherUserGameModeRankConfig>& rank)
{
    return rank ? rank->icon : "";
}

} // namespace

// Walks the configured soldiers rather than the owned ones, so the result follows the config's
// order and an owned soldier absent from the config is left out. NPCs are skipped. With three
// playable soldiers of which the player owns one, the list still has three entries, two of them
// built from the config alone.
std::vector<Ref<SoldierProgression>>
AnotherUserPlayerProfilePopup::CollectSoldierProgressions(const SoldiersConfigModel& soldiers,
                                                          const AnotherUserPlayerProfileModel& profile)
{
    std::vector<Ref<SoldierProgression>> progressions;
    for (const auto& [soldierId, config] : soldiers.soldiersById) {
        if (config->isNpc) {
            continue;
        }
        Ref<SoldierProgression> owned = profile.soldiers ? profile.soldiers->Find(soldierId) : nullptr;
        if (owned) {
            // The flag is set on the object that Find returned, not on a fresh one. Being listed
            // in the profile is what counts as unlocked here.
            owned->unlocked = true;
            progressions.push_back(std::move(owned));
        } else {
            progressions.push_back(New<SoldierProgression>(*config));
        }
    }
    return progressions;
}

void AnotherUserPlayerProfilePopup::Initialize()
{
    Super::Initialize();
    anotherUserPlayerProfileModel = GetTesselModel<AnotherUserPlayerProfileModel>(this);
    AnotherUserPlayerProfileModel& profile = *anotherUserPlayerProfileModel;
    // The model may still be READY from a profile viewed earlier. Resetting it makes ready() false
    // until the new answer comes, so old data is not taken for this player's.
    profile.SetState(Tessel::ModelState::INITALIZE);
    profile.stateChanged.Bind({this, &Self::DoOnModelReady});
    profile.requestFailed.Bind({this, &Self::OnRequestFailed});
    _overview->Hide();
    // Opened by a tap on a portrait, the popup finds the player's id where the tap left it.
    const std::string playerId = HasContext() ? Context() : profile.playerId;
    // The request goes out last, when both handlers are bound and the overview is hidden, so that
    // neither an answer nor a failure can be missed.
    DispatchTessel(this, PlayerProfileEvent::CreateForTheAnotherUser(playerId));
}

void AnotherUserPlayerProfilePopup::OnDestroy()
{
    Super::OnDestroy();
    // The handle is empty if the popup is destroyed before Initialize has fetched the model.
    // Otherwise both signals must let go of this popup, or they would later call into a destroyed
    // object.
    if (anotherUserPlayerProfileModel) {
        anotherUserPlayerProfileModel->stateChanged.UnbindAll(this);
        anotherUserPlayerProfileModel->requestFailed.UnbindAll(this);
    }
}

bool AnotherUserPlayerProfilePopup::ready() const
{
    return anotherUserPlayerProfileModel->State() == Tessel::ModelState::READY;
}

void AnotherUserPlayerProfilePopup::DoOnModelReady(Tessel::ModelState state)
{
    if (state != Tessel::ModelState::READY) {
        return;
    }
    // Filling comes before showing, so the overview never appears with empty or outdated sections.
    TryRefreshAll();
    _overview->Show();
}

/// The popup shows nothing until the profile comes, so without one it would stand in front, unseen, taking every tap.
void AnotherUserPlayerProfilePopup::OnRequestFailed()
{
    Close();
}

Ref<Sprite> AnotherUserPlayerProfilePopup::GetPortraiteSprite() const
{
    return PortraitHelper::LoadPortrait(Require(anotherUserPlayerProfileModel->player, "player").portrait);
}

Ref<Sprite> AnotherUserPlayerProfilePopup::GetHexaOutlineSprite() const
{
    const int points = Require(anotherUserPlayerProfileModel->player, "player").pvpPoints;
    // The outline is worked out from the player's ranking points and the PVP rank table, not read
    // from the profile as the arena icon is.
    return Assets().Load<Sprite>(PvpHelper::GetRankBorderPathFromRankingPoints(points, pvpModel->ranks, GameMode::PVP));
}

std::string AnotherUserPlayerProfilePopup::GetPlayerName() const
{
    return Require(anotherUserPlayerProfileModel->player, "player").username;
}

std::string AnotherUserPlayerProfilePopup::GetPlayerHashtag() const
{
    return PlayerNames::Number(Require(anotherUserPlayerProfileModel->player, "player").hashtag);
}

int AnotherUserPlayerProfilePopup::GetPlayerLevel() const
{
    return Require(anotherUserPlayerProfileModel->player, "player").level;
}

// Returns 0 both when the profile has no soldiers part and when that part names no most used
// soldier. GetFavoriteSoldierPower tests the same two conditions, so id and power are missing
// together.
uint32_t AnotherUserPlayerProfilePopup::GetFavoriteSoldierId() const
{
    const std::optional<AnotherUserSoldiersConfig>& soldiers = anotherUserPlayerProfileModel->soldiers;
    return soldiers && soldiers->mostUsed ? soldiers->mostUsed->soldierRef : 0;
}

int AnotherUserPlayerProfilePopup::GetFavoriteSoldierPower() const
{
    const std::optional<AnotherUserSoldiersConfig>& soldiers = anotherUserPlayerProfileModel->soldiers;
    return soldiers && soldiers->mostUsed ? static_cast<int>(soldiers->mostUsed->soldierPower) : 0;
}

// Only a mission with all its objectives counts. One that is partly done, or that the campaign
// part does not list, is not complete, and without a campaign part no mission is.
bool AnotherUserPlayerProfilePopup::IsMissionComplete(uint32_t id) const
{
    const std::optional<AnotherUserCampainConfig>& campaign = anotherUserPlayerProfileModel->campaign;
    const AnotherUserMissionProgressionConfig* mission = campaign ? campaign->Find(id) : nullptr;
    return mission && mission->objectivesCount == MissionObjective::ALL;
}

// Has to be asked before the guild getters below: each of them goes through Require and throws for
// a player without a guild.
bool AnotherUserPlayerProfilePopup::ThereIsNoGuild() const
{
    return !anotherUserPlayerProfileModel->guild;
}

/// A guild that has no war rank yet has the unranked border.
std::string AnotherUserPlayerProfilePopup::GetGuildBorderPath() const
{
    const std::string icon = RankIcon(Require(anotherUserPlayerProfileModel->guild, "guild").rank);
    // The icon is a suffix to the prefix, so an icon of "3" would give a path ending in
    // "GuildPvpIcons3". An empty one takes the default path instead of the bare prefix.
    return icon.empty() ? PathHelper::GUILD_RANK_DEFAULT_PATH : GUILD_RANK_ICON_PREFIX + icon;
}

std::string AnotherUserPlayerProfilePopup::GetGuildIconPath() const
{
    return PathHelper::GUILD_ICON_PATH + Require(anotherUserPlayerProfileModel->guild, "guild").icon;
}

GuildRank AnotherUserPlayerProfilePopup::GetRankInGuild() const
{
    return Require(anotherUserPlayerProfileModel->guild, "guild").playerRank;
}

std::string AnotherUserPlayerProfilePopup::GetGuildName() const
{
    return Require(anotherUserPlayerProfileModel->guild, "guild").name;
}

uint32_t AnotherUserPlayerProfilePopup::GetGuildLeaderboardPlace() const
{
    return Require(anotherUserPlayerProfileModel->guild, "guild").leaderboardPlace;
}

uint32_t AnotherUserPlayerProfilePopup::GetGuildTotalMatches() const
{
    return Require(anotherUserPlayerProfileModel->guild, "guild").totalMatch;
}

uint32_t AnotherUserPlayerProfilePopup::GetGuildTotalWins() const
{
    return Require(anotherUserPlayerProfileModel->guild, "guild").winMatch;
}

/// Without an arena record the rank is the unranked one.
std::string AnotherUserPlayerProfilePopup::GetArenaIconPath() const
{
    const std::optional<PlayerProfileGuildConfig>& arena = anotherUserPlayerProfileModel->arena;
    // A missing arena record and a record without a rank both leave the suffix empty, so the path
    // is then the bare prefix. Unlike the guild border, there is no separate default path.
    return ARENA_RANK_ICON_PREFIX + (arena ? RankIcon(arena->rank) : "");
}

// Having no arena record is a normal case, unlike a missing guild in the getters above, so this
// and the two totals below give 0 instead of throwing.
uint32_t AnotherUserPlayerProfilePopup::GetArenaLeaderboardPlace() const
{
    const std::optional<PlayerProfileGuildConfig>& arena = anotherUserPlayerProfileModel->arena;
    return arena ? arena->leaderboardPlace : 0;
}

uint32_t AnotherUserPlayerProfilePopup::GetArenaTotalMatchesCount() const
{
    const std::optional<PlayerProfileGuildConfig>& arena = anotherUserPlayerProfileModel->arena;
    return arena ? arena->totalMatch : 0;
}

uint32_t AnotherUserPlayerProfilePopup::GetArenaTotalWins() const
{
    const std::optional<PlayerProfileGuildConfig>& arena = anotherUserPlayerProfileModel->arena;
    return arena ? arena->winMatch : 0;
}

std::vector<Ref<SoldierProgression>> AnotherUserPlayerProfilePopup::GetSoldierProgressions() const
{
    return CollectSoldierProgressions(*_soldiers, *anotherUserPlayerProfileModel);
}

} // namespace Halberd
