/*
 * Sends text to the moderation service and reports the verdict through ProfanityCheckerModel. The
 * command handler turns away unusable commands, has the model make a request object and starts
 * Check, which waits for the online services and then posts the text piece by piece, updating that
 * object with each answer. Every way out of Check notifies the model once, whether the check was
 * skipped, completed or failed. Failures can also raise a soft error through NetworkService.
 */
#include "game/online/moderation/ProfanityCheckerService.h"

#include "base/json/Json.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "base/types/JsonReader.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/online/OnlineServices.h"
#include "engine/web/WebRequest.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/moderation/ProfanityCheckerModel.h"
#include "game/net/client/NetworkService.h"
#include "game/net/client/ResponseInfo.h"
#include "game/online/services/QorvservicesManager.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// The code of the soft error that a moderation failure raises.
constexpr int MODERATION_ERROR_CODE = 1000;

/// Takes the next piece off the text still to be sent.
std::string CutPiece(std::string& rest)
{
    // With a limit of 4, "abcdefghij" would come off as "abcd", "efgh" and "ij". The next call
    // returns an empty piece, which ends the loop in Check.
    const size_t length = std::min(rest.size(), ProfanityCheckerService::MAX_CHARS);
    std::string piece = rest.substr(0, length);
    rest.erase(0, length);
    return piece;
}

// Throws when the body is not a readable verdict; Check catches that and treats it like a failed
// request.
ProfanityCheckerResponse ReadAnswer(const std::string& body)
{
    return JsonReader().Read<ProfanityCheckerResponse>(Json::Parse(body));
}

} // namespace

ProfanityCheckerService::ProfanityCheckerService() : _profanityCheckerModel(GetModel<ProfanityCheckerModel>())
{
    BindCommand(&ProfanityCheckerService::OnProfanityCheck);
}

std::string ProfanityCheckerService::ModerationUrl(bool isRedactedTextRequired)
{
    // The flag is spelled out because fmt would write a bool as "true" or "false", in lower case.
    return fmt::format("{0}/v1/spaces/{1}/moderation?returnRedactedText={2}", ApplicationModel::QorvservicesUrl(),
                       Global<DeploymentSettings>().spaceId, isRedactedTextRequired ? "True" : "False");
}

void ProfanityCheckerService::OnProfanityCheck(const RequestProfanityCheckCommand& command)
{
    // Rejected commands never reach the model, so their sender gets no notification. An empty text
    // would give Check no piece to send and so no answer to report.
    if (command.text.empty()) {
        LiveLogger::LogError("Cannot check profanity of an empty string.");
        return;
    }
    if (!command.sender) {
        LiveLogger::LogError("No Sender provided for profanity check of " + command.text);
        return;
    }
    const Ref<ProfanityCheckerRequest> check =
        _profanityCheckerModel->ProcessNewRequest(command.sender, command.text, command.isRedactedTextRequired);
    // The command is only a reference, so the routine gets its own Ref to the request and a copy
    // of the flag.
    StartRoutine(*this, Check(check, command.allowSoftError));
}

