#pragma once

#include "base/types/Enum.h"

#include <string>
#include <vector>

namespace Engine {

enum class HttpMethod
{
    GET,
    POST,
    PUT,
    DELETE
};
ENUM_NAMES(HttpMethod, GET, POST, PUT, DELETE)

enum class HttpOutcome
{
    FINISHED,             ///< A whole answer arrived, whatever its status.
    NO_ANSWER,            ///< The host is unknown, refused the connection, or closed it without a word.
    CONNECTION_TIMED_OUT, ///< The host was not reached in time.
    TIMED_OUT,            ///< It was reached, but the answer was not whole in time.
    FAILED,               ///< Anything else, such as an answer cut short or an untrusted certificate.
    ABORTED,
};
ENUM_NAMES(HttpOutcome, FINISHED, NO_ANSWER, CONNECTION_TIMED_OUT, TIMED_OUT, FAILED, ABORTED)

/// The texts of HttpResponse::error that callers tell apart.
namespace WebRequestErrors {
inline constexpr std::string_view CANNOT_RESOLVE_DESTINATION_HOST = "Cannot resolve destination host";
inline constexpr std::string_view CANNOT_CONNECT = "Cannot connect to destination host";
inline constexpr std::string_view REQUEST_TIMEOUT = "Request timeout";
inline constexpr std::string_view REQUEST_ABORTED = "Request aborted";
} // namespace WebRequestErrors

/// A header or a form field. A name may come more than once, and a value may be empty.
struct HttpField
{
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

using HttpFields = std::vector<HttpField>;

/// The value of the first header of this name, in either case, or null.
const std::string* FindHeader(const HttpFields& headers, std::string_view name);

/// "application/x-www-form-urlencoded", in order.
std::string EncodeForm(const HttpFields& fields);

/// Real seconds. Global<HttpTimeouts>() holds those with which a new request starts.
struct HttpTimeouts
{
    float connection = 20;

    /// For the whole exchange. 0 is none, for long downloads, which fail when nothing arrives for `connection`.
    float total = 60;
};

/// Whom a secure exchange believes, as Global<HttpTrust>(). Verification is never turned off: a server that cannot
/// prove its name is not spoken to.
struct HttpTrust
{
    /// PEM. A secure exchange with this machine trusts this certificate alone, which the local installation made for
    /// itself; any other host is checked against the platform's authorities. Empty, this machine is checked like the
    /// rest.
    std::string loopbackCertificate;
};

/// What goes to the server.
struct HttpMessage
{
    HttpMethod method = HttpMethod::GET;
    std::string url;
    HttpFields headers;

    /// When there are form fields they are the body, as EncodeForm writes them.
    HttpFields form;
    std::string body;
    HttpTimeouts timeouts;
};

/// What came of it.
struct HttpResponse
{
    /// Finished with 2xx or 304.
    bool IsSuccess() const;

    HttpOutcome outcome = HttpOutcome::FINISHED;

    /// Empty when finished.
    std::string error;

    /// 0 when no status line arrived.
    int status = 0;
    std::string statusMessage;
    HttpFields headers;
    std::string body;
};

} // namespace Engine
