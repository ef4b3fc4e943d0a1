#include "game/net/client/ResponseInfo.h"

#include "base/text/Unicode.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

bool IsSecret(std::string_view fieldName)
{
    const std::string name = Unicode::ToLower(fieldName);
    return name == "authorization" || name == "signature" || name == "guid" || name == "token" || name == "idtoken";
}

std::string Dump(const HttpFields& fields)
{
    std::string dump;
    for (const HttpField& field : fields) {
        dump += fmt::format("{0}: {1} \n", field.name, IsSecret(field.name) ? "***" : field.value);
    }
    return dump;
}

} // namespace

ResponseInfo ResponseInfo::FromExchange(const HttpMessage& request, const HttpResponse& response)
{
    ResponseInfo info;
    info.action = request.url;
    info.requestData = fmt::format("requestDumpFormFields: {1}{0}requestDumpHeaders: {2}", '\n', Dump(request.form),
                                   Dump(request.headers));
    info.responseData =
        fmt::format("responseMessage: {1}{0}responseStatusCode: {2}{0}responseDataAsText:{3}{0}responseDumpHeaders:{4}",
                    '\n', response.statusMessage, response.status, response.body, Dump(response.headers));
    return info;
}

} // namespace Halberd
