/*
 * Requests about guilds, each an event whose fields are the arguments of the request.
 * GuildNetworkEvent is the common base: it passes the id and the pressed button, if there is one,
 * on to NetworkEvent, and subclasses add what their requests need. Several requests share a class
 * when their arguments are alike, and then the id tells them apart. When a request is refused with
 * a soft error, OnSoftErrorCatched may drop the button before the base class handles the error, so
 * that a popup explains the refusal instead of a floating text. PendingGuildCreationEvent stands
 * apart, as it is no network request.
 */
#pragma once

#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildRank.h"
#include "game/data/guild/GuildSearchValues.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// The base of the requests about guilds, and those that need no more than the player's own.
class GuildNetworkEvent : public NetworkEvent
{
    DECLARE_TYPE(GuildNetworkEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId LEAVE_GUILD = "LEAVE_GUILD";
    // Carries no sorting order, unlike SORT_GUILD_MEMBERS, which has a class of its own for that.
    static constexpr Tessel::EventId SORT_GUILD_APPLICATIONS = "SORT_GUILD_APPLICATIONS";
    static constexpr Tessel::EventId GET_MEMBERS_SCORE = "GET_MEMBERS_SCORE";

    // Without a button the handle is null from the start, the same value that OnSoftErrorCatched
    // sets to drop one.
    explicit GuildNetworkEvent(int id, Handle<SceneObject> button = nullptr) : NetworkEvent(id, button) {}

    // Drops the button for code 102, but only when the id is LEAVE_GUILD, then calls the base. The
    // id has to be tested because subclasses run this code too, and the same number may mean
    // something else for them: 102 on KICK_GUILD_MEMBER keeps its button. The button must go
    // before the base call, which handles the error.
    void OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session) override;
};

/// An action on the guild, member, application or request that `reference` names.
class GuildReferenceNetworkEvent final : public GuildNetworkEvent
{
    DECLARE_TYPE(GuildReferenceNetworkEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId DONATE_IN_GUILD = "DONATE_IN_GUILD";
    static constexpr Tessel::EventId KICK_GUILD_MEMBER = "KICK_GUILD_MEMBER";
    static constexpr Tessel::EventId PROMOTE_GUILD_MEMBER = "PROMOTE_GUILD_MEMBER";
    static constexpr Tessel::EventId DEMOTE_GUILD_MEMBER = "DEMOTE_GUILD_MEMBER";
    static constexpr Tessel::EventId GET_GUILD_INFO = "GET_GUILD_INFO";
    static constexpr Tessel::EventId APPLY_TO_GUILD = "APPLY_TO_GUILD";
    static constexpr Tessel::EventId CANCEL_GUILD_APPLY = "CANCEL_GUILD_APPLY";
    static constexpr Tessel::EventId ACCEPT_GUILD_APPLY = "ACCEPT_GUILD_APPLY";
    static constexpr Tessel::EventId REFUSE_GUILD_APPLY = "REFUSE_GUILD_APPLY";

    // The third argument picks the constructor: a button, or nothing, leads here and leaves `rank`
    // empty.
    GuildReferenceNetworkEvent(int id, std::string reference, Handle<SceneObject> button = nullptr)
        : GuildNetworkEvent(id, button), reference(std::move(reference))
    {
    }
    // For promotions and demotions. It takes no button, so the handle in the base stays null.
    GuildReferenceNetworkEvent(int id, std::string reference, GuildRank rank)
        : GuildNetworkEvent(id), reference(std::move(reference)), rank(rank)
    {
    }

    // Drops the button for code 108 on APPLY_TO_GUILD and then runs the guild base's own test.
    // That test asks for LEAVE_GUILD, so it changes nothing for an application.
    void OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session) override;

    std::string reference;

    /// The rank to which a member is promoted or demoted.
    std::optional<GuildRank> rank;
};

/// Changes how the player's guild presents itself.
class EditGuildNetworkEvent : public GuildNetworkEvent
{
    DECLARE_TYPE(EditGuildNetworkEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId EDIT_GUILD = "EDIT_GUILD";

    // None of the five values is optional, so an edit carries the whole presentation, and the
    // sender also fills in what stays the same. The strings are easy to swap unnoticed, since the
    // compiler accepts them in any order.
    EditGuildNetworkEvent(int id, std::string description, std::string icon, int state, std::string motd,
                          std::string country, Handle<SceneObject> button = nullptr)
        : GuildNetworkEvent(id, button),
          description(std::move(description)),
          icon(std::move(icon)),
          state(state),
          motd(std::move(motd)),
          country(std::move(country))
    {
    }

    std::string description;
    std::string icon;
    // A plain number, stored without a range check.
    int state;
    std::string motd;
    std::string country;
};

/// Founds a guild.
class CreateGuildNetworkEvent final : public EditGuildNetworkEvent
{
    DECLARE_TYPE(CreateGuildNetworkEvent, EditGuildNetworkEvent);

public:
    static constexpr Tessel::EventId CREATE_GUILD = "CREATE_GUILD";

