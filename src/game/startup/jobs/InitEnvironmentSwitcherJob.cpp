/*
 * Builds the server configuration and publishes it through ApplicationModel. With the switcher
 * enabled, Run asks it over HTTP and lays the texts it gives over live defaults, so even a failed
 * request yields usable values; otherwise FinalizeData takes them from the environment file. The
 * platform comes from that file in both cases, so the file is loaded even after the switcher has
 * answered. It has to be set after Run, which replaces the whole of _config.
 */
#include "game/startup/jobs/InitEnvironmentSwitcherJob.h"

#include "base/json/Json.h"
#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/web/WebRequest.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/net/deployment/EnvFileLoader.h"
#include "game/startup/jobs/FrameworkJobs.h"

namespace Halberd {

namespace {

constexpr char LIVE_BUNDLES_CATEGORY[] = "PROD";
constexpr char DEVELOPMENT_BUNDLES_CATEGORY[] = "DEV";

std::string SwitcherUrl()
{
    const DeploymentSettings& settings = Global<DeploymentSettings>();
    const HttpFields query = {
        {"product", settings.productId},
        {"portal", "All"},
        {"version", ApplicationModel::BuildVersion()},
    };
    // The configured address must have no query of its own, as the question mark is added here.
    return settings.environmentSwitcherUrl + "?" + EncodeForm(query);
}

void LogInvalidAnswer(const HttpResponse& response)
{
    Console::Error(
        fmt::format("[InitEnvironmentSwitcherJob] invalid answer: {} {}", response.status, response.statusMessage));
}

void TakeTextIfGiven(const Json& answer, std::string_view name, std::string& text)
{
    const Json* given = answer.Find(name);
    // A missing, empty or non-text value leaves the default in place: an answer with an empty
    // "serverUrl" and the number 5 as "environment" changes neither.
    if (given && given->IsText() && !given->AsText().empty()) {
        text = given->AsText();
    }
}

/// Whatever the switcher does not say is as on the live servers.
EnvironmentSwitcherConfig ReadAnswer(const HttpResponse& response)
{
    EnvironmentSwitcherConfig config{
        .serverUrl = Global<DeploymentSettings>().ServerUrl(EnvironmentEnum::LIVE),
        .environment = EnvironmentSwitcherConfig::ENVIRONMENT_PRODUCTION,
        .bundlesCategory = LIVE_BUNDLES_CATEGORY,
    };
    // No answer at all is told apart from an answer with an error status, since only the latter
    // has a status to log.
    if (response.outcome != HttpOutcome::FINISHED) {
        Console::Error("[InitEnvironmentSwitcherJob] Cannot reach environement switcher");
        return config;
    }
    if (!response.IsSuccess()) {
        LogInvalidAnswer(response);
        return config;
    }

    try {
        // A malformed body throws before the first field is taken, so the defaults stay whole and
        // are never mixed with half an answer.
        const Json answer = Json::Parse(response.body);
        TakeTextIfGiven(answer, "serverUrl", config.serverUrl);
        TakeTextIfGiven(answer, "environment", config.environment);
        TakeTextIfGiven(answer, "bundlesCategory", config.bundlesCategory);
    } catch (const FormatError&) {
        LogInvalidAnswer(response);
    }
    return config;
}

} // namespace

void InitEnvironmentSwitcherJob::Describe(TypeBuilder<InitEnvironmentSwitcherJob>& type)
{
    type.Mark(DependsOn::Of<WaitForTesselJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

Task<> InitEnvironmentSwitcherJob::Run()
{
    if (!Global<SharedSymbols>().IS_ENVIRONMENT_SWITCHER_ENABLED) {
        co_return;
    }
    const auto request = New<WebRequest>(HttpMethod::GET, SwitcherUrl());
    request->Send();
    co_await WaitUntil([&] { return request->IsDone(); }, "the environment switcher");
    _config = ReadAnswer(request->Response());
}

void InitEnvironmentSwitcherJob::FinalizeData()
{
    const EnvFileLoader::Variables variables = EnvFileLoader::Load(EnvFileLoader::DefaultPath());
    // Unlike the entries read below, the platform has no fallback value.
    _config.platform = ParseEnum<RuntimePlatform>(variables.At("platform"));
    // Run returned early in this case and left _config untouched, so its remaining fields are
    // filled here.
    if (!Global<SharedSymbols>().IS_ENVIRONMENT_SWITCHER_ENABLED) {
        _config.serverUrl = variables.GetOr("server", {});
        _config.environment = EnvironmentSwitcherConfig::ENVIRONMENT_DEVELOPMENT;
        _config.bundlesCategory = variables.GetOr("bundleCategory", DEVELOPMENT_BUNDLES_CATEGORY);
    }
    ApplicationModel::SetEnvironmentSwitcherConfig(_config);
}

} // namespace Halberd
