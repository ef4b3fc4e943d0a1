/*
 * Turns one exchange into the text that an error report carries, with forms, headers and the
 * answer's body passed through LoggedSecrets before they are formatted.
 */
#include "game/net/client/ResponseInfo.h"

#include "game/net/router/LoggedSecrets.h"

#include <fmt/format.h>

namespace Halberd {
ResponseInfo ResponseInfo::FromExchange(const HttpMessage& request, const HttpResponse& response)
{
    ResponseInfo info;
    info.action = request.url;
    info.requestData = fmt::format("requestDumpFormFields: {1}{0}requestDumpHeaders: {2}", '\n',
                                   LoggedSecrets::Dump(request.form), LoggedSecrets::Dump(request.headers));
    info.responseData =
        fmt::format("responseMessage: {1}{0}responseStatusCode: {2}{0}responseDataAsText:{3}{0}responseDumpHeaders:{4}",
                    '\n', response.statusMessage, response.status, LoggedSecrets::Mask(response.body),
                    LoggedSecrets::Dump(response.headers));
    // The code, the result and the "info" members still have their defaults here, so an untouched
    // report reads as NETWORK_ERROR.
    return info;
}

} // namespace Halberd
