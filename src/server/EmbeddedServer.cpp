#include "server/EmbeddedServer.h"

#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "engine/loop/Time.h"
#include "engine/web/Url.h"
#include "game/data/application/DeploymentSettings.h"
#include "server/Deployment.h"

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
    SetGlobal<EmbeddedServer>(std::make_unique<EmbeddedServer>(std::move(options)));
    SetGlobal<HttpTransport>(std::make_unique<TimeTellingTransport>(std::move(transport)));
    deployment.ConfigureGame(Global<EmbeddedServer>().Server().Url());
    // The maker's own services answer on the port that speaks TLS.
    const std::string makersHost = Url::Parse(Global<EmbeddedServer>().Server().ChatUrl()).authority.value_or("");
    Global<DeploymentSettings>().meridianProductionHost = makersHost;
    Global<DeploymentSettings>().meridianDevelopmentHost = makersHost;
}

EmbeddedServer::EmbeddedServer(ServerOptions options)
    : _utcTicks(Time::UtcNow().Ticks()), _server(OnGameClock(std::move(options)))
{
}

void EmbeddedServer::TellTime()
{
    _utcTicks = Time::UtcNow().Ticks();
}

ServerOptions EmbeddedServer::OnGameClock(ServerOptions options)
{
    options.utcNow = [this] { return DateTime::FromTicks(_utcTicks); };
    if (Global<Scheduler>().isLockStep) {
        options.chatPollHold = {};
    }
    return options;
}

} // namespace GameServer
