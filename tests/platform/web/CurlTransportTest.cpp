/*
 * Sends web requests through the curl transport to servers that the tests start on this machine,
 * and checks the encoding of forms, the kinds of failure and which certificate is accepted for a
 * loopback address. Each server listens on a thread of its own at a port the system picks.
 * Exchange carries a request from sending to its response, and depends on the frames it runs to
 * finish it.
 */
#include "platform/web/CurlTransport.h"

#include "base/object/Global.h"
#include "engine/crypto/Crypto.h"
#include "engine/web/WebRequest.h"
#include "support/engine/EngineTest.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <thread>

namespace Engine {
namespace {

/// A certificate and its key as the TLS library holds them.
struct Identity
{
    // Parses both PEM texts. A length of -1 makes OpenSSL read up to the terminating zero, which
    // std::string::data() provides, and the text is read in place, so it has to live until the
    // parsing is done. A text that does not parse leaves its pointer null.
    explicit Identity(const Crypto::Certificate& pem)
    {
        const std::unique_ptr<BIO, decltype(&BIO_free)> certificateText(BIO_new_mem_buf(pem.certificate.data(), -1),
                                                                        &BIO_free);
        const std::unique_ptr<BIO, decltype(&BIO_free)> keyText(BIO_new_mem_buf(pem.privateKey.data(), -1), &BIO_free);
        certificate.reset(PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
        key.reset(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    }

    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, &X509_free};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
};

/// Says hello over TLS on this machine with the certificate it is given, for as long as it lives.
class SecureServer
{
public:
    // _identity is declared before _server, so the parsed certificate and key exist when the
    // server is built from them and are freed only after it.
    explicit SecureServer(const Crypto::Certificate& certificate)
        : _identity(certificate), _server(_identity.certificate.get(), _identity.key.get())
    {
        _server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known here; listen_after_bind
        // then blocks its thread until the server is stopped.
        address = "https://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Stopping a server that does not run yet could go unheeded and leave the destructor
        // joining for good, so construction ends only once it runs.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Makes listen_after_bind return. The thread, declared last, is then joined first, while the
    // server it uses still exists.
    ~SecureServer() { _server.stop(); }

    std::string address;

private:
    Identity _identity;
    httplib::SSLServer _server;
    std::jthread _thread;
};

class CurlTransportTest : public Testing::EngineTest
{
protected:
    CurlTransportTest()
    {
        SetGlobal<HttpTransport>(CreateCurlTransport());
        // Answers with an error status on purpose: a 403 with a body is still a finished exchange,
        // and both must reach the caller. The content type comes back in a header, since the test
        // sees only the response.
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 403;
            response.set_header("X-Type", request.get_header_value("Content-Type"));
            response.set_content(request.body, "text/plain");
        });
        _server.Get("/slow", [](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        });
        // Promises 100 bytes and gives up before the first, so the connection breaks in the middle
        // of an answer.
        _server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        });
        // One request for each connection, so that no idle connection holds the server up when it
        // stops.
        _server.set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~CurlTransportTest() override { _server.stop(); }

    HttpResponse Exchange(const Ref<WebRequest>& request)
    {
        request->Send();
        // Sending must not finish the request at once; its end shows only after frames have run.
        EXPECT_FALSE(request->IsDone());
        RunFrames();
        return request->Response();
    }

    std::string address;

private:
    httplib::Server _server;
    std::jthread _thread;
};

TEST_F(CurlTransportTest, PostsAFormAsItIsEncodedAndCanSendItAgain)
{
    const Ref<WebRequest> request = New<WebRequest>(HttpMethod::POST, address + "/echo");
    // A repeated key and an empty value both have to survive, in this order. Brackets become %5B
    // and %5D, the space %20 and not a plus sign, and é its two UTF-8 bytes, %C3%A9.
    request->message.form = {{"b[]", "x y"}, {"b[]", "é"}, {"a", ""}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.status, 403);
        EXPECT_EQ(response.statusMessage, "Forbidden");
        EXPECT_EQ(response.body, "b%5B%5D=x%20y&b%5B%5D=%C3%A9&a=");
        // The header was set as X-Type and is looked up in lower case, so the case of its name
        // must not matter.
        EXPECT_EQ(*FindHeader(response.headers, "x-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request->Progress(), 1);
    }
}

TEST_F(CurlTransportTest, TellsFailuresApart)
{
    // Any complete HTTP answer is FINISHED, even a 404. A refused connection is NO_ANSWER, while
    // an answer that breaks off, a host name that cannot resolve (.invalid is reserved for that)
    // and a scheme other than HTTP are FAILED.
    const std::pair<std::string, HttpOutcome> cases[] = {
        {address + "/missing", HttpOutcome::FINISHED},   {address + "/cut", HttpOutcome::FAILED},
        {"http://127.0.0.1:1/", HttpOutcome::NO_ANSWER}, {"http://example.invalid/", HttpOutcome::FAILED},
        {"file:///etc/passwd", HttpOutcome::FAILED},
    };
    for (const auto& [url, outcome] : cases) {
        EXPECT_EQ(Exchange(New<WebRequest>(HttpMethod::GET, url)).outcome, outcome) << url;
    }

    const Ref<WebRequest> slow = New<WebRequest>(HttpMethod::GET, address + "/slow");
    // 0.2 seconds run out well before the 500 milliseconds that /slow takes.
    slow->message.timeouts.total = 0.2f;
    EXPECT_EQ(Exchange(slow).outcome, HttpOutcome::TIMED_OUT);
    // The request that timed out is used again, so its abort must replace the earlier outcome.
    slow->Send();
    slow->Abort();
    RunFrames();
    EXPECT_EQ(slow->Response().error, "Request aborted");
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST_F(CurlTransportTest, TrustsThisMachineByTheCertificateItIsGivenAlone)
{
    const Crypto::Certificate own = Crypto::GenerateSelfSignedCertificate("127.0.0.1");
    const Crypto::Certificate another = Crypto::GenerateSelfSignedCertificate("127.0.0.1");
    const Crypto::Certificate elsewhere = Crypto::GenerateSelfSignedCertificate("127.0.0.2");
    const SecureServer server(own);
    const SecureServer misnamed(elsewhere);

    const Ref<WebRequest> hello = New<WebRequest>(HttpMethod::GET, server.address + "/hello");
    // The trust is global and read when a request is made, so it is set before each exchange.
    Global<HttpTrust>().loopbackCertificate = own.certificate;
    const HttpResponse answer = Exchange(hello);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "hello");

    // Unknown to the authorities, another installation's certificate for this address, and one for another address.
    const std::pair<std::string, std::string> refusals[] = {
        {"", server.address},
        {another.certificate, server.address},
        {elsewhere.certificate, misnamed.address},
    };
    for (const auto& [trusted, address] : refusals) {
        Global<HttpTrust>().loopbackCertificate = trusted;
        const HttpResponse refused = Exchange(New<WebRequest>(HttpMethod::GET, address + "/hello"));
        // A failed handshake counts as no connection at all, hence NO_ANSWER and not FAILED.
        EXPECT_EQ(refused.outcome, HttpOutcome::NO_ANSWER) << address;
        EXPECT_EQ(refused.error, WebRequestErrors::CANNOT_CONNECT) << address;
    }
}

} // namespace
} // namespace Engine
