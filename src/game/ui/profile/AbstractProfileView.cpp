/*
 * One implementation serves two profile classes: it reads the player's data through getters, such
 * as GetPlayerName and GetSoldierProgressions, and looks up the rest in models taken in
 * Initialize. TryRefreshAll is the gate: it shows the root and runs each Refresh part when ready()
 * holds, and hides the root otherwise. The guild part can also be refreshed alone through
 * TryRefreshGuild. Each part writes to its own section of the overview widget.
 */
#include "game/ui/profile/AbstractProfileView.h"

#include "base/containers/OrderedMap.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLayerConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/ui/profile/AnotherUserPlayerProfilePopup.h"
#include "game/ui/profile/PlayerProfileOverviewWidget.h"
#include "game/ui/profile/PlayerProfileView.h"
#include "game/ui/profile/ProfileStatsWidgets.h"

namespace Halberd {
namespace {

// Followed by the campaign's id in capitals, so an id of north looks up CAMPAIGN_TITLE_NORTH.
constexpr char CAMPAIGN_TITLE_KEY_PREFIX[] = "CAMPAIGN_TITLE_";

/// A favourite soldier's picture among the three of its portrait.
constexpr int FAVORITE_SOLDIER_PORTRAIT = 1;

Ref<Sprite> LoadWithFallback(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

/// Guild pictures come from the common bundle, with nothing in place of a missing one.
Ref<Sprite> LoadWithoutFallback(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path);
}

struct FactionCount
{
    int unlocked = 0;
    int total = 0;
};

} // namespace

template <class T>
void AbstractProfileView<T>::Describe(TypeBuilder<AbstractProfileView>& type)
{
    type.Field("overview", &AbstractProfileView::_overview).Required();
}

template <class T>
int AbstractProfileView<T>::CampaignTotalPercents(int completed, int total)
{
    // Multiplied before dividing, since the integers would otherwise give 0 below a full count.
    // The result rounds down: 29 of 30 gives 96, and 100 takes a full count. A total of 0 gives 0.
    return total > 0 ? completed * 100 / total : 0;
}

template <class T>
void AbstractProfileView<T>::Initialize()
{
    Super::Initialize();
    this->_root->SetActive(false);
    pvpModel = GameAccessor::GetModel<PvpModel>();
    _soldiers = GameAccessor::GetModel<SoldiersConfigModel>();
    _campaign = GameAccessor::GetModel<CampaignsConfigModel>();
    GameAccessor::StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
}

template <class T>
void AbstractProfileView<T>::OnDestroy()
{
    Super::OnDestroy();
    // The state machine must not call a view that is gone, so what Initialize added is taken off.
    GameAccessor::StateMachine().onStateChanged.RemoveAll(this);
}

template <class T>
void AbstractProfileView<T>::TryRefreshAll()
{
    // Also hides a profile shown before whose data is no longer ready.
    if (!ready()) {
        this->_root->SetActive(false);
        return;
    }
    this->_root->SetActive(true);
    RefreshAll();
}

template <class T>
void AbstractProfileView<T>::TryRefreshGuild()
{
    // Does not ask ready() or touch the root; RefreshGuildPart makes its own check.
    RefreshGuildPart();
}

template <class T>
void AbstractProfileView<T>::RefreshAll()
{
    RefreshGeneralData();
    RefreshFavoriteSoldierPart();
    RefreshCampaingPart();
    RefreshArenaPart();
    RefreshSoldiersCollection();
    RefreshGuildPart();
}

template <class T>
void AbstractProfileView<T>::RefreshGeneralData()
{
    PlayerProfileOverviewWidget& overview = *_overview;
    overview.SetAvatar(GetPortraiteSprite());
    overview.SetHexaOutline(GetHexaOutlineSprite());
    overview.SetPlayerName(GetPlayerName(), GetPlayerHashtag());
    overview.SetLevel(GetPlayerLevel());
}

template <class T>
void AbstractProfileView<T>::RefreshFavoriteSoldierPart()
{
    // With none, or one that the configuration lacks, the card keeps its soldier's outline.
    const Ref<SoldierConfig>* found = _soldiers->soldiersById.Find(GetFavoriteSoldierId());
    if (!found) {
        return;
    }
    const SoldierConfig& soldier = **found;
    const Ref<Sprite> image = GameAccessor::Assets().LoadSubassetByIndex<Sprite>(
        soldier.portrait, FAVORITE_SOLDIER_PORTRAIT, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    _overview->SetFavoriteSoldier(GetFavoriteSoldierPower(), image, soldier.FullName());
}

template <class T>
void AbstractProfileView<T>::RefreshCampaingPart()
{
    PlayerProfileCampaignModeStatsWidget& stats = _overview->Campaign();
    int index = 0;
    int totalMissions = 0;
    int totalCompleted = 0;
    for (const auto& [campaignId, campaign] : _campaign->campaignsById) {
        // The rows are reused by index on later refreshes; one is added just when there are more
        // campaigns than rows.
        if (!stats.IsProgressionItemAvailable(index)) {
            stats.AddProgressionItem();
        }
        const int missions = _campaign->CountMissionsInCampaign(campaign->crcId);
        const bool locked = IsMissionLocked(campaign->crcId);
        int completed = 0;
        // A locked campaign counts no completed missions, but its missions stay in the total: 5 of
        // 10 in an open one beside a locked one of 10 gives 25 percent.
        if (!locked) {
            for (const uint32_t missionId : _campaign->GetMissionIds(*campaign)) {
                completed += IsMissionComplete(missionId) ? 1 : 0;
            }
        }
        const std::string title =
            Unicode::ToUpper(Localization::Get(CAMPAIGN_TITLE_KEY_PREFIX + Unicode::ToUpper(campaign->id)));
        stats.Item(index).Populate(title, missions, completed, locked, LoadWithFallback(campaign->icon));
        totalMissions += missions;
        totalCompleted += completed;
        ++index;
    }
    stats.SetTotalProgressPercents(CampaignTotalPercents(totalCompleted, totalMissions));
}

template <class T>
void AbstractProfileView<T>::RefreshArenaPart()
{
    // Unlike a guild picture, a missing arena icon is replaced by the fallback image.
    _overview->Arena().Populate(LoadWithFallback(GetArenaIconPath()), GetArenaLeaderboardPlace(),
                                GetArenaTotalMatchesCount(), GetArenaTotalWins());
}

template <class T>
void AbstractProfileView<T>::RefreshSoldiersCollection()
{
    OrderedMap<uint32_t, FactionCount> countsByFaction;
    OrderedMap<uint32_t, const SoldierLayerConfig*> factionsById;
    FactionCount total;
    const std::vector<uint32_t>& factionIds = _soldiers->factionLayerIds;
    for (const Ref<SoldierProgression>& progression : GetSoldierProgressions()) {
        const SoldierLayerConfig& faction = _soldiers->GetSoldierFaction(progression->soldierId);
        // A soldier of a faction outside the configured list counts neither in a tile nor in the
        // total.
        if (std::ranges::find(factionIds, faction.id) == factionIds.end()) {
            continue;
        }
        // A faction enters with its first soldier, so one without progressions gets no tile. Both
        // maps gain the id together, which lets the loop below use At.
        if (!countsByFaction.Contains(faction.id)) {
            countsByFaction.Add(faction.id, {});
            factionsById.Add(faction.id, &faction);
        }
        FactionCount& count = countsByFaction.At(faction.id);
        if (progression->unlocked) {
            ++count.unlocked;
            ++total.unlocked;
        }
        // Locked soldiers count here too: three progressions with two unlocked give 2 of 3.
        ++count.total;
        ++total.total;
    }

    PlayerProfileSoildersCollectionTilePoolWidget& pool = _overview->SoldiersCollectionPool();
    int index = 0;
    for (const auto& [factionId, count] : countsByFaction) {
        const Ref<Sprite> icon = LoadWithFallback(factionsById.At(factionId)->icon);
        pool.GetTile(index).Populate(icon, count.unlocked, count.total);
        ++index;
    }
    // The index has become the number of tiles filled, which tells the pool where this refresh
    // stopped.
    pool.EndOfRefresh(index);
    _overview->SetSoldiersCollectionProgress(total.unlocked, total.total);
}

template <class T>
void AbstractProfileView<T>::RefreshGuildPart()
{
    // Keeps what the guild section shows until the guild's data is there.
    if (!IsGuildUpdated()) {
        return;
    }
    PlayerProfileGuildModeStatsWidget& stats = _overview->Guild();
    if (ThereIsNoGuild()) {
        stats.PopulateWithNoGuild("NO_GUILD"_key.Get());
        return;
    }
    // The default border stands in where the guild may have no rank picture.
    const std::string borderPath = GuildMayHaveRankIcon() ? GetGuildBorderPath() : PathHelper::GUILD_RANK_DEFAULT_PATH;
    const Ref<Sprite> icon = LoadWithoutFallback(GetGuildIconPath());
    const Ref<Sprite> border = LoadWithoutFallback(borderPath);
    const std::string& seniority = LocalizationEnumHelper::GuildRankEnumToKey().At(GetRankInGuild()).Get();
    stats.Populate(icon, border, GetGuildName(), seniority, GetGuildLeaderboardPlace(), GetGuildTotalMatches(),
                   GetGuildTotalWins());
}

// The member templates are defined in this source file, so they are instantiated here for the
// classes that use them. Another profile class needs its own line, or its link fails.
template class AbstractProfileView<PlayerProfileView>;
template class AbstractProfileView<AnotherUserPlayerProfilePopup>;

} // namespace Halberd
