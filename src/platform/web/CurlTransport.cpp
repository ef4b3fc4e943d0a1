/*
 * Sends HTTP requests through libcurl's multi interface and builds each answer from its callbacks.
 * Starting a request creates a transfer that sets up its own easy handle and joins the session it
 * shares with the transport, but bytes move only while the transport advances. During that call
 * the library hands header lines and body parts to the transfer, which collects them in a private
 * answer. Once the library reports the transfer as done, its result code is turned into an outcome
 * and the answer is published as the response.
 */
#include "platform/web/CurlTransport.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/web/Url.h"
#include "platform/SharedLibrary.h"

#include <algorithm>
#include <curl/curl.h>

namespace Engine {
namespace {

// 512 MiB, or 536,870,912 bytes. A body that would grow past it fails its transfer.
constexpr size_t MAX_BODY_BYTES = 512 << 20;
constexpr long RECEIVE_BUFFER_BYTES = 256 << 10;
// The longest single wait while Advance runs until all transfers end; activity on a connection
// ends the wait sooner.
constexpr int POLL_MILLISECONDS = 50;

/// The functions of the HTTP library that the transport calls. The library is opened with the first transport, not
/// with the program: with the 25 libraries that it links, loading it took a quarter of the start of every process that
/// sends nothing, such as most tests.
struct CurlLibrary
{
    SharedLibrary library{"libcurl.so.4", "Nothing can be sent over HTTP"};

    LIBRARY_FUNCTION(library, curl_global_init);
    LIBRARY_FUNCTION(library, curl_global_cleanup);
    LIBRARY_FUNCTION(library, curl_multi_init);
    LIBRARY_FUNCTION(library, curl_multi_cleanup);
    LIBRARY_FUNCTION(library, curl_multi_add_handle);
    LIBRARY_FUNCTION(library, curl_multi_remove_handle);
    LIBRARY_FUNCTION(library, curl_multi_perform);
    LIBRARY_FUNCTION(library, curl_multi_poll);
    LIBRARY_FUNCTION(library, curl_multi_info_read);
    LIBRARY_FUNCTION(library, curl_easy_init);
    LIBRARY_FUNCTION(library, curl_easy_cleanup);
    LIBRARY_FUNCTION(library, curl_easy_setopt);
    LIBRARY_FUNCTION(library, curl_easy_getinfo);
    LIBRARY_FUNCTION(library, curl_easy_strerror);
    LIBRARY_FUNCTION(library, curl_slist_append);
    LIBRARY_FUNCTION(library, curl_slist_free_all);
};

const CurlLibrary& Curl()
{
    return LibraryTable<CurlLibrary>();
}

/// Shared by the transport and its transfers, so that they may be destroyed in any order.
using Session = std::shared_ptr<CURLM>;

// Cuts fractions of a millisecond: 1.5 gives 1500, but 0.0005 gives 0, which libcurl takes as "no
// limit" for the total time and as its own default for connecting.
long ToMilliseconds(float seconds)
{
    return static_cast<long>(seconds * 1000);
}

// One request and its answer. The library holds this object's address for its callbacks and for
// Advance, so the object must stay where it was made until its destructor has taken the handle out
// of the session.
class CurlTransfer final : public HttpTransfer
{
public:
    CurlTransfer(Session session, const HttpMessage& message)
        : _session(std::move(session)), _handle(Curl().curl_easy_init())
    {
        SetMessage(message);
        SetTimeouts(message.timeouts);
        // Lets Advance get from a finished easy handle back to its transfer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps the library from using signals for timeouts, which are unsafe in a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBodyPart);
        Set(CURLOPT_WRITEDATA, this);
        if (Url::Parse(message.url).IsLoopback()) {
            Set(CURLOPT_PROXY, "");
            TrustLoopbackCertificate(Global<HttpTrust>().loopbackCertificate);
        }
        Curl().curl_multi_add_handle(_session.get(), _handle);
    }