Task<> ProfanityCheckerService::Check(Ref<ProfanityCheckerRequest> check, bool allowSoftError)
{
    // A skipped check passes as a positive verdict with the text unchanged. The model is still
    // notified, so a waiting sender goes on as after a real check.
    if (IS_PROFANITY_CHECK_DISABLED || Global<SharedSymbols>().IS_IN_EDITOR_OSX) {
        LiveLogger::Log("[ProfanityCheckerService] check ignored");
        check->UpdateResponse({.status = true, .text = check->currentText});
        _profanityCheckerModel->NotifyProfanityChecked(check);
        co_return;
    }

    // Asks for the status afresh at each call, since it changes while the routine waits. The wait
    // ends on failure as well as on success, hence the test for Failed after it.
    const auto status = [] { return QorvservicesManager::Instance().Status(); };
    co_await WaitUntil([&] { return status() != QorvservicesStatus::NotInitialized; }, "the online services");
    if (status() == QorvservicesStatus::Failed) {
        LiveLogger::LogError("[ProfanityCheckerService] QorvservicesManager is not correctly initialized",
                             InvalidOperationError("Qorvservices exception"));
        if (allowSoftError) {
            RaiseSoftError({.codeError = MODERATION_ERROR_CODE, .result = ResponseResult::SOFT_EXCEPTION});
        }
        Fail(check);
        co_return;
    }

    // One piece after another, never two at once.
    for (std::string piece = CutPiece(check->currentTextChunck); !piece.empty();
         piece = CutPiece(check->currentTextChunck)) {
        // Each piece gets a new request, so the session id and ticket are read again for every
        // one. The pieces come off currentTextChunck, while currentText serves as the full text in
        // the responses.
        const Ref<WebRequest> request = CreateRequest(*check, piece);
        request->Send();
        co_await WaitUntil([&] { return request->IsDone(); }, "the moderation of a text");

        // Stays empty both when the request fails and when its body cannot be read, so the two
        // cases share the failure path below.
        std::optional<ProfanityCheckerResponse> answer;
        if (request->Response().IsSuccess()) {
            try {
                answer = ReadAnswer(request->Response().body);
            } catch (const Error& error) {
                LiveLogger::LogError("The moderation answered what is not a verdict", error);
            }
        }
        // The first piece without a verdict ends the whole check, and the pieces after it are not
        // sent.
        if (!answer) {
            ReportFailure(*request);
            Fail(check);
            co_return;
        }
        // The answer concerns one piece only, so its text is replaced by the whole one before it
        // is merged into the request.
        answer->text = check->currentText;
        check->UpdateResponse(*answer);
    }
    _profanityCheckerModel->NotifyProfanityChecked(check);
}

Ref<WebRequest> ProfanityCheckerService::CreateRequest(const ProfanityCheckerRequest& check,
                                                       const std::string& piece) const
{
    const auto request = New<WebRequest>(HttpMethod::POST, ModerationUrl(check.isRedactedTextRequired));
    HttpMessage& message = request->message;
    // Going through Json escapes the quotes and line breaks that a player's text may hold.
    message.body = Json(Json::Members{{"text", piece}}).ToText();
    message.timeouts = {.connection = RESPONSE_TIMEOUT, .total = RESPONSE_TIMEOUT};

    // Without a facade or a session the request still goes out, with an empty session id and
    // nothing after "t=" in the authorization.
    const Facade* facade = QorvservicesManager::Instance().GetFacade();
    const std::optional<SessionInfo> session = facade ? facade->GetSessionInfo() : std::nullopt;
    message.headers = {
        {"Qorv-AppId", Global<DeploymentSettings>().appId},
        {"Qorv-SessionId", session ? session->sessionId : ""},
        {"Authorization", "qorv_v1 t=" + (session ? session->ticket : "")},
        {"Qorv-LocaleCode", GetModel<LocalizationModel>()->Culture().Iso()},
        {"Content-Type", "application/json"},
    };
    return request;
}

void ProfanityCheckerService::ReportFailure(WebRequest& request) const
{
    const HttpResponse& response = request.Response();
    const std::string& url = request.message.url;
    // Only a finished exchange has its outcome, error and body logged; any other outcome is logged
    // as a missing connection.
    const bool hasAnswer = response.outcome == HttpOutcome::FINISHED;
    const std::string text =
        hasAnswer ? fmt::format("Request {0} resulted in {1}. {2}", url, EnumName(response.outcome), response.error)
                  : fmt::format("Request {0} failed : no connection", url);
    LiveLogger::LogError(text, InvalidOperationError("RidevodRequest exception"));
    if (hasAnswer) {
        LiveLogger::LogError(response.body);
    }
    ResponseInfo info = ResponseInfo::FromExchange(request.message, response);
    // Set after FromExchange, so that whatever the exchange gave, receivers see a soft exception
    // with the moderation code.
    info.codeError = MODERATION_ERROR_CODE;
    info.result = ResponseResult::SOFT_EXCEPTION;
    RaiseSoftError(info);
}

void ProfanityCheckerService::RaiseSoftError(const ResponseInfo& info) const
{
    GetTesselService<NetworkService>()->softException.Execute(info);
}

void ProfanityCheckerService::Fail(const Ref<ProfanityCheckerRequest>& check) const
{
    check->UpdateResponse({.isError = true, .text = check->currentText});
    // Marked on the stored response too, so that the failure stands whatever earlier pieces have
    // left there. This must follow UpdateResponse, and the notification must follow both, or
    // receivers would see the state before the failure.
    check->response->isError = true;
    _profanityCheckerModel->NotifyProfanityChecked(check);
}

} // namespace Halberd
