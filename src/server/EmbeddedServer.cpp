/*
 * Runs a LocalServer inside the game's process and ties it to the game's HTTP traffic. Start puts
 * the server and a wrapped transport in the globals, then points the deployment settings at the
 * server's addresses. The constructor opens the listeners on the calling thread and leaves the
 * making of the server to a future, which the first request, or the closing, collects. Each
 * request sent through the wrapper first stores the game's time in an atomic tick count, the only
 * clock that the server's options read.
 */
#include "server/EmbeddedServer.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/web/Url.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/helpers/campaigns/CampaignHelper.h"
#include "server/Deployment.h"

#include <future>

namespace GameServer {
namespace {

class TimeTellingTransport final : public HttpTransport
{
public:
    explicit TimeTellingTransport(std::unique_ptr<HttpTransport> transport) : _transport(std::move(transport)) {}

    std::unique_ptr<HttpTransfer> Start(const HttpMessage& message) override
    {
        Global<EmbeddedServer>().TellTime();
        return _transport->Start(message);
    }

    void Advance(bool untilAllEnd) override { _transport->Advance(untilAllEnd); }

private:
    std::unique_ptr<HttpTransport> _transport;
};

} // namespace

void EmbeddedServer::Start(ServerOptions options, std::unique_ptr<HttpTransport> transport)
{
    const Deployment deployment(options.profileFolder);
    // Set before the transport, whose every Start looks up this global. The options are moved from
    // here on, so the deployment above had to read the profile folder first.
    SetGlobal<EmbeddedServer>(std::make_unique<EmbeddedServer>(std::move(options)));
    SetGlobal<HttpTransport>(std::make_unique<TimeTellingTransport>(std::move(transport)));
    deployment.ConfigureGame(Global<EmbeddedServer>().Url());
    // The maker's own services answer on the port that speaks TLS.
    const std::string makersHost = Url::Parse(Global<EmbeddedServer>().ChatUrl()).authority.value_or("");
    Global<DeploymentSettings>().meridianProductionHost = makersHost;
    Global<DeploymentSettings>().meridianDevelopmentHost = makersHost;
}

EmbeddedServer::EmbeddedServer(ServerOptions options) : _utcTicks(Time::UtcNow().Ticks())
{
    options = OnGameClock(std::move(options));
    Deployment deployment(options.profileFolder);
    LocalServer::Listeners listeners = LocalServer::Listeners::Open(HttpListener(options.port), deployment);
    // Both addresses are copied out now, since the listeners move into the task below.
    _url = listeners.game.Url();
    _chatUrl = listeners.chat.Url();
    // Reading the rules reads the build switches, and notes the mission that unlocks the hard campaign as the game's
    // own reading does: both are made before the server's thread shares them.
    Global<SharedSymbols>();
    CampaignHelper::MissionIdThatUnlockedHardMode();
    _making = std::async(std::launch::async, [options = std::move(options), deployment = std::move(deployment),
                                              listeners = std::move(listeners)]() mutable {
        return std::make_unique<LocalServer>(options, deployment, std::move(listeners));
    });
}

EmbeddedServer::~EmbeddedServer()
{
    Close();
    _closing.wait();
}

void EmbeddedServer::TellTime()
{
    // The server is made at the time of the start, which it reads as it seeds its guilds.
    Server();
    _utcTicks = Time::UtcNow().Ticks();
}

// The closed check comes first: Close moves `_server` away, so the dereference below would
// otherwise meet an empty pointer.
LocalServer& EmbeddedServer::Server()
{
    if (_closing.valid()) {
        throw InvalidOperationError("The game's server has closed");
    }
    AwaitMaking();
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return *_server;
}

void EmbeddedServer::Close()
{
    if (_closing.valid()) {
        return;
    }
    AwaitMaking();
    // Nothing calls get() on this future, so it stays valid and doubles as the mark that the
    // server has closed. If the making failed, the pointer is empty and reset() does nothing.
    _closing = std::async(std::launch::async, [server = std::move(_server)]() mutable { server.reset(); });
}

void EmbeddedServer::AwaitMaking()
{
    if (!_making.valid()) {
        return;
    }
    try {
        // get() leaves the future invalid even when it throws, so a later call returns early, and
        // the failure is kept for Server() to rethrow each time.
        _server = _making.get();
    } catch (...) {
        _failure = std::current_exception();
    }
}

ServerOptions EmbeddedServer::OnGameClock(ServerOptions options)
{
    // Captures `this`, so the object must stay at its address and outlive the server that calls
    // this.
    options.utcNow = [this] { return DateTime::FromTicks(_utcTicks); };
    if (Global<Scheduler>().isLockStep) {
        options.chatPollHold = {};
    }
    return options;
}

} // namespace GameServer
