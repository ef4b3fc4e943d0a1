/*
 * Serve splits the address from its query and picks a handler by method and path. Handlers that
 * touch accounts do so inside a transaction of the player store, and build their answer from what
 * it leaves behind. Sign-in hands out the account and its token, which later reports of progress
 * and scores must send back for ProvenAccount to check. The list of achievement ids is filled in
 * the constructor and only read afterwards, so requests share it without a lock.
 */
#include "server/routes/PlatformRoutes.h"

#include "base/containers/Lists.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/crypto/Crypto.h"
#include "engine/render/textures/Bitmap.h"
#include "server/Refusals.h"
#include "server/Rules.h"
#include "server/http/Form.h"
#include "server/http/JsonBody.h"
#include "server/http/Responses.h"
#include "server/platform/PlatformAccounts.h"
#include "server/players/PlayerStore.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

constexpr std::string_view PICTURES = "players/";
constexpr std::string_view LEADERBOARD_PAGES = "pages/leaderboards/";
constexpr std::string_view PICTURE_FILE = "/image.png";
constexpr int PICTURE_SIDE = 64;

/// Each account gets a colour of its own from its name, so that two accounts' pictures tell apart.
Color PictureColor(std::string_view account)
{
    const std::string hash = Crypto::Sha256(account);
    // Half a byte adds 0 to 127, so a channel stays between 96 and 223, neither near black nor
    // white: a byte of 200 gives 196. The cast to unsigned comes first because a plain char may be
    // negative.
    const auto channel = [&](size_t index) { return static_cast<uint8_t>(96 + static_cast<uint8_t>(hash[index]) / 2); };
    return Color::FromBytes(channel(0), channel(1), channel(2), 255);
}

constexpr float MOST_PERCENT = 100;

// The result points into `body`, which must outlive it. A missing key and a value that is no
// number get the same refusal.
const Json& NumberOf(const Json& body, std::string_view key)
{
    const Json* value = body.Find(key);
    if (!value || !value->IsNumber()) {
        throw RequestError(BAD_REQUEST, "The body has no " + std::string(key));
    }
    return *value;
}

/// A progress past the end is the end, as the platform takes it; one beyond what a float holds is no progress at all.
float PercentOf(const Json& body)
{
    const double percent = NumberOf(body, "percent").AsDouble();
    // This must come before the cast, since converting a double beyond a float's range is
    // undefined.
    if (std::abs(percent) > std::numeric_limits<float>::max()) {
        throw RequestError(BAD_REQUEST, "The percent is out of range");
    }
    // A negative progress becomes 0 and 250 becomes 100.
    return std::clamp(static_cast<float>(percent), 0.0f, MOST_PERCENT);
}

/// Exactly as sent: a score is a whole number of 64 bits, which neither a float nor a double holds.
int64_t ScoreOf(const Json& body)
{
    const Json& score = NumberOf(body, "score");
    // Checked before the value is read, so that a score which doesn't fit is refused instead of
    // being rounded or cut.
    if (!score.IsInt64()) {
        throw RequestError(BAD_REQUEST, "The score is not a whole number of 64 bits");
    }
    return score.AsInt64();
}

} // namespace

PlatformRoutes::PlatformRoutes(PlayerStore& store, PlatformAccounts& accounts, const Rules& rules)
    : _store(store), _accounts(accounts)
{
    for (const auto& [id, objective] : rules.objectives.objectivesById) {
        // Several objectives may name one achievement, and some name none. Each id is kept once,
        // in the order first met, which is also the order in which ListAchievements answers.
        if (!objective->gpgsId.empty() && !Contains(_achievementIds, objective->gpgsId)) {
            _achievementIds.push_back(objective->gpgsId);
        }
    }
}

HttpResponse PlatformRoutes::Serve(const HttpMessage& request, const std::string& rootUrl)
{
    // The prefix is cut off by its length without being compared, so the caller must pass only
    // addresses that begin with it.
    const std::string_view rest = std::string_view(request.url).substr(PREFIX.size());
    // Without a "?" the find gives npos and the path is the whole rest. "achievements?userId=A"
    // splits into "achievements" and "userId=A"; the second substr skips the "?" itself.
    const std::string_view path = rest.substr(0, rest.find('?'));
    const std::string_view query = path.size() < rest.size() ? rest.substr(path.size() + 1) : std::string_view();
    if (request.method == HttpMethod::POST) {
        if (path == "signin") {
            return SignIn(ParseJsonBody(request), rootUrl);
        }
        if (path == "signout") {
            // Signing out changes nothing here; the call only makes sure that the body names an
            // installation.
            RequiredText(ParseJsonBody(request), "installation");
            return JsonResponse(Json::Members());
        }
        if (path == "achievements/unlock") {
            return ReportProgress(ParseJsonBody(request), /*isUnlocked=*/true);
        }
        if (path == "achievements/progress") {
            return ReportProgress(ParseJsonBody(request), /*isUnlocked=*/false);
        }
        if (path == "leaderboards/scores") {
            return ReportScore(ParseJsonBody(request));
        }
    }
    if (request.method == HttpMethod::GET) {
        if (path == "achievements") {
            return ListAchievements(query);
        }
        if (path == "pages/achievements") {
            return AchievementsPage(query);
        }
        if (path.starts_with(LEADERBOARD_PAGES)) {
            // The name is decoded here because it is part of the path; the handlers that take a
            // query leave the decoding to Form.
            return LeaderboardPage(PercentEncoding::Decode(path.substr(LEADERBOARD_PAGES.size())));
        }
        if (path.starts_with(PICTURES) && path.ends_with(PICTURE_FILE)) {
            return Picture(path.substr(PICTURES.size(), path.size() - PICTURES.size() - PICTURE_FILE.size()));
        }
    }
    // Reached by an unknown path, by a known path with the wrong method, and by any method other
    // than GET and POST.
    throw RequestError(HttpCodes::NOT_FOUND, "The platform's game service has no such address");
}

