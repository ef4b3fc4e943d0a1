#include "game/online/chat/GameSessionManager.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/types/JsonReader.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/Routiner.h"
#include "game/online/chat/MeridianRequest.h"

#include <fmt/format.h>

namespace Halberd {

void GameSessionManager::Initialization(std::string meridianProductId, std::string gameSessionUrl,
                                        OnGameSessionManagerInit callback)
{
    Global<GameSessionAddress>().url = std::move(gameSessionUrl);
    _meridianProductId = std::move(meridianProductId);
    RoutineManager::StartRoutine(ListGameClusterRoutine(callback));
}

const std::string& GameSessionManager::GetSessionURL()
{
    return Global<GameSessionAddress>().url;
}

Task<> GameSessionManager::ListGameClusterRoutine(OnGameSessionManagerInit callback)
{
    const Ref<GameSessionManager> self(this);
    const auto request = New<MeridianRequest>(GetSessionURL(), "POST");
    request->AddField("action", "clusters");
    request->AddField("productid", _meridianProductId);
    co_await request->Send();

    if (const std::string error = request->ErrorText(); !error.empty()) {
        Console::Log("[GameSessionManager][ListGameClusterRoutine] Failed with error : " + error);
        callback(error);
        co_return;
    }
    const std::string& answer = request->AnswerText();
    std::vector<std::string> clusters;
    try {
        const Json json = Json::Parse(answer);
        for (const Json& cluster : json.At("clusters").AsArray()) {
            clusters.push_back("https://" + cluster.AsText());
        }
    } catch (const Error& failure) {
        LiveLogger::LogWarning(fmt::format("Can't list Game Clusters :\n {} \n {}", answer, failure.what()));
        co_return;
    }
    _clusters = std::move(clusters);
    _isInit = true;
    callback(std::nullopt);
}

} // namespace Halberd
