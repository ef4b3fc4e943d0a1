/*
 * Splits a server answer into the "response", for the request's model, and sibling members, for
 * the data layer. ConvertToMultiModelFormat first makes sure that there is a "response", then runs
 * each converter whose model type fits, in table order. The converters work in place on one
 * document through Answer, and mostly move nodes, so what one has taken is gone for the next. A
 * sibling that already exists is not touched, and its source nodes then stay in the response.
 */
#include "game/net/protocol/ResponseConverters.h"

#include "game/data/answers/CommonResponses.h"
#include "game/data/answers/NetworkPlayerNameResponseModel.h"
#include "game/data/answers/SocialResponseModels.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/objectives/NetworkObjectiveClaimResponseModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/store/StoreResponseModels.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {
namespace {

using Names = std::initializer_list<const char*>;

constexpr const char* COMPLETED_OBJECTIVE_IDS = "completedObjectiveIds";
constexpr Names PLAYER_NAME = {"username", "hashtag"};
constexpr Names PVP_SEASON = {"ranks",
                              "rankingPoints",
                              "leaderboardPlace",
                              "end",
                              "screenBackground",
                              "soldierReference",
                              "objectiveGroupReference"};

/// The answer's members while its response is being taken apart.
class Answer
{
public:
    // Holds a reference only: the document must outlive this object and is changed in place.
    explicit Answer(Json& document) : _document(document) {}

    // Looked up anew on each call. Find relies on it being there, which ConvertToMultiModelFormat
    // ensures before any converter runs.
    Json* Response() { return _document.Find(RESPONSE_DATA_BINDING_ID); }
    Json* Find(std::string_view name) { return Response()->Find(name); }

