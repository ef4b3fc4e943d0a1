/*
 * Turns requests for a screen's content into lists of bundle names and loads what is missing. The
 * handlers gather names from the config and session models, leave out bundles already loaded, and
 * pass the rest to PrefetchBundles, which chooses between a single and a multiple load. Some
 * models are held only between tesselReady and a reset; the others are fetched at the time of use.
 */
#include "game/presentation/bundle-fetching/BundlesFetchingService.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameParts.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/ArenaHelper.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/presentation/bundle-fetching/BundleRequests.h"

#include <span>

namespace Halberd {
namespace {

// GetOutroVideoBundleIfAny indexes the second-to-last mission, so this must not go below 2: with a
// single mission, the unsigned size minus 2 would wrap round to a huge index.
constexpr int MIN_MISSIONS_FOR_OUTRO = 3;
constexpr int MISSION_WON_BIT = 1;

// Only the forced part counts: once it is complete, content is fetched again. Having no tutorial
// model counts as no tutorial.
bool IsTutorialRunning()
{
    const Handle<TutorialModel> tutorial = GameAccessor::GetModel<TutorialModel>();
    return tutorial && !tutorial->IsForcedTutorialComplete();
}

bool AreNarrativeVideosEnabled()
{
    return Global<SharedSymbols>().IS_NARRATIVE_VIDEOS_ENABLED;
}

// An empty name is skipped, which lets callers pass an optional bundle without a check. Duplicates
// and names absent from the catalogue are not filtered here; GetMissingBundles does that.
void AddUnlessLoaded(std::vector<std::string>& names, const std::string& name)
{
    if (!name.empty() && !GameAccessor::Bundles().Has(name)) {
        names.push_back(name);
    }
}

/// Those that the catalogue lists and that are not loaded, each once.
std::vector<std::string> GetMissingBundles(std::span<const std::string> bundleNames)
{
    std::vector<std::string> missing;
    // With A loaded and X not in the catalogue, {A, B, X, B} gives {B}. The names keep the order
    // of their first appearance.
    for (const std::string& name : bundleNames) {
        if (GameAccessor::Bundles().Exists(name) && !Contains(missing, name)) {
            AddUnlessLoaded(missing, name);
        }
    }
    return missing;
}

// Goes from mission to chapter id, then from chapter id to config. An unknown mission falls back
// to id 0, and the result is null if no chapter has the id, so callers have to check it.
Ref<ChapterConfig> FindChapterOfMission(uint32_t missionId)
{
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    return campaigns.chaptersById.GetOr(campaigns.chapterIdsByMissionId.GetOr(missionId, 0), nullptr);
}

} // namespace

BundlesFetchingService::BundlesFetchingService()
{
    // Commands are bound at construction, before the Tessel models are there, so handlers must
    // expect those models to be empty.
    BindCommand(&BundlesFetchingService::OnRequireBundles);
    BindCommand(&BundlesFetchingService::OnRequireEnemySoldierBundles);
    BindCommand(&BundlesFetchingService::OnRequireSoldierUnlockedBundles);
    BindCommand(&BundlesFetchingService::OnRequireSoldierCollectionBundles);
    BindCommand(&BundlesFetchingService::OnRequireBattleBundles);
    BindCommand(&BundlesFetchingService::OnRequireIntroBundles);
    BindCommand(&BundlesFetchingService::OnRequireWeaponBundles);
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &BundlesFetchingService::OnTesselReady});
}

void BundlesFetchingService::OnTesselReady()
{
    _uiModel = GetTesselModel<UIModel>(this);
    _guildModel = GetTesselModel<GuildModel>(this);
    _pvpModel = GetTesselModel<PvpModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
}

void BundlesFetchingService::OnReset()
{
    // Until the next tesselReady, requests for unlocked soldiers return early, arenas and closing
    // videos are left out of battle requests, and loads go ahead without the download indicator.
    _uiModel = nullptr;
    _guildModel = nullptr;
    _pvpModel = nullptr;
    _eventModel = nullptr;
    _playerSessionModel = nullptr;
    _playerProgressionModel = nullptr;
}

