/*
 * Turns changes in game state into badge marks by comparing each new value with the one last
 * stored in the badge model. Model events and state changes call the handlers, which delegate to
 * the Check methods; these mark a kind, or one entry of it named by a param, and then store the
 * new value as the next baseline. A change of the badge model queues a save, which the next Update
 * writes to the preferences. The models of the Tessel context are held only between OnTesselReady
 * and OnReset.
 */
#include "game/meta/badges/BadgeNotificationService.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/orders/OrderConfig.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

using enum BadgeNotificationEnum;

// Names one entry within a badge kind by its id in decimal, so id 42 gives "42".
std::string ParamOf(uint32_t id)
{
    return std::to_string(id);
}

} // namespace

BadgeNotificationService::BadgeNotificationService()
    : _badgeModel(GetModel<BadgeNotificationModel>()),
      _campaignsModel(GetModel<CampaignsConfigModel>()),
      _ordersModel(GetModel<OrdersConfigModel>()),
      _guildModel(GetModel<GuildModel>())
{
    // The models bound here come from GetModel and stay held across a reset. Their events can
    // therefore arrive while the Tessel models are null, which is why the guild handlers check for
    // that.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &BadgeNotificationService::OnTesselReady});
    StateMachine().onStateChanged.Add({this, &BadgeNotificationService::ApplicationStateChangedHandler});
    _guildModel->guildHubInfoUpdated.Bind({this, &BadgeNotificationService::GuildHubInfoUpdated});
    _guildModel->assignmentUnlocked.Bind({this, &BadgeNotificationService::AssignmentUnlockedHandler});
    _guildModel->realTimeMessageReceived.Bind({this, &BadgeNotificationService::RealTimeMessageReceivedHandler});
    _guildModel->requested.Bind({this, &BadgeNotificationService::TokenRequestedHandler});
    LoadNotificationDatas();
}

// The enumerator's name is the key, so renaming one in BadgeNotificationEnum leaves its saved
// badges under the old key, where loading no longer looks.
std::string BadgeNotificationService::PreferenceKey(BadgeNotificationEnum badge)
{
    return EnumName(badge);
}

void BadgeNotificationService::Update()
{
    // The flag is cleared before the save, so a change queued while saving is written by the next
    // update and not lost.
    if (std::exchange(_isSaveRequested, false)) {
        SaveNotificationDatas();
    }
}

void BadgeNotificationService::OnReset()
{
    _playerProgressionModel = nullptr;
    _mailBoxModel = nullptr;
    _storeModel = nullptr;
    _eventModel = nullptr;
    _dateModel = nullptr;
}

// Sets the five context handles together, so a handler needs to test only one of them to know
// whether the context is ready.
void BadgeNotificationService::OnTesselReady()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _dateModel = GetTesselModel<DateModel>(this);

    _mailBoxModel->mailUpdated.Bind({this, &BadgeNotificationService::MailUpdatedHandler});
    _storeModel->offersUpdated.Bind({this, &BadgeNotificationService::CheckGacha});
    PlayerProgressionModel& player = *_playerProgressionModel;
    player.playerUnlockablesReached.Bind({this, &BadgeNotificationService::PlayerUnlockableReached});
    player.hubInfoUpdated.Bind({this, &BadgeNotificationService::HubInfoUpdated});
    player.chapterObjectivesCountChanged.Bind({this, &BadgeNotificationService::ChapterObjectivesCountChangedHandler});
    player.playerPortraitAvailable.Bind({this, &BadgeNotificationService::PlayerPortraitAvailableHandler});
    _badgeModel->badgeTemplate = Assets().Load<Template>(ConfigHelper::BADGE_NOTIF_PATH);
}

void BadgeNotificationService::LoadNotificationDatas()
{
    const Preferences& preferences = Global<Preferences>();
    BadgeNotificationModel::SavedSets sets;
    for (const BadgeNotificationEnum badge : EnumValues<BadgeNotificationEnum>()) {
        const std::string text = preferences.GetString(PreferenceKey(badge));
        if (text.empty()) {
            continue;
        }
        // Each kind is parsed on its own, so a damaged text costs only that kind's badges and the
        // loop goes on with the next.
        try {
            sets.Set(badge, JsonReader().Read<BadgeNotificationSet>(Json::Parse(text)));
        } catch (const std::exception& exception) {
            LiveLogger::LogError(fmt::format("The saved badges of {0} are damaged and are dropped", EnumName(badge)),
                                 exception);
        }
    }
    _badgeModel->Initialize(sets);
    // Bound after Initialize, so filling the model with what was just loaded does not itself queue
    // a save.
    _badgeModel->dataChanged.Bind({this, &BadgeNotificationService::QueueSave});
}

