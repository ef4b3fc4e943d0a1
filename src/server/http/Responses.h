#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "game/net/router/NetworkErrors.h"
#include "server/Namespace.h"

namespace GameServer {

inline constexpr int BAD_REQUEST = 400;
inline constexpr int PAYLOAD_TOO_LARGE = 413;
inline constexpr int TOO_MANY_REQUESTS = 429;
inline constexpr int INTERNAL_ERROR = 500;

inline HttpResponse JsonResponse(const Json& body, int status = HttpCodes::OK)
{
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = body.ToText()};
}

inline HttpResponse ErrorResponse(int status, std::string_view message)
{
    return JsonResponse(Json::Members{{"message", message}}, status);
}

/// A refusal after which the client plays on. A ban, code 113, has "banishmentReason" and "banishedUntil" in `info`.
inline HttpResponse SoftException(int code, std::string_view message, Json::Members info = {})
{
    return JsonResponse(
        Json::Members{{"softException", true}, {"code", code}, {"message", message}, {"info", std::move(info)}});
}

/// A refusal for which the client has a popup by code.
inline HttpResponse CustomError(int code)
{
    return JsonResponse(Json::Members{{"code", code}}, HttpCodes::CUSTOM_ERROR);
}

} // namespace GameServer
