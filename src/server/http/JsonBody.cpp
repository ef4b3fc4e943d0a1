/*
 * Turns what is wrong with a request's JSON body into a RequestError that carries the status to
 * answer. The size check looks at the length alone, so it can come before parsing; texts are then
 * taken from the parsed body.
 */
#include "server/http/JsonBody.h"

#include "server/Refusals.h"
#include "server/http/Form.h"
#include "server/http/Responses.h"

namespace GameServer {

void RequireBodyAtMost(const HttpMessage& request, size_t mostBytes, const std::string& message)
{
    // A body of exactly `mostBytes` passes.
    if (request.body.size() > mostBytes) {
        throw RequestError(PAYLOAD_TOO_LARGE, message);
    }
}

Json ParseJsonBody(const HttpMessage& request)
{
    try {
        return Json::Parse(request.body);
    } catch (const FormatError&) {
        throw RequestError(BAD_REQUEST, "The body is not JSON");
    }
}

std::string RequiredText(const Json& body, std::string_view key)
{
    const Json* value = body.Find(key);
    // The order matters: the value must be found, then known to be text, before it is read as
    // text.
    if (!value || !value->IsText() || value->AsText().empty()) {
        throw RequestError(BAD_REQUEST, "The body has no " + std::string(key));
    }
    if (!Form::IsText(value->AsText(), /*mayBreakLines=*/false)) {
        throw RequestError(BAD_REQUEST, "The body's " + std::string(key) + " is not one line of text");
    }
    return value->AsText();
}

} // namespace GameServer