    // The name comes first, ahead of the arguments of an edit, which move on to the base in the
    // order it expects. Only the name is kept here.
    CreateGuildNetworkEvent(int id, std::string name, std::string description, std::string icon, int state,
                            std::string motd, std::string country, Handle<SceneObject> button = nullptr)
        : EditGuildNetworkEvent(id, std::move(description), std::move(icon), state, std::move(motd), std::move(country),
                                button),
          name(std::move(name))
    {
    }

    // Needs no test of the id, since this class serves only the founding of a guild: code 102
    // always drops the button. EditGuildNetworkEvent has no override, so the base call runs the
    // one of GuildNetworkEvent, whose LEAVE_GUILD test does not match CREATE_GUILD.
    void OnSoftErrorCatched(int softErrorCode, const PlayerSessionModel& session) override;

    std::string name;
};

/// Asks whether a guild may take a name.
class CheckGuildNameEvent final : public GuildNetworkEvent
{
    DECLARE_TYPE(CheckGuildNameEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId CHECK_GUILD_NAME = "CHECK_GUILD_NAME";

    CheckGuildNameEvent(int id, std::string name, Handle<SceneObject> button = nullptr)
        : GuildNetworkEvent(id, button), name(std::move(name))
    {
    }

    std::string name;
};

/// Fetches the guild's hub, or for a player without one a page of guilds to join.
class GetGuildHubInfoEvent : public GuildNetworkEvent
{
    DECLARE_TYPE(GetGuildHubInfoEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId GET_GUILD_HUB_INFO = "GuildEvent.GET_GUILD_HUB_INFO";

    // Takes no button, and neither does the search built on it, so their errors have no element to
    // appear above. Page and quantity are both ints, so mind their order.
    GetGuildHubInfoEvent(int id, int page, int quantity) : GuildNetworkEvent(id), page(page), quantity(quantity) {}

    int page;
    int quantity;
};

/// Fetches a page of the guilds that fit.
class SearchGuildEvent final : public GetGuildHubInfoEvent
{
    DECLARE_TYPE(SearchGuildEvent, GetGuildHubInfoEvent);

public:
    static constexpr Tessel::EventId SEARCH_GUILDS = "SEARCH_GUILDS";

    // Paging is left to the base. A search is thus also a GetGuildHubInfoEvent, and code that
    // handles the base type must look at the id to tell the two apart.
    SearchGuildEvent(int id, int page, int quantity, GuildSearchValues searchValues)
        : GetGuildHubInfoEvent(id, page, quantity), searchValues(std::move(searchValues))
    {
    }

    GuildSearchValues searchValues;
};

/// Sends a mail to members of the guild.
class GuildMailEvent final : public GuildNetworkEvent
{
    DECLARE_TYPE(GuildMailEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId SEND_GUILD_MAIL = "SEND_GUILD_MAIL";

    // An empty list of recipients is accepted here as it is. The three texts follow one another as
    // title, subtitle and body.
    GuildMailEvent(int id, std::vector<std::string> recipients, std::string title, std::string subtitle,
                   std::string body, Handle<SceneObject> button = nullptr)
        : GuildNetworkEvent(id, button),
          recipients(std::move(recipients)),
          title(std::move(title)),
          subtitle(std::move(subtitle)),
          body(std::move(body))
    {
    }

    std::vector<std::string> recipients;
    std::string title;
    std::string subtitle;
    std::string body;
};

/// Asks the guild for donations of an item.
class GuildRequestEvent final : public GuildNetworkEvent
{
    DECLARE_TYPE(GuildRequestEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId REQUEST_IN_GUILD = "REQUEST_IN_GUILD";

    // Asking takes a number, while giving goes out as DONATE_IN_GUILD with a string reference.
    GuildRequestEvent(int id, uint32_t requestId, Handle<SceneObject> button = nullptr)
        : GuildNetworkEvent(id, button), requestId(requestId)
    {
    }

    uint32_t requestId;
};

/// Sorts the list of members.
class SortGuildMembersEvent final : public GuildNetworkEvent
{
    DECLARE_TYPE(SortGuildMembersEvent, GuildNetworkEvent);

public:
    static constexpr Tessel::EventId SORT_GUILD_MEMBERS = "GuildEvent.SORT_GUILD_MEMBERS";

    SortGuildMembersEvent(int id, GuildMemberSortingType type) : GuildNetworkEvent(id), type(type) {}

    GuildMemberSortingType type;
};

/// The player has begun to found a guild.
class PendingGuildCreationEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(PendingGuildCreationEvent, TesselEvent);

public:
    static constexpr Tessel::EventId PENDING_GUILD_CREATION = "PENDING_GUILD_CREATION";

    // Derives from TesselEvent directly, so it has no button and no handling of soft errors. The
    // request itself is CreateGuildNetworkEvent.
    explicit PendingGuildCreationEvent(int id) : TesselEvent(id) {}
};

} // namespace Halberd
