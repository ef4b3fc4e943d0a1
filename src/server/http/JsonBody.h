#pragma once

#include "base/json/Json.h"
#include "engine/web/HttpMessages.h"
#include "server/Namespace.h"

namespace GameServer {

/// Throws a RequestError with the status 413 when the body of a request to a stand-in is larger than `mostBytes`,
/// before anything reads it.
void RequireBodyAtMost(const HttpMessage& request, size_t mostBytes, const std::string& message);

/// The body of a request to one of the outside services' stand-ins. Throws a RequestError when it is not JSON.
Json ParseJsonBody(const HttpMessage& request);

/// A text of the body that must be there, not empty and one line. Throws a RequestError otherwise.
std::string RequiredText(const Json& body, std::string_view key);

} // namespace GameServer
