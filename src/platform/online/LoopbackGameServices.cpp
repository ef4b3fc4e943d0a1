/*
 * Talks to a game service over HTTP in JSON. Initialize stores what Authenticate needs, and a
 * sign-in that succeeds fills _player, whose user ID and ID token go into the later reports.
 * Reports and the achievement list look at _isAuthenticated first and call back at once without a
 * sign-in. Otherwise they go through Send, which makes one WebRequest and hands its response to
 * the caller's lambda.
 */
#include "platform/online/LoopbackGameServices.h"

#include "base/log/Console.h"
#include "base/text/Encodings.h"
#include "engine/device/Application.h"
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Only a finished request has an HTTP status to name, such as "status 503". For the others the
// name of the outcome says how they ended.
std::string DescribeFailure(const HttpResponse& response)
{
    return response.outcome == HttpOutcome::FINISHED ? fmt::format("status {}", response.status)
                                                     : EnumName(response.outcome);
}

/// The service's own words for a refusal, or ours for an answer that never came.
std::string MessageOf(const HttpResponse& response)
{
    if (response.outcome == HttpOutcome::FINISHED) {
        // A refusal whose body is not JSON, or has no "message" text, falls through to NO_ANSWER,
        // so the player sees the same words as for silence.
        try {
            const Json body = Json::Parse(response.body);
            if (const Json* message = body.Find("message"); message && message->IsText()) {
                return message->AsText();
            }
        } catch (const FormatError&) {
        }
    }
    return LoopbackGameServices::NO_ANSWER;
}

// A member that is missing or not a text reads as empty. A "userId" sent as the number 7 thus
// counts as none, and OnSignedIn fails the sign-in.
std::string TextOf(const Json& body, std::string_view key)
{
    const Json* value = body.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

} // namespace

LoopbackGameServices::LoopbackGameServices(std::string serviceUrl, std::string installation)
    : _serviceUrl(std::move(serviceUrl)), _installation(std::move(installation))
{
}

void LoopbackGameServices::Initialize(const std::string& applicationId, const std::string&, const Requests& requests)
{
    // Nothing is sent yet: Authenticate posts the application ID, and OnSignedIn asks the requests
    // which of the answer's members to keep. Both must be set before a sign-in.
    _applicationId = applicationId;
    _requests = requests;
}

void LoopbackGameServices::Authenticate(AuthenticateCallback callback)
{
    // Without an address there is nothing to ask, so the callback runs before Authenticate
    // returns. Callers must be ready for that.
    if (_serviceUrl.empty()) {
        callback(false, NO_ANSWER);
        return;
    }
    const Json body = Json::Members{{"appId", _applicationId}, {"installation", _installation}};
    Send(HttpMethod::POST, "signin", body,
         [this, callback](const HttpResponse& response) { OnSignedIn(response, callback); });
}

void LoopbackGameServices::OnSignedIn(const HttpResponse& response, const AuthenticateCallback& callback)
{
    // A failed sign-in also ends an earlier one that had succeeded, since the flag is cleared on
    // each failing path.
    if (!response.IsSuccess()) {
        _isAuthenticated = false;
        callback(false, MessageOf(response));
        return;
    }
    Json body;
    try {
        body = Json::Parse(response.body);
    } catch (const FormatError&) {
        Console::Warning("The game service answered a sign-in with no JSON");
        _isAuthenticated = false;
        callback(false, NO_ANSWER);
        return;
    }
    // Only what was asked for is handed over, as a platform does.
    _player = {
        .userId = TextOf(body, "userId"),
        .displayName = TextOf(body, "displayName"),
        .email = _requests.email ? TextOf(body, "email") : std::string(),
        .authCode = _requests.authCode ? TextOf(body, "authCode") : std::string(),
        .idToken = _requests.idToken ? TextOf(body, "idToken") : std::string(),
        .imageUrl = TextOf(body, "imageUrl"),
    };
    // A success status alone does not sign anyone in. The answer {"displayName": "Ann"} leaves the
    // user ID empty, so the callback gets false and NO_ANSWER.
    _isAuthenticated = !_player.userId.empty();
    callback(_isAuthenticated, _isAuthenticated ? std::string() : NO_ANSWER);
}

