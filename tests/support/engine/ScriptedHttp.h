#pragma once

#include "base/object/Global.h"
#include "engine/web/HttpTransport.h"

#include <deque>
#include <functional>

namespace Testing {

/// Takes the place of the network, for tests that choose each answer.
class ScriptedHttp final : public Engine::HttpTransport
{
public:
    static ScriptedHttp& Install()
    {
        Base::SetGlobal<HttpTransport>(std::make_unique<ScriptedHttp>());
        return static_cast<ScriptedHttp&>(Base::Global<HttpTransport>());
    }

    /// Queues the answer to a coming request.
    void Answer(std::string body, int status = 200) { answers.push_back({.status = status, .body = std::move(body)}); }

    std::unique_ptr<Engine::HttpTransfer> Start(const Engine::HttpMessage& message) override
    {
        sent.push_back(message);
        auto transfer = std::make_unique<Engine::HttpTransfer>();
        if (!answers.empty()) {
            transfer->response = std::move(answers.front());
            answers.pop_front();
        } else if (respond) {
            transfer->response = respond(message);
        }
        return transfer;
    }

    void Advance(bool) override {}

    std::vector<Engine::HttpMessage> sent;
    std::deque<Engine::HttpResponse> answers;

    /// Asked when no answer is queued. Without it, such a request stays under way for ever.
    std::function<Engine::HttpResponse(const Engine::HttpMessage&)> respond;
};

} // namespace Testing
