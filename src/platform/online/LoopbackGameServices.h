#pragma once

#include "base/json/Json.h"
#include "base/types/Type.h"
#include "engine/online/GameServices.h"
#include "engine/web/HttpMessages.h"

#include <functional>

namespace Engine {

class WebRequest;

/// The platform's game service of the desktop: it signs this installation in at the service's address, in JSON over
/// HTTP, and reports achievements and scores with the sign-in's ID token. An answer that does not come within
/// ANSWER_SECONDS fails the call, so every callback comes.
class LoopbackGameServices final : public Object, public GameServices
{
    DECLARE_TYPE(LoopbackGameServices, Object);

public:
    /// Real seconds.
    static constexpr float ANSWER_SECONDS = 10;

    /// The message of a sign-in that got no answer.
    static constexpr char NO_ANSWER[] = "The game service did not answer";

    /// `serviceUrl` ends in a slash; empty, every sign-in fails. `installation` names this installation to it.
    LoopbackGameServices(std::string serviceUrl, std::string installation);

    void Initialize(const std::string& applicationId, const std::string& webClientId,
                    const Requests& requests) override;
    void Authenticate(AuthenticateCallback callback) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return _isAuthenticated; }
    const SignedInPlayer& Player() const override { return _player; }
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& id) override;
    void UnlockAchievement(const std::string& id, ResultCallback callback) override;
    void ReportProgress(const std::string& id, float percent, ResultCallback callback) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, ResultCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;

private:
    void Send(HttpMethod method, const std::string& path, const Json& body,
              std::function<void(const HttpResponse&)> onAnswer);
    void OnSignedIn(const HttpResponse& response, const AuthenticateCallback& callback);

    /// Reports of the signed-in account, proven by its token.
    void Report(const std::string& path, Json::Members fields, ResultCallback callback);

    std::string _serviceUrl;
    std::string _installation;
    std::string _applicationId;
    Requests _requests;
    bool _isAuthenticated = false;
    SignedInPlayer _player;
};

} // namespace Engine