void BadgeNotificationService::QueueSave()
{
    _isSaveRequested = true;
}

void BadgeNotificationService::SaveNotificationDatas()
{
    if (!_badgeModel->RequireSave()) {
        return;
    }
    Preferences& preferences = Global<Preferences>();
    for (const auto& [badge, set] : _badgeModel->NotificationDatas()) {
        preferences.SetString(PreferenceKey(badge), JsonWriter().Write(set).ToText());
    }
    // Comes after the writes, so an exception on the way leaves the model still requiring a save.
    _badgeModel->MarkAsUpToDate();
}

// Entering the hub works out the event and gacha marks afresh, while entering one of the two
// choice screens marks the listed events as seen. Other states change nothing.
void BadgeNotificationService::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    // The rules read the context's models, which exist once Tessel is ready.
    if (!_eventModel) {
        return;
    }
    if (next.Is<HUBState>()) {
        CheckEvents();
        CheckGacha();
        return;
    }
    const bool isEventChoice = next.Is<EventCampaignChoiceState>();
    if (!isEventChoice && !next.Is<DailyCampaignChoiceState>()) {
        return;
    }
    // Every configured event id is marked under the kind of this screen, whatever the event's
    // type. The mark of the kind as a whole is settled in CheckEvents.
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        _badgeModel->SetAsSeen(isEventChoice ? EVENT : DAILY_OPS, ParamOf(eventId));
    }
}

// The string stored for a kind and event id is the start last announced. If event 12 has start A
// stored and now starts at B, it is marked new and B is stored; the next call finds B and does not
// mark it again.
void BadgeNotificationService::CheckEvents()
{
    const std::vector<uint32_t> activeIds =
        _eventModel->GetActiveEventIds(_dateModel->CurrentPlayerTimeZoneDateTime(),
                                       _dateModel->GetCurrentServerUtcDateTime(), _playerProgressionModel->playerLevel);

    // Both kinds start at false so that a kind without a single active event also has its mark
    // cleared below.
    OrderedMap<BadgeNotificationEnum, bool> isAnyNewByKind{{EVENT, false}, {DAILY_OPS, false}};
    for (const uint32_t eventId : activeIds) {
        const EventConfig& event = *_eventModel->idToEventConfig.At(eventId);
        const BadgeNotificationEnum kind = event.type == EventKind::DAILY_FARM ? DAILY_OPS : EVENT;
        const std::string param = ParamOf(eventId);
        // A recurring event is new again with each new start.
        if (_badgeModel->GetString(kind, param) != event.startingTime) {
            _badgeModel->SetAsNew(kind);
            _badgeModel->SetAsNew(kind, param);
            _badgeModel->SetString(kind, event.startingTime, param);
        }
        // Asked after the marking above, so this counts an event announced just now as well as one
        // left unseen since an earlier call.
        if (_badgeModel->IsNew(kind, param)) {
            isAnyNewByKind.At(kind) = true;
        }
    }
    for (const auto& [kind, isAnyNew] : isAnyNewByKind) {
        // A kind that still has a new event is left as it is, neither cleared nor marked again.
        if (!isAnyNew) {
            _badgeModel->SetAsSeen(kind);
        }
    }
}

// Sets the mark both ways, so it goes once nothing is left to claim. It dereferences the store and
// player models unchecked, so call it only between OnTesselReady and OnReset.
void BadgeNotificationService::CheckGacha()
{
    if (ItemHelper::CanClaimAnyGacha(*_storeModel, *_playerProgressionModel,
                                     StoreCategoryIdHelper::GACHA_CATEGORY_ID)) {
        _badgeModel->SetAsNew(GACHA);
    } else {
        _badgeModel->SetAsSeen(GACHA);
    }
}