HttpResponse PlatformRoutes::SignIn(const Json& body, const std::string& rootUrl)
{
    const std::string installation = RequiredText(body, "installation");
    // Tested after the body is read, so a body without its installation is refused as malformed
    // even while sign-ins are refused. No account is looked up in that case.
    if (_isSignInRefused) {
        return ErrorResponse(HttpCodes::ACCESS_DENIED, REFUSAL);
    }
    Json answer;
    // The account and its token come from one transaction, so the answer can't pair a token with
    // an account looked up at another time.
    _store.Transact([&] {
        const std::string account = _accounts.AccountOf(installation);
        answer = Json::Members{
            {"userId", account},
            {"displayName", "Commander " + account},
            {"email", Unicode::ToLower(account) + "@players.example"},
            {"idToken", _accounts.IssueToken(account)},
            {"authCode", ""},
            {"imageUrl", fmt::format("{}{}{}{}{}", rootUrl, PREFIX.substr(1), PICTURES, account, PICTURE_FILE)},
        };
    });
    return JsonResponse(answer);
}

HttpResponse PlatformRoutes::ListAchievements(std::string_view query)
{
    const Form form = Form::Decode(query);
    std::vector<PlatformAccounts::Achievement> reached;
    _store.Transact([&] { reached = _accounts.Achievements(form.Text("userId")); });
    Json::Array list;
    // The game's own list leads, not the account's: an achievement without a report still appears,
    // at 0 percent, and one that the game doesn't name is left out.
    for (const std::string& id : _achievementIds) {
        const auto found = std::ranges::find(reached, id, &PlatformAccounts::Achievement::id);
        list.push_back(Json::Members{{"id", id}, {"percent", found == reached.end() ? 0.0f : found->percent}});
    }
    return JsonResponse(std::move(list));
}

HttpResponse PlatformRoutes::ReportProgress(const Json& body, bool isUnlocked)
{
    const std::string id = RequiredText(body, "id");
    // The id is checked first, so an unknown achievement is answered as not found whatever the
    // token.
    if (!Contains(_achievementIds, id)) {
        throw RequestError(HttpCodes::NOT_FOUND, "The game has no such achievement");
    }
    // An unlock counts as 100 percent and its body needs no "percent"; one that is sent is
    // ignored.
    const float percent = isUnlocked ? MOST_PERCENT : PercentOf(body);
    // The account is proven as an argument, hence before anything is recorded: a wrong token
    // throws and no progress is reported. ReportScore relies on the same order.
    _store.Transact([&] { _accounts.ReportProgress(ProvenAccount(body), id, percent); });
    return JsonResponse(Json::Members{{"success", true}});
}

HttpResponse PlatformRoutes::ReportScore(const Json& body)
{
    const std::string id = RequiredText(body, "id");
    const int64_t score = ScoreOf(body);
    _store.Transact([&] { _accounts.ReportScore(ProvenAccount(body), id, score); });
    return JsonResponse(Json::Members{{"success", true}});
}

std::string PlatformRoutes::ProvenAccount(const Json& body)
{
    // The body names the account itself, and that claim counts only once the token is found to
    // belong to it.
    std::string account = RequiredText(body, "userId");
    if (!_accounts.IsTokenOf(RequiredText(body, "idToken"), account)) {
        throw RequestError(HttpCodes::ACCESS_DENIED, "The token is not that of the account");
    }
    return account;
}

HttpResponse PlatformRoutes::Picture(std::string_view account)
{
    // Drawn anew for each request from the name alone, so a name needs no account behind it and
    // gets the same colour every time.
    const Bitmap picture({PICTURE_SIDE, PICTURE_SIDE}, PictureColor(account));
    return {.status = HttpCodes::OK, .headers = {{"Content-Type", "image/png"}}, .body = picture.ToPng()};
}

/// What the platform's own achievements screen would list, as plain text, which needs no escaping.
HttpResponse PlatformRoutes::AchievementsPage(std::string_view query)
{
    const std::string account = Form::Decode(query).Text("userId");
    std::string page = "Achievements of " + account + "\n";
    _store.Transact([&] {
        // Unlike ListAchievements, this adds no lines at 0 percent: it shows just what the
        // accounts hold.
        for (const PlatformAccounts::Achievement& achievement : _accounts.Achievements(account)) {
            page += fmt::format("{}: {}%\n", achievement.id, Numbers::ToText(achievement.percent));
        }
    });
    return {.status = HttpCodes::OK, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = page};
}

/// What the platform's own screen of a leaderboard would list: its places, best first, as plain text.
HttpResponse PlatformRoutes::LeaderboardPage(const std::string& leaderboard)
{
    std::string page = "Scores of " + leaderboard + "\n";
    _store.Transact([&] {
        int place = 0;
        for (const PlatformAccounts::Score& score : _accounts.Scores(leaderboard)) {
            // Places count from 1 and follow the order in which the scores arrive, so two equal
            // scores still get different places.
            page += fmt::format("{}. {}: {}\n", ++place, score.account, score.score);
        }
    });
    return {.status = HttpCodes::OK, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = page};
}

} // namespace GameServer
