/*
 * Searches for guilds, loads the guild hub and loads the details of one guild. The hub controller
 * derives from the search because a player without a guild gets a page of guilds in its answer,
 * handled just like a search; with a guild, the answer fills in the player's own guild and season
 * instead. Searched guilds are kept both as a list, in order, and as an index by id, which the
 * details and the applications use to find a guild again. The details also drive the change of
 * screen, which waits for their answer.
 */
#include "game/meta/guild/GuildSearchControllers.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/helpers/pvp/PvpHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr int FIRST_PAGE = 0;

// A filter equal to UNSET_INT is left out of the parameters altogether instead of being sent as a
// number.
void SetIfGiven(Json::Members& params, const char* key, int value)
{
    if (value != UNSET_INT) {
        params.Set(key, value);
    }
}

} // namespace

// The page that was asked for decides what happens to earlier results: page 0 replaces them, while
// page 1 is added behind them. The list and the index are cleared together, or the index would
// still find guilds that are no longer listed.
void AbstractSearchGuildsController::ApplySearchAnswer(const NetworkAbstractSearchGuildsResponseModel& answer,
                                                       int sentPage)
{
    GuildModel& guilds = *_guildModel;
    guilds.maxPageOfSearchedGuilds = answer.maxPage;
    guilds.activeGuildsCount = answer.activeGuildsCount;
    if (sentPage == FIRST_PAGE) {
        guilds.searchedGuilds.clear();
        guilds.idToGuild.Clear();
    }
    AddRange(guilds.searchedGuilds, answer.guilds);

    // A guild that comes twice is listed twice, but indexed once.
    for (const Ref<GuildConfig>& guild : guilds.searchedGuilds) {
        guilds.idToGuild.Set(guild->id, guild);
    }
    guilds.guildsSearched.Execute();
}

// Page, quantity and search text are sent in every case, the other filters only when they are set.
void SearchGuildsController::Execute()
{
    Super::Execute();
    const auto& event = ServedEvent<SearchGuildEvent>();
    const GuildSearchValues& values = event.searchValues;
    _params.Set(RouteHelper::PAGE, event.page);
    _params.Set(RouteHelper::QUANTITY, event.quantity);
    _params.Set(RouteHelper::SEARCH, values.search);
    SetIfGiven(_params, RouteHelper::MEMBER_LIMIT, values.memberLimit);
    SetIfGiven(_params, RouteHelper::STATE, values.state);
    SetIfGiven(_params, RouteHelper::POWER_LIMIT, values.powerLimit);
    SetIfGiven(_params, RouteHelper::MIN_PVP_SCORE, values.minPvpScore);
    if (!values.country.empty()) {
        _params.Set(RouteHelper::COUNTRY, values.country);
    }
    PushActivity(Activity{
        .name = RouteHelper::GUILD_SEARCH, .parameters = _params, .model = New<NetworkSearchGuildsResponseModel>()});
}

// The hub controller calls this too, with its own answer and event, so only what both kinds have
// in common is read here.
void SearchGuildsController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    ApplySearchAnswer(Response<NetworkAbstractSearchGuildsResponseModel>(), ServedEvent<GetGuildHubInfoEvent>().page);
}

void GetGuildHubInfoController::Execute()
{
    // Not the search's: this event has no search values.
    NetworkAbstractCommonController::Execute();
    const auto& event = ServedEvent<GetGuildHubInfoEvent>();
    _params.Set(RouteHelper::PAGE, event.page);
    _params.Set(RouteHelper::QUANTITY, event.quantity);
    PushActivity(
        Activity{.name = RouteHelper::GUILD_HUB, .parameters = _params, .model = New<NetworkGuildHubResponseModel>()});
}

// The guild, season and ranks are stored whether or not the player has a guild, and an answer
// without one empties ownGuild. The hub's signal comes last on both paths, after the lists or the
// own guild are in place.
void GetGuildHubInfoController::NetworkActivitySuccess()
{
    const auto& answer = Response<NetworkGuildHubResponseModel>();
    GuildModel& guilds = *_guildModel;
    guilds.ownGuild = answer.guild;
    guilds.seasonInfo = answer.season;
    guilds.ranks = answer.ranks;
    if (guilds.ownGuild) {
        guilds.playerInfo = answer.playerWar;
        ApplyOwnGuild();
    } else {
        // The search's handling, with the refill dates of the common answer.
        Super::NetworkActivitySuccess();
    }
    guilds.guildHubInfoUpdated.Execute();
}

void GetGuildHubInfoController::ApplyOwnGuild()
{
    GuildModel& guilds = *_guildModel;
    if (guilds.seasonInfo) {
        // The sort is stable, so ranks that compare as equal keep the order of the answer.
        std::ranges::stable_sort(guilds.seasonInfo->ranks, [](const Ref<PvpRank>& x, const Ref<PvpRank>& y) {
            return PvpHelper::ComparePvPRanks(*x, *y) < 0;
        });
        const Ref<StoreOffer>& gachaSale = guilds.seasonInfo->gachaSale;
        // Each hub answer can bring the same sale, so it is added only if the store has no offer
        // with its reference; otherwise it would pile up with every visit. A reference of 0 is not
        // added. The offer goes in before UpdateOffers, so that the update covers it.
        if (gachaSale && gachaSale->reference != 0 && !_storeModel->FindOfferByReference(gachaSale->reference)) {
            _storeModel->offers.push_back(gachaSale);
            _storeModel->UpdateOffers(*GetModel<IAPModel>(), *_lootTableModel);
        }
    }

    Ref<GuildConfig> guild = guilds.ownGuild;
    guild->RefreshMemberLists();
    guilds.selectedGuild = guild;
    if (!guild->season) {
        guilds.InitOwnGuildSeason();
    }
    guilds.UpdateGuildSeasonRank();
    // Both signals are needed, because the player's guild has just become the selected one as
    // well.
    guilds.selectedGuildUpdated.Execute();
    guilds.ownGuildUpdated.Execute();
}

void GetGuildInfoController::Execute()
{
    Super::Execute();
    const auto response = New<NetworkGuildInfoResponseModel>();
    // Set before the pull, which is told to use the identifier. The success handler logs the
    // answer's id and looks the guild up by it.
    response->id = ServedEvent<GuildReferenceNetworkEvent>().reference;
    PullModel(response, nullptr, /*useIdentifier=*/true);
}

void GetGuildInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const auto& answer = Response<NetworkGuildInfoResponseModel>();
    if (!answer.guild) {
        // Nothing to show: the change to the guild's screen is given up, so that navigation goes on.
        LiveLogger::LogError(fmt::format("The answer about the guild {0} holds no guild", answer.id));
        if (_stateProxyService) {
            _stateProxyService->CancelStateChange();
        }
        return;
    }
    GuildModel& guilds = *_guildModel;
    guilds.selectedGuild = answer.guild;
    guilds.selectedGuild->RefreshMemberLists();
    const Ref<GuildConfig> known = guilds.idToGuild.GetOr(answer.id, nullptr);
    // The application's id is carried over from the searched record, whatever the answer held, so
    // that a pending application still shows on the new record. A guild that no search has listed
    // gets an empty id, which stands for no application.
    guilds.selectedGuild->applicationId = known ? known->applicationId : std::string();
    guilds.selectedGuildUpdated.Execute();
    // Comes last, so that the change of screen goes on with the selected guild already in place.
    // The service may be absent, hence the check.
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetGuildInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetGuildInfoController::SoftErrorCatched(int code)
{
    // A change to the guild's screen would otherwise wait for ever, and keep every later one out.
    Super::SoftErrorCatched(code);
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

} // namespace Halberd