    ~CurlTransfer() override
    {
        // The handle must leave the session before it is cleaned up, and the header list goes last
        // because the library uses it without copying it. The session itself is released after
        // this body, with the members.
        Curl().curl_multi_remove_handle(_session.get(), _handle);
        Curl().curl_easy_cleanup(_handle);
        Curl().curl_slist_free_all(_headerLines);
    }

    void End(CURLcode result)
    {
        switch (result) {
        case CURLE_OK:
            return End(HttpOutcome::FINISHED, "");
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return End(HttpOutcome::NO_ANSWER, WebRequestErrors::CANNOT_RESOLVE_DESTINATION_HOST);
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
            return End(HttpOutcome::NO_ANSWER, WebRequestErrors::CANNOT_CONNECT);
        case CURLE_OPERATION_TIMEDOUT:
            // A timeout before any byte of the request went out is told apart, as the server
            // cannot have acted on such a request.
            return End(WasSent() ? HttpOutcome::TIMED_OUT : HttpOutcome::CONNECTION_TIMED_OUT,
                       WebRequestErrors::REQUEST_TIMEOUT);
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            // Status 0 means that no status line came; otherwise the answer broke off after it had
            // begun.
            return End(_answer.status == 0 ? HttpOutcome::NO_ANSWER : HttpOutcome::FAILED,
                       Curl().curl_easy_strerror(result));
        default:
            return End(HttpOutcome::FAILED, Curl().curl_easy_strerror(result));
        }
    }

private:
    // The library's function is variadic and converts nothing, so the value must have the exact
    // type the option expects: 1L for a long, not 1.
    template <class T>
    void Set(CURLoption option, T value)
    {
        Curl().curl_easy_setopt(_handle, option, value);
    }

    void SetMessage(const HttpMessage& message)
    {
        Set(CURLOPT_URL, message.url.c_str());
        if (message.method != HttpMethod::GET) {
            // The size must be set before the body is copied. Without it the library would measure
            // the body as a C string and cut it at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, message.body.data());
            // Post fields alone would make the request a POST, so the method is named for the
            // others, such as PUT.
            Set(CURLOPT_CUSTOMREQUEST, EnumName(message.method).c_str());

            // On a kept connection that has gone stale, the library would send it again unasked.
            Set(CURLOPT_FRESH_CONNECT, 1L);
        }

        // To the library, "Name:" removes a header and "Name;" sends it empty.
        _headerLines = Curl().curl_slist_append(nullptr, "Expect:");
        for (const HttpField& header : message.headers) {
            const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
            _headerLines = Curl().curl_slist_append(_headerLines, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headerLines);
        Set(CURLOPT_FORBID_REUSE, message.method != HttpMethod::GET ? 1L : 0L);
    }

    /// In place of the platform's authorities, so that no other certificate passes for this machine's.
    void TrustLoopbackCertificate(const std::string& certificate)
    {
        if (certificate.empty()) {
            return;
        }
        // The library copies the certificate, so the string need not outlive this call. The cast
        // is there because the field is not const, not because the bytes are changed.
        curl_blob blob{
            .data = const_cast<char*>(certificate.data()), .len = certificate.size(), .flags = CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
        Set(CURLOPT_CAPATH, nullptr);
    }

    void SetTimeouts(HttpTimeouts timeouts)
    {
        Set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(timeouts.connection));
        Set(CURLOPT_TIMEOUT_MS, ToMilliseconds(timeouts.total));
        // With no total limit, a stalled transfer must still end: less than 1 byte a second for
        // the connection timeout stops it. A timeout of 0.5 seconds is cut to 0, which would turn
        // the check off, so at least 1 is set.
        if (timeouts.total == 0) {
            Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
            Set(CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(timeouts.connection)));
        }
    }

    bool WasSent() const
    {
        long bytes = 0;
        Curl().curl_easy_getinfo(_handle, CURLINFO_REQUEST_SIZE, &bytes);
        return bytes > 0;
    }

    // Publishes whatever has arrived, so a failed transfer keeps the status, headers and partial
    // body it got.
    void End(HttpOutcome outcome, std::string_view error)
    {
        _answer.outcome = outcome;
        _answer.error = error;
        response = std::move(_answer);
    }