void BundlesFetchingService::OnRequireBundles(const RequireBundlesCommand& command)
{
    if (IsTutorialRunning()) {
        LiveLogger::LogError("Error: Downloading bundle(s) while FTUE is running. Did GDs forget about placing some "
                             "asset into primary bundles ? " +
                             Strings::Join(command.bundleNames, ","));
        // Outside production the request is dropped after the error is logged. In production it is
        // still carried out.
        if (!ApplicationModel::IsEnvironmentProduction()) {
            return;
        }
    }
    PrefetchBundles(GetMissingBundles(command.bundleNames));
}

void BundlesFetchingService::OnRequireEnemySoldierBundles(const RequireEnemySoldierBundlesCommand&)
{
    if (IsTutorialRunning()) {
        return;
    }
    // The event model is passed as a pointer, because it may still be empty at this time.
    const std::vector<Ref<BattleConfig>> battles = BattleHelper::GetBattleConfigsFromMode(
        *GetModel<TeamDeploymentModel>(), *GetModel<CampaignsConfigModel>(), _eventModel.Get(),
        *GetModel<GuildsConfigModel>(), *GetModel<BattlesConfigModel>());
    Names names;
    for (const Ref<BattleConfig>& battle : battles) {
        for (const Ref<SoldierConfig>& enemy :
             BattleHelper::GetEnemySoldiers(*battle, *GetModel<SoldiersConfigModel>())) {
            AddUnlessLoaded(names, enemy->bundleName);
        }
    }
    PrefetchBundles(names);
}

void BundlesFetchingService::OnRequireSoldierUnlockedBundles(const RequireSoldierUnlockedBundlesCommand&)
{
    if (IsTutorialRunning() || !_playerSessionModel) {
        return;
    }
    Names names;
    for (const Ref<SoldierProgression>& progression : _playerSessionModel->unlockedSoldiers) {
        // An unlocked soldier without a config is skipped, and the others are still fetched.
        if (const Ref<SoldierConfig> soldier =
                GetModel<SoldiersConfigModel>()->GetSoldierConfigById(progression->soldierId)) {
            AddUnlessLoaded(names, soldier->bundleName);
        }
    }
    PrefetchBundles(names);
}

void BundlesFetchingService::OnRequireSoldierCollectionBundles(const RequireSoldierCollectionBundlesCommand&)
{
    if (IsTutorialRunning()) {
        return;
    }
    Names names;
    for (const auto& [id, soldier] : GetModel<SoldiersConfigModel>()->soldiersById) {
        // NPCs are left out here; those that the player meets as enemies are covered by the enemy
        // request.
        if (!soldier->isNpc) {
            AddUnlessLoaded(names, soldier->bundleName);
        }
    }
    PrefetchBundles(names);
}

void BundlesFetchingService::OnRequireBattleBundles(const RequireBattleBundlesCommand&)
{
    if (IsTutorialRunning()) {
        return;
    }
    const Ref<BattleContext> context = GetModel<TeamDeploymentModel>()->CurrentBattleContext();
    Names names = GetMissingArenaBundles(context.Get());
    if (AreNarrativeVideosEnabled()) {
        // The lookup gives an empty name when no video is due, and AddUnlessLoaded ignores it.
        AddUnlessLoaded(names, GetOutroVideoBundleIfAny(context.Get()));
    }
    PrefetchBundles(names);
}

void BundlesFetchingService::OnRequireIntroBundles(const RequireIntroBundlesCommand&)
{
    // Unlike the other handlers, this one does not test for the tutorial, so the campaign's videos
    // are fetched while it runs too.
    const Ref<BattleContext> context = GetModel<TeamDeploymentModel>()->CurrentBattleContext();
    if (!AreNarrativeVideosEnabled() || !context || !context->IsPve()) {
        return;
    }
    const Ref<ChapterConfig> chapter = FindChapterOfMission(context->missionId);
    // The context's own campaign id wins. Without one, the mission's chapter supplies it: a
    // mission in a chapter of campaign 3 gives 3. If there is no chapter either, the lookup is
    // made with 0.
    const uint32_t campaignId = context->campaignId.value_or(chapter ? chapter->campaignId : 0);
    const Ref<CampaignConfig> campaign = GetModel<CampaignsConfigModel>()->campaignsById.GetOr(campaignId, nullptr);
    if (!campaign) {
        return;
    }
    Names names;
    AddUnlessLoaded(names, campaign->IntroVideoBundleName());
    AddUnlessLoaded(names, campaign->OutroVideoBundleName());
    PrefetchBundles(names);
}