void BadgeNotificationService::PlayerUnlockableReached(const std::vector<UnlockableType>& unlockables)
{
    for (const UnlockableType type : unlockables) {
        // The number of the unlockable type is looked up directly as a campaign id, so the enum's
        // values must agree with the campaign ids. A type found here is not searched for among the
        // orders.
        if (_campaignsModel->campaignsById.Contains(static_cast<uint32_t>(type))) {
            _badgeModel->SetAsNew(CAMPAIGN);
            continue;
        }
        for (const uint32_t orderId : _ordersModel->orderIdsSortedByPlayerLevel) {
            const OrderConfig& order = *_ordersModel->ordersById.At(orderId);
            // An order counts as new when it unlocks itself and again when one of its ranks does.
            // The search does not stop at the first match, so one type can mark several orders.
            const bool opensARank = std::ranges::any_of(
                order.ranks, [&](const OrderRankConfig& rank) { return rank.unlockableType == type; });
            if (order.unlockableTypeEnum == type || opensARank) {
                _badgeModel->SetAsNew(ORDER);
                _badgeModel->SetAsNew(ORDER, ParamOf(order.id));
            }
        }
    }
}

// The count is ignored, as the player model decides whether the chapter is complete. The mark is
// kept under the campaign's id, so the chapters of one campaign share it.
void BadgeNotificationService::ChapterObjectivesCountChangedHandler(uint32_t chapterId, int)
{
    const Ref<ChapterConfig>* chapter = _campaignsModel->chaptersById.Find(chapterId);
    if (chapter && _playerProgressionModel->IsChapterComplete(**chapter)) {
        _badgeModel->SetAsNew(CHAPTER_COMPLETE, ParamOf((*chapter)->campaignId));
    }
}

void BadgeNotificationService::PlayerPortraitAvailableHandler(uint32_t itemId)
{
    _badgeModel->SetAsNew(PLAYER_PORTRAIT, ParamOf(itemId));
    _badgeModel->SetAsNew(PLAYER_PORTRAIT_COLLECTION);
}

// Only moves the baseline for HubInfoUpdated. If 5 is stored and 3 are unread now, 3 is stored,
// and a later hub update with 4 marks the inbox new; against the old 5 it would not.
void BadgeNotificationService::MailUpdatedHandler(const std::string&)
{
    _badgeModel->SetInt(INBOX, _mailBoxModel->unreadMailQuantity);
}

void BadgeNotificationService::HubInfoUpdated()
{
    const int unread = _mailBoxModel->unreadMailQuantity;
    if (_badgeModel->GetInt(INBOX) < unread) {
        _badgeModel->SetAsNew(INBOX);
    }
    _badgeModel->SetInt(INBOX, unread);

    // A player without a guild skips these checks. War state and rank come from the guild record
    // here, but from the war record in GuildHubInfoUpdated.
    if (const Ref<GuildConfig>& guild = _guildModel->ownGuild) {
        CheckGuildWarState(guild->warState);
        CheckTokenRequests(*guild);
        CheckWarLeaderboard(guild->warRank);
    }
}

void BadgeNotificationService::GuildHubInfoUpdated()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!guild || !war || !_playerProgressionModel) {
        return;
    }
    // Must run before CheckAssignments, because entering a war phase resets the stored assignment
    // count to 0. With 3 unlocked, the count then goes from 0 to 3; in the reverse order 0 would
    // remain, and the next update would mark the war new again.
    CheckGuildWarState(war->state);
    CheckAssignments();
    CheckWarLeaderboard(war->warRank);
    CheckTokenRequestPending(*guild);
}

// Counts the unlock in the stored number without a mark, so CheckAssignments does not see this
// assignment as an increase.
void BadgeNotificationService::AssignmentUnlockedHandler()
{
    _badgeModel->DeltaInt(GUILD_WAR, 1);
}

void BadgeNotificationService::RealTimeMessageReceivedHandler()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    if (!guild || !_playerProgressionModel) {
        return;
    }
    if (const Ref<GuildMemberConfig>* member = guild->members.Find(_playerProgressionModel->id)) {
        const int received = (*member)->requestValue;
        // Only a rise above the stored value marks. TokenRequestedHandler puts it back to 0, so
        // the first token of the next request counts as a rise again.
        if (_badgeModel->GetInt(GUILD_TOKEN_RECEIVED) < received) {
            _badgeModel->SetInt(GUILD_TOKEN_RECEIVED, received);
            _badgeModel->SetAsNew(GUILD_TOKEN_RECEIVED);
        }
    }
    // With the guild hub open, the seen time moves up to the server's present time, so
    // CheckTokenRequests treats requests dated until now as seen.
    if (IsCurrentState(TypeOf<GuildHUBState>())) {
        _badgeModel->SetString(GUILD_TOKEN, _dateModel->GetCurrentServerUtcDateTime().ToText());
    }
    const Ref<GuildPvpLeaderboardGroupConfig>& leaderboards = _guildModel->leaderboards;
    // On the war choice screen the present rank is stored as seen, which keeps CheckWarLeaderboard
    // from marking it later.
    if (IsCurrentState(TypeOf<GuildWarChoiceState>()) && leaderboards && leaderboards->ownGuildLeaderboard) {
        _badgeModel->SetInt(GUILD_WAR_RANK, leaderboards->ownGuildLeaderboard->rank);
    }
    CheckTokenRequestPending(*guild);
}