    void ReadHeaderLine(std::string_view line)
    {
        // Each status line starts the answer afresh, so the headers of an interim answer such as
        // 100 are dropped when the final one follows.
        if (line.starts_with("HTTP/")) {
            long status = 0;
            Curl().curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
            // In "HTTP/1.1 404 Not Found" the second space is at 12, and the message is what
            // follows it. "HTTP/2 200" has no second space; the start is then clamped to the
            // line's length and the message is empty.
            const size_t messageStart = line.find(' ', line.find(' ') + 1);
            _answer = {.status = static_cast<int>(status)};
            _answer.statusMessage = Strings::Trim(line.substr(std::min(messageStart, line.size())));
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Splits at the first colon, so a value may contain more of them. Repeated headers
            // stay separate entries, in the order they came.
            _answer.headers.push_back(
                {std::string(line.substr(0, colon)), std::string(Strings::Trim(line.substr(colon + 1)))});
        }
    }

    static size_t OnHeaderLine(char* line, size_t, size_t size, void* self)
    {
        static_cast<CurlTransfer*>(self)->ReadHeaderLine({line, size});
        return size;
    }

    // Returning fewer bytes than were given makes the library abort the transfer, which then ends
    // as FAILED.
    static size_t OnBodyPart(char* bytes, size_t, size_t size, void* self)
    {
        CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
        if (transfer.receivedBytes + size > MAX_BODY_BYTES) {
            return 0;
        }
        curl_off_t expected = 0;
        Curl().curl_easy_getinfo(transfer._handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // The library gives -1 when the answer announces no length, which becomes 0 here.
        transfer.expectedBytes = std::max<curl_off_t>(expected, 0);
        // Room for the whole body that the answer announces, rather than growing it and copying it as its parts arrive.
        if (transfer._answer.body.empty() && transfer.expectedBytes <= MAX_BODY_BYTES) {
            transfer._answer.body.reserve(transfer.expectedBytes);
        }
        transfer.receivedBytes += size;
        transfer._answer.body.append(bytes, size);
        return size;
    }

    Session _session;
    CURL* _handle;
    curl_slist* _headerLines = nullptr;
    HttpResponse _answer;
};

class CurlTransport final : public HttpTransport
{
public:
    CurlTransport()
    {
        Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
        // The last holder of the session, transport or transfer, runs this. The session must be
        // closed before the library's global state is released.
        _session = Session(Curl().curl_multi_init(), [](CURLM* session) {
            Curl().curl_multi_cleanup(session);
            Curl().curl_global_cleanup();
        });
    }

    std::unique_ptr<HttpTransfer> Start(const HttpMessage& message) override
    {
        return std::make_unique<CurlTransfer>(_session, message);
    }

    // Without `untilAllEnd`, goes on only while connections have something ready and then returns;
    // with it, blocks until no transfer is running. Either way, the transfers that have finished
    // are ended afterwards.
    void Advance(bool untilAllEnd) override
    {
        while (Perform() > 0) {
            int readyCount = 0;
            Curl().curl_multi_poll(_session.get(), nullptr, 0, untilAllEnd ? POLL_MILLISECONDS : 0, &readyCount);
            if (readyCount == 0 && !untilAllEnd) {
                break;
            }
        }

        int remaining = 0;
        while (const CURLMsg* notice = Curl().curl_multi_info_read(_session.get(), &remaining)) {
            CurlTransfer* transfer = nullptr;
            // The pointer is still good: a destroyed transfer has left the session, and its notice
            // with it.
            Curl().curl_easy_getinfo(notice->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->End(notice->data.result);
        }
    }

private:
    /// Returns how many transfers are still running.
    int Perform()
    {
        int running = 0;
        // An error counts as nothing running, so that Advance leaves its loop instead of repeating
        // the failing call.
        return Curl().curl_multi_perform(_session.get(), &running) == CURLM_OK ? running : 0;
    }

    Session _session;
};

} // namespace

std::unique_ptr<HttpTransport> CreateCurlTransport()
{
    return std::make_unique<CurlTransport>();
}

} // namespace Engine
