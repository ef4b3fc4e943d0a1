#include "platform/web/CurlTransport.h"

#include "engine/web/WebRequest.h"
#include "support/engine/EngineTest.h"

#include <httplib.h>
#include <thread>

namespace Engine {
namespace {

class CurlTransportTest : public Testing::EngineTest
{
protected:
    CurlTransportTest()
    {
        SetGlobal<HttpTransport>(CreateCurlTransport());
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 403;
            response.set_header("X-Type", request.get_header_value("Content-Type"));
            response.set_content(request.body, "text/plain");
        });
        _server.Get("/slow", [](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        });
        _server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        });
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
    request->message.form = {{"b[]", "x y"}, {"b[]", "é"}, {"a", ""}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.status, 403);
        EXPECT_EQ(response.statusMessage, "Forbidden");
        EXPECT_EQ(response.body, "b%5B%5D=x%20y&b%5B%5D=%C3%A9&a=");
        EXPECT_EQ(*FindHeader(response.headers, "x-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request->Progress(), 1);
    }
}

TEST_F(CurlTransportTest, TellsFailuresApart)
{
    const std::pair<std::string, HttpOutcome> cases[] = {
        {address + "/missing", HttpOutcome::FINISHED},   {address + "/cut", HttpOutcome::FAILED},
        {"http://127.0.0.1:1/", HttpOutcome::NO_ANSWER}, {"http://example.invalid/", HttpOutcome::FAILED},
        {"file:///etc/passwd", HttpOutcome::FAILED},
    };
    for (const auto& [url, outcome] : cases) {
        EXPECT_EQ(Exchange(New<WebRequest>(HttpMethod::GET, url)).outcome, outcome) << url;
    }

    const Ref<WebRequest> slow = New<WebRequest>(HttpMethod::GET, address + "/slow");
    slow->message.timeouts.total = 0.2f;
    EXPECT_EQ(Exchange(slow).outcome, HttpOutcome::TIMED_OUT);
    slow->Send();
    slow->Abort();
    RunFrames();
    EXPECT_EQ(slow->Response().error, "Request aborted");
}

} // namespace
} // namespace Engine