void BundlesFetchingService::OnRequireWeaponBundles(const RequireWeaponBundlesCommand& command)
{
    if (IsTutorialRunning()) {
        return;
    }
    // Looked up when the command was built. The callback is not called in this case.
    if (!command.weaponConfig) {
        LiveLogger::LogError("Cannot load weapon " + std::to_string(command.weaponId));
        return;
    }
    const std::string& bundleName = command.weaponConfig->bundleName;
    if (Bundles().Has(bundleName)) {
        // Runs before this handler returns, with no request made.
        command.weaponLoadedCallback();
        return;
    }
    // A weapon can need more than one bundle. The names are not filtered again here, and if the
    // set is empty, PrefetchBundles calls the callback straight away.
    const OrderedSet<std::string> names = AssetBundlesHelper::GetBundlesForWeapon(bundleName, Bundles());
    PrefetchBundles({names.begin(), names.end()}, command.weaponLoadedCallback);
}

BundlesFetchingService::Names BundlesFetchingService::GetMissingArenaBundles(const BattleContext* context) const
{
    // The arena lookup takes these models by reference, so they have to exist. Without them the
    // arena is left out, and the rest of the battle request still goes ahead.
    if (!_guildModel || !_pvpModel) {
        return {};
    }
    const ArenaHelper::BattleArena place =
        ArenaHelper::GetArenaIdFromMode(context, *GetModel<CampaignsConfigModel>(), *_eventModel,
                                        *GetModel<GuildsConfigModel>(), *_guildModel, *_pvpModel);
    const Ref<ArenaConfig> arena = GetModel<ArenaConfigModel>()->GetArenaConfigById(place.id);
    return arena ? GetMissingBundles(arena->bundleNames) : Names();
}

std::string BundlesFetchingService::GetOutroVideoBundleIfAny(const BattleContext* context) const
{
    // The progression model is needed below to tell whether a mission was won, so no video is
    // chosen before it is there.
    if (!context || !context->IsPve() || !_playerProgressionModel) {
        return {};
    }
    const Ref<ChapterConfig> chapter = FindChapterOfMission(context->missionId);
    if (!chapter || Count(chapter->missionsIds) < MIN_MISSIONS_FOR_OUTRO) {
        return {};
    }
    // For missions {11, 12, 13} this is index 1, mission 12. A win there is taken to mean that
    // only 13 is left; the earlier missions are not looked at.
    const uint32_t secondToLast = chapter->missionsIds[chapter->missionsIds.size() - 2];
    // A mission with no entry gives 0, which counts as not won.
    const int objectives = _playerProgressionModel->missionIdToObjectives.GetOr(secondToLast, 0);
    // Only the lowest bit matters: objectives of 5 (binary 101) count as won, 4 (binary 100) do
    // not.
    return (objectives & MISSION_WON_BIT) != 0 ? chapter->OutroVideoBundleName() : "";
}

// Success is reported through `onSuccess` whatever the number of bundles. The fail callback is
// left empty in both requests, so callers get no word of a failed load from here.
void BundlesFetchingService::PrefetchBundles(const Names& bundlesToRequire, Action onSuccess)
{
    // Nothing to load counts as success, so a caller waiting for its content is still called back.
    if (bundlesToRequire.empty()) {
        onSuccess();
    } else if (bundlesToRequire.size() == 1) {
        // The single request hands over metadata that `onSuccess` does not take, so the lambda
        // drops it. It captures a copy, because a reference would dangle if the load ended after
        // this method had returned.
        RequireBundle(_uiModel, bundlesToRequire.front(), {this, [onSuccess](const BundleMetadata&) { onSuccess(); }},
                      {});
    } else {
        RequireBundles(_uiModel, bundlesToRequire, std::move(onSuccess), {});
    }
}

} // namespace Halberd