void BadgeNotificationService::TokenRequestedHandler(uint32_t)
{
    _badgeModel->SetInt(GUILD_TOKEN_RECEIVED, 0);
}

// The int of GUILD holds the last state number, so a state marks once on entry and not on each
// update. States other than WAR and ENLISTMENT are stored without a mark, which lets a later
// return to either mark again.
void BadgeNotificationService::CheckGuildWarState(GuildPvpState state)
{
    const int stateNumber = static_cast<int>(state);
    if (stateNumber == _badgeModel->GetInt(GUILD)) {
        return;
    }
    if (state == GuildPvpState::WAR || state == GuildPvpState::ENLISTMENT) {
        SetGuildNewUnlessInGuildHub();
        _badgeModel->SetAsNew(GUILD_WAR);
        _badgeModel->SetInt(GUILD_WAR, 0);
    }
    _badgeModel->SetInt(GUILD, stateNumber);
}

void BadgeNotificationService::CheckTokenRequests(const GuildConfig& guild)
{
    if (guild.tokenRequestDate.empty()) {
        return;
    }
    const std::string seen = _badgeModel->GetString(GUILD_TOKEN);
    if (!seen.empty()) {
        const std::optional<DateTime> requested = DateTime::TryParse(guild.tokenRequestDate);
        const std::optional<DateTime> seenAt = DateTime::TryParse(seen);
        // An equal date counts as seen, so receiving the same request again marks nothing. If
        // either date cannot be parsed, the request is treated as unseen.
        if (requested && seenAt && *requested <= *seenAt) {
            return;
        }
    }
    SetGuildNewUnlessInGuildHub();
    _badgeModel->SetString(GUILD_TOKEN, guild.tokenRequestDate);
}

void BadgeNotificationService::CheckWarLeaderboard(int rank)
{
    // A rank of 0 is skipped without being stored, so ranks 4, 0, 4 mark nothing at the second 4.
    // Any other change marks, up or down.
    if (rank == 0 || rank == _badgeModel->GetInt(GUILD_WAR_RANK)) {
        return;
    }
    SetGuildNewUnlessInGuildHub();
    _badgeModel->SetAsNew(GUILD_WAR);
    _badgeModel->SetInt(GUILD_WAR_RANK, rank);
}

// Expects an own war to exist, which GuildHubInfoUpdated checks before calling.
void BadgeNotificationService::CheckAssignments()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const auto unlocked = static_cast<int>(
        std::ranges::count_if(war->assignments, [](const auto& assignment) { return assignment->unlocked; }));
    if (_badgeModel->GetInt(GUILD_WAR) < unlocked) {
        _badgeModel->SetAsNew(GUILD_WAR);
        _badgeModel->SetInt(GUILD_WAR, unlocked);
    }
}

void BadgeNotificationService::CheckTokenRequestPending(const GuildConfig& guild)
{
    int pending = 0;
    for (const auto& [memberId, member] : guild.members) {
        // The player's own request is left out; a soldier reference of 0 means that the member has
        // none pending.
        if (member->id != _playerProgressionModel->id && member->soldierReference != 0) {
            ++pending;
        }
    }
    if (_badgeModel->GetInt(GUILD_PENDING_TOKEN_REQUEST) < pending) {
        _badgeModel->SetAsNew(GUILD_PENDING_TOKEN_REQUEST);
    }
    // Stored even when lower, so 3, then 1, then 2 pending marks new again at 2.
    _badgeModel->SetInt(GUILD_PENDING_TOKEN_REQUEST, pending);
}

// Holds back only the GUILD mark. The callers store the new state, date or rank in either case, so
// a change that arrives with the hub open is not marked after leaving it.
void BadgeNotificationService::SetGuildNewUnlessInGuildHub()
{
    if (!IsCurrentState(TypeOf<GuildHUBState>())) {
        _badgeModel->SetAsNew(GUILD);
    }
}

bool BadgeNotificationService::IsCurrentState(const TypeInfo& state)
{
    // Compares the addresses of type records, so only the exact state type matches, not one
    // derived from it.
    return GameAccessor::StateMachine().CurrentStateType() == &state;
}

} // namespace Halberd
