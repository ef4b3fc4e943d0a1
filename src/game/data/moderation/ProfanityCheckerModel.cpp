/*
 * Keeps the profanity checks in progress in a map of maps, by sender and then by text.
 * ProcessNewRequest enters a check, UpdateResponse folds in the answer to each piece, and
 * NotifyProfanityChecked takes the check out and signals the result. A sender's inner map goes
 * with its last check, so that a sender without checks has no entry.
 */
#include "game/data/moderation/ProfanityCheckerModel.h"

#include "base/text/Encodings.h"
#include "engine/logging/LiveLogger.h"

#include <fmt/format.h>

namespace Halberd {

ProfanityCheckerRequest::ProfanityCheckerRequest(Handle<Object> asker, const std::string& toCheck,
                                                 bool isRedactionWanted)
    : sender(asker),
      currentText(toCheck),
      isRedactedTextRequired(isRedactionWanted),
      currentTextChunck(PercentEncoding::Encode(toCheck))
{
}

void ProfanityCheckerRequest::UpdateResponse(const ProfanityCheckerResponse& piece)
{
    // The first piece is taken whole. Folding it into a default response, whose status is false,
    // would fail every text.
    if (!response) {
        response = piece;
        return;
    }
    // Masked pieces are joined in the order of the calls, so answers must be folded in the order
    // of the text. Statuses of true, false and true give false.
    response->redactedText += piece.redactedText;
    response->status = response->status && piece.status;
    response->isError = response->isError || piece.isError;
}

Ref<ProfanityCheckerRequest> ProfanityCheckerModel::ProcessNewRequest(Handle<Object> sender, const std::string& toCheck,
                                                                      bool isRedactedTextRequired)
{
    if (Ref<ProfanityCheckerRequest> request = FindRequest(sender, toCheck)) {
        LiveLogger::LogWarning("Trying to request an already managed profanity check request for string " + toCheck);
        return request;
    }
    const auto request = New<ProfanityCheckerRequest>(sender, toCheck, isRedactedTextRequired);
    return _profanityRequestsBySender.GetOrAdd(sender).Add(toCheck, request);
}

Ref<ProfanityCheckerRequest> ProfanityCheckerModel::FindRequest(Handle<Object> sender, std::string_view text) const
{
    const RequestsByText* requests = _profanityRequestsBySender.Find(sender);
    return requests ? requests->GetOr(text, nullptr) : nullptr;
}

Ref<ProfanityCheckerRequest> ProfanityCheckerModel::SearchRequest(std::string_view text) const
{
    if (text.empty()) {
        return nullptr;
    }
    for (const auto& [sender, requests] : _profanityRequestsBySender) {
        if (const Ref<ProfanityCheckerRequest>* request = requests.Find(text)) {
            return *request;
        }
    }
    return nullptr;
}

bool ProfanityCheckerModel::RemoveRequest(Ref<ProfanityCheckerRequest> request)
{
    RequestsByText* requests = _profanityRequestsBySender.Find(request->sender);
    if (!requests) {
        return false;
    }
    if (!requests->Remove(request->currentText)) {
        // The sender may be gone by now, hence the test before its type is read.
        const std::string senderName = request->sender ? request->sender->GetType().Name() : "null";
        LiveLogger::LogError(fmt::format("Nothing found into profanity check requests for text {0} for sender {1}",
                                         request->currentText, senderName));
    }
    if (requests->IsEmpty()) {
        _profanityRequestsBySender.Remove(request->sender);
    }
    return true;
}

void ProfanityCheckerModel::NotifyProfanityChecked(Ref<ProfanityCheckerRequest> request)
{
    // The check is removed before the signal, so a listener that asks again for the same text gets
    // a new check, not this one.
    if (RemoveRequest(request)) {
        // Announced when the check ends before any piece is answered. Its status keeps the
        // default, false.
        const ProfanityCheckerResponse unanswered{.isError = true, .text = request->currentText};
        profanityChecked.Execute(request->sender.Get(), request->response.value_or(unanswered));
    }
}

} // namespace Halberd