    /// Adds what `fill` gathers as a member of this name, unless there is one already or it gathers nothing.
    void TryCreatePartialResponse(const char* name, FunctionRef<void(Json& partial)> fill)
    {
        // Stays null until the first Set, so null afterwards means that nothing was gathered and
        // no empty member is added.
        Json partial;
        // With the member already there, fill does not run at all, so a fill that moves nodes
        // leaves them in the response.
        if (!_document.Contains(name)) {
            fill(partial);
        }
        if (!partial.IsNull()) {
            _document.Set(name, std::move(partial));
        }
    }

private:
    Json& _document;
};

// Leaves the source as it was, for nodes that the response model or a later converter still needs.
// A null source or an absent name adds nothing, so the target can stay null.
void CopyNodes(const Json* source, Json& target, Names names)
{
    for (const char* name : names) {
        if (const Json* value = source ? source->Find(name) : nullptr) {
            target.Set(name, *value);
        }
    }
}

// Takes the node out of the source, under a new name if wanted. The entry is removed after the
// move, since moving its value alone would leave the name behind.
void MoveNode(Json* source, Json& target, const char* name, const char* newName)
{
    if (Json* value = source ? source->Find(name) : nullptr) {
        target.Set(newName, std::move(*value));
        source->AsObject().Remove(name);
    }
}

void MoveNodes(Json* source, Json& target, Names names)
{
    for (const char* name : names) {
        MoveNode(source, target, name, name);
    }
}

// False for null, for a plain value such as a number, and for an empty array or object.
bool HasElements(const Json* value)
{
    return value &&
           ((value->IsArray() && !value->AsArray().empty()) || (value->IsObject() && !value->AsObject().IsEmpty()));
}

// Reached from the common converter and from the table's entry for objective claims. If both run,
// the second finds the member in place and changes nothing.
void ConvertCompletedObjectives(Answer& answer)
{
    answer.TryCreatePartialResponse(NetworkCompletedObjectiveResponse::DATA_BINDING_ID, [&](Json& partial) {
        MoveNodes(answer.Response(), partial, {COMPLETED_OBJECTIVE_IDS});
    });
}

void ConvertCommonNetworkResponse(Answer& answer)
{
    // Copied, not moved: the purchase converter comes later in the table and looks for the same
    // bonusItems in the response.
    answer.TryCreatePartialResponse(NetworkBonusItemsResponse::DATA_BINDING_ID,
                                    [&](Json& partial) { CopyNodes(answer.Response(), partial, {"bonusItems"}); });
    answer.TryCreatePartialResponse(NetworkAdHocAdvertResponse::DATA_BINDING_ID,
                                    [&](Json& partial) { MoveNodes(answer.Response(), partial, {"adHocAdvert"}); });
    // An empty list stays in the response and creates no member here. The entry for objective
    // claims has no such test and moves an empty list too.
    if (HasElements(answer.Find(COMPLETED_OBJECTIVE_IDS))) {
        ConvertCompletedObjectives(answer);
    }
}

void ConvertCommonPostOfferResponse(Answer& answer)
{
    // Loots and bonus items remain in the response as well; the offer's counters and prices leave
    // it.
    answer.TryCreatePartialResponse(NetworkOfferPurchaseResponse::DATA_BINDING_ID, [&](Json& partial) {
        CopyNodes(answer.Response(), partial, {"loots", "bonusItems"});
        MoveNodes(answer.Response(), partial,
                  {"sequence", "freeNext", "freeCurrentStack", "updatedPrice", "totalPurchases"});
    });
}

// Takes the login's "player" apart. For example, {"player": {"username": "A", "pvpRank": 3,
// "guildSummary": {...}}} gives a guild member with ownGuild, a PvP member with pvpRank 3 and a
// player member with the username, while the rest of "player" stays in the response.
void ConvertConnectionModel(Answer& answer)
{
    answer.TryCreatePartialResponse("guild", [&](Json& partial) {
        // A player without a guild has an empty list in its place.
        Json* player = answer.Find("player");
        if (const Json* guild = player ? player->Find("guildSummary") : nullptr; guild && !guild->IsArray()) {
            MoveNode(player, partial, "guildSummary", "ownGuild");
        }
    });
    answer.TryCreatePartialResponse(RouteHelper::PLAYER_PVP, [&](Json& partial) {
        Json* player = answer.Find("player");
        // The rank and match count lie on the player itself and the season's values one level
        // deeper, in "SPVP"; both end up side by side in one member. Without "SPVP" only the first
        // two are taken.
        MoveNodes(player, partial, {"pvpRank", "pvpMatchesPlayed"});
        MoveNodes(player ? player->Find("SPVP") : nullptr, partial, PVP_SEASON);
    });
    answer.TryCreatePartialResponse(RouteHelper::PLAYER,
                                    [&](Json& partial) { MoveNodes(answer.Find("player"), partial, PLAYER_NAME); });
}

void ConvertSocialConnectResponse(Answer& answer)
{
    answer.TryCreatePartialResponse(RouteHelper::REMOTE_PLAYER,
                                    [&](Json& partial) { MoveNodes(answer.Find("result"), partial, PLAYER_NAME); });
}

void ConvertPlayerNameResponse(Answer& answer)
{
    answer.TryCreatePartialResponse(RouteHelper::PLAYER,
                                    [&](Json& partial) { MoveNodes(answer.Response(), partial, PLAYER_NAME); });
}

void ConvertPvpModelResponse(Answer& answer)
{
    answer.TryCreatePartialResponse(RouteHelper::PLAYER_PVP,
                                    [&](Json& partial) { MoveNodes(answer.Response(), partial, PVP_SEASON); });
}

// Pairs a model type with its converter. The type is held as a function, which is called when an
// answer is converted, so that the table itself can be constexpr. With needsRequest set, the
// converter is skipped for an answer without a request, such as the login's.
struct NetworkResponseConverter
{
    const TypeInfo& (*modelType)();
    bool needsRequest;
    void (*convert)(Answer& answer);
};

/// In order: each works on what the one before has left.
constexpr NetworkResponseConverter CONVERTERS[] = {
    {&TypeOf<NetworkCommonResponseModel>, true, &ConvertCommonNetworkResponse},
    {&TypeOf<NetworkStorePurchaseResponseModel>, true, &ConvertCommonPostOfferResponse},
    {&TypeOf<NetworkObjectiveClaimResponseModel>, true, &ConvertCompletedObjectives},
    {&TypeOf<ConnectionModel>, false, &ConvertConnectionModel},
    {&TypeOf<NetworkSocialConnectResponseModel>, false, &ConvertSocialConnectResponse},
    {&TypeOf<NetworkPlayerNameResponseModel>, false, &ConvertPlayerNameResponse},
    {&TypeOf<PvpModel>, false, &ConvertPvpModelResponse},
};

} // namespace

// Expects an object. The document is taken by value, changed in place and returned, so the
// caller's own copy is affected only if it was moved in.
Json ConvertToMultiModelFormat(Json document, const Object& model, bool hasRequest)
{
    // A bare answer becomes the response as a whole: {"username": "A"} turns into {"response":
    // {"username": "A"}}.
    if (!document.Contains(RESPONSE_DATA_BINDING_ID)) {
        Json wrapped;
        wrapped.Set(RESPONSE_DATA_BINDING_ID, std::move(document));
        document = std::move(wrapped);
    }

    Answer answer(document);
    for (const NetworkResponseConverter& converter : CONVERTERS) {
        // There is no stop at the first match: IsA can hold for several entries, and each of them
        // then runs on the same document.
        if (model.GetType().IsA(converter.modelType()) && (hasRequest || !converter.needsRequest)) {
            converter.convert(answer);
        }
    }
    return document;
}

} // namespace Halberd
