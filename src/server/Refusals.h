#pragma once

#include "base/Error.h"
#include "server/Namespace.h"

namespace GameServer {

/// The codes of the server's soft exceptions. Those from 100 to 199 mean something else to the client.
enum class RuleCode
{
    /// The player is no longer in the guild that the request is about: the client takes them back to the hub.
    GUILD_LOST = 103,
    UNKNOWN_REFERENCE = 201,
    LOCKED = 202,
    NOT_ENOUGH_ITEMS = 203,
    NO_ATTEMPTS_LEFT = 204,
    ALREADY_DONE = 205,
    NOT_EARNED = 206,
    INVALID_CHOICE = 207,
    /// A receipt of the platform's store that it did not sign, or that it signed for another game or product.
    INVALID_RECEIPT = 208,
};

/// The rules of the game forbid a well-formed request. The player stays as they were, and the client gets a soft
/// exception, after which it plays on.
class RuleError : public Error
{
public:
    RuleError(RuleCode ruleCode, const std::string& message) : Error(message), code(ruleCode) {}

    RuleCode code;
};

/// A request is malformed, not authentic, or for something that is not here. The message never quotes a credential.
class RequestError : public Error
{
public:
    RequestError(int httpStatus, const std::string& message) : Error(message), status(httpStatus) {}

    int status;
};

inline void Require(bool isAllowed, RuleCode code, const char* message)
{
    if (!isAllowed) {
        throw RuleError(code, message);
    }
}

/// The entry of a table that a request names.
template <class Table, class Key>
auto& Referenced(Table& table, const Key& reference)
{
    Require(table.Contains(reference), RuleCode::UNKNOWN_REFERENCE, "The reference is unknown");
    return table.At(reference);
}

} // namespace GameServer
