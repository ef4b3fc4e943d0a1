/*
 * Maps a state's type to the network event that fetches its data, and builds that event on demand.
 * FindEvent looks the state up in a fixed table, and GetNewEvent on the entry found picks the
 * creator that suits the arguments. A null at either step leaves no event to send, and
 * ApplicationStateProxyService then changes the state at once.
 */
#include "game/flow/states/ApplicationStateEventsHelper.h"

#include "game/flow/events/GuildEvents.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/events/PvpEvents.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/flow/states/StoreStates.h"

namespace Halberd {

namespace {

template <class E>
StateEvent Plain(const Tessel::EventId& eventId)
{
    // The lambda captures nothing, so it converts to the plain function pointer that StateEvent
    // holds. The id is kept by address and must outlive the table, as the events' static constants
    // do. The creator left out stays null, which is how GetNewEvent knows that a text does not
    // fit.
    return {.eventId = &eventId, .create = [](int id) -> Ref<NetworkEvent> { return New<E>(id); }};
}

template <class E>
StateEvent WithText(const Tessel::EventId& eventId)
{
    const auto create = [](int id, std::string text) -> Ref<NetworkEvent> { return New<E>(id, std::move(text)); };
    return {.eventId = &eventId, .createWithText = create};
}

} // namespace

Ref<NetworkEvent> StateEvent::GetNewEvent(uint32_t uintParam, const std::optional<std::string>& stringParam) const
{
    // Zero stands for no number. With any other value there is no event, even if a text is given
    // too.
    if (uintParam != 0) {
        return nullptr;
    }
    // A text that was given is never dropped in favour of the plain creator. In the same way,
    // GuildInfoState asked for without a text yields null, since its entry has only
    // createWithText.
    if (stringParam) {
        return createWithText ? createWithText(*eventId, *stringParam) : nullptr;
    }
    return create ? create(*eventId) : nullptr;
}

const StateEvent* ApplicationStateEventsHelper::FindEvent(const TypeInfo& state)
{
    // Built on the first call and kept until the program ends, so the pointers handed out stay
    // valid. The key is the address of the exact type, so a class derived from a listed state
    // needs its own entry.
    static const OrderedMap<const TypeInfo*, StateEvent> STATE_TO_EVENT = {
        {&TypeOf<ObjectiveState>(), Plain<ObjectiveEvent>(ObjectiveEvent::OBJECTIVE_INFO)},
        {&TypeOf<SoloPVPMainState>(), Plain<PvpEvent>(PvpEvent::PVP_GET_INFO)},
        {&TypeOf<InboxState>(), Plain<MailBoxEvent>(MailBoxEvent::GET_MAIL_BOX_INFO)},
        {&TypeOf<HUBState>(), Plain<HubEvent>(HubEvent::HUB_GET_INFO)},
        {&TypeOf<GuildWarChoiceState>(), Plain<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO)},
        {&TypeOf<GPVPEnlistmentState>(), Plain<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO)},
        {&TypeOf<GuildEnlistementMissionChoiceState>(), Plain<GuildPvpEvent>(GuildPvpEvent::GET_GUILD_PVP_INFO)},
        {&TypeOf<EventCampaignChoiceState>(), Plain<EventEvent>(EventEvent::EVENT_INFO)},
        {&TypeOf<DailyCampaignChoiceState>(), Plain<EventEvent>(EventEvent::EVENT_INFO)},
        {&TypeOf<StoreState>(), Plain<StoreEvent>(StoreEvent::GET_STORE_INFO)},
        {&TypeOf<GachaStoreState>(), Plain<StoreEvent>(StoreEvent::GET_STORE_INFO)},
        {&TypeOf<GuildInfoState>(), WithText<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::GET_GUILD_INFO)},
        {&TypeOf<PlayerProfileState>(), Plain<PlayerProfileEvent>(PlayerProfileEvent::GET_PLAYER_PROFILE)},
    };
    return STATE_TO_EVENT.Find(&state);
}

const StateEvent* ApplicationStateEventsHelper::FindEventOnRestore(const TypeInfo& state)
{
    // Going back to StoreState sends no request, while going back to GachaStoreState sends
    // GET_STORE_INFO again.
    const bool isShownAsLeft = state == TypeOf<GuildInfoState>() || state == TypeOf<StoreState>();
    return isShownAsLeft ? nullptr : FindEvent(state);
}

} // namespace Halberd
