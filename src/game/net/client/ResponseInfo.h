#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "game/net/client/Activity.h"

namespace Halberd {

enum class ResponseResult
{
    SUCCESS,
    PULL_DENIED,
    ACTIVITY_DENIED,
    CUSTOM_ERROR,
    NETWORK_ERROR,
    MAINTENANCE,
    LOW_CONNECTION,
    CONNECTION_LOST,
    NO_CONNECTION,
    SOFT_EXCEPTION
};
ENUM_NAMES(ResponseResult, SUCCESS, PULL_DENIED, ACTIVITY_DENIED, CUSTOM_ERROR, NETWORK_ERROR, MAINTENANCE,
           LOW_CONNECTION, CONNECTION_LOST, NO_CONNECTION, SOFT_EXCEPTION)

/// What went wrong with a request, for the error screen and the trackers.
struct ResponseInfo
{
    /// The dumps hold no secret (see LoggedSecrets), so they may be logged.
    static ResponseInfo FromExchange(const HttpMessage& request, const HttpResponse& response);

    std::string TypeError() const { return EnumName(result); }

    int codeError = NO_CODE;
    ResponseResult result = ResponseResult::NETWORK_ERROR;

    /// The request's address.
    std::string action;
    std::string requestData;
    std::string responseData;

    /// The members of the answer's "info".
    Json::Members responseDataInfo;
};

/// Goes with the log line of a network failure. Nothing throws it.
class NetworkException : public Error
{
public:
    using Error::Error;
};

} // namespace Halberd