void LoopbackGameServices::SignOut()
{
    if (!_isAuthenticated) {
        return;
    }
    // The flag drops before the request goes out and the answer is ignored, so the player is
    // signed out here even when the service cannot be reached.
    _isAuthenticated = false;
    Send(HttpMethod::POST, "signout", Json::Members{{"installation", _installation}}, [](const HttpResponse&) {});
}

void LoopbackGameServices::ShowAchievements()
{
    // Encoding keeps the ID one query value: a raw "&" in it would start another parameter.
    Global<Application>().OpenUrl(_serviceUrl + "pages/achievements?userId=" + PercentEncoding::Encode(_player.userId));
}

void LoopbackGameServices::ShowLeaderboard(const std::string& id)
{
    Global<Application>().OpenUrl(_serviceUrl + "pages/leaderboards/" + PercentEncoding::Encode(id));
}

void LoopbackGameServices::UnlockAchievement(const std::string& id, ResultCallback callback)
{
    Report("achievements/unlock", {{"id", id}}, std::move(callback));
}

void LoopbackGameServices::ReportProgress(const std::string& id, float percent, ResultCallback callback)
{
    Report("achievements/progress", {{"id", id}, {"percent", percent}}, std::move(callback));
}

void LoopbackGameServices::ReportScore(const std::string& leaderboardId, int64_t score, ResultCallback callback)
{
    Report("leaderboards/scores", {{"id", leaderboardId}, {"score", score}}, std::move(callback));
}

// Takes the fields by value so that it can add the account to them. A score of 1200 for "weekly"
// goes out as id "weekly" and score 1200, followed by userId and idToken.
void LoopbackGameServices::Report(const std::string& path, Json::Members fields, ResultCallback callback)
{
    if (!_isAuthenticated) {
        callback(false);
        return;
    }
    fields.Add("userId", _player.userId);
    fields.Add("idToken", _player.idToken);
    Send(HttpMethod::POST, path, Json(std::move(fields)), [callback](const HttpResponse& response) {
        // The callback gets only true or false, so the log is the one place that tells why a
        // report failed.
        if (!response.IsSuccess()) {
            Console::Warning(fmt::format("The game service did not take a report ({})", DescribeFailure(response)));
        }
        callback(response.IsSuccess());
    });
}

void LoopbackGameServices::LoadAchievements(AchievementsCallback callback)
{
    // An empty list stands for no sign-in, for a failed request and for a player with no
    // achievements alike; the callback cannot tell them apart.
    if (!_isAuthenticated) {
        callback({});
        return;
    }
    const std::string path = "achievements?userId=" + PercentEncoding::Encode(_player.userId);
    Send(HttpMethod::GET, path, Json(), [callback](const HttpResponse& response) {
        std::vector<AchievementProgress> achievements;
        if (!response.IsSuccess()) {
            Console::Warning(fmt::format("The game service did not list achievements ({})", DescribeFailure(response)));
            callback(achievements);
            return;
        }
        try {
            const Json list = Json::Parse(response.body);
            for (const Json& entry : list.AsArray()) {
                achievements.push_back({entry.At("id").AsText(), static_cast<float>(entry.At("percent").AsDouble())});
            }
        } catch (const std::exception& error) {
            Console::Warning(std::string("The game service listed achievements unreadably: ") + error.what());
            // Entries read before the bad one are dropped too, so the callback gets the whole list
            // or nothing.
            achievements.clear();
        }
        callback(achievements);
    });
}

void LoopbackGameServices::Send(HttpMethod method, const std::string& path, const Json& body,
                                std::function<void(const HttpResponse&)> onAnswer)
{
    const auto request = New<WebRequest>(method, _serviceUrl + path);
    // A GET carries no body, so the empty Json that LoadAchievements passes is never written.
    if (method == HttpMethod::POST) {
        request->message.headers.push_back({"Content-Type", "application/json"});
        request->message.body = body.ToText();
    }
    request->message.timeouts.total = ANSWER_SECONDS;
    // The handler is in place before the request starts, so that its completion cannot be missed.
    request->completed.Add({this, [onAnswer = std::move(onAnswer)](WebRequest& done) { onAnswer(done.Response()); }});
    request->Send();
}

} // namespace Engine
