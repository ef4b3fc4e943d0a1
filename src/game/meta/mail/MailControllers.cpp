/*
 * Fetches the inbox and the content of mails, marks mails read and claims their gifts, with
 * MailBoxModel as the state that all these controllers share. Fetching a mail's content attaches a
 * details record to it, and a later claim reads the gifts from there, so code here must allow for
 * mails without details. Single claims are matched to their answers through a queue, which has to
 * lose one entry for every outcome.
 */
#include "game/meta/mail/MailControllers.h"

#include "game/data/loot/NetworkLootResponseModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

namespace {

/// The inbox's badge counts each unread mail once: only a mail that turns read lowers it.
void MarkRead(MailBoxModel& mailBox, MailConfig& mail)
{
    if (mail.read) {
        return;
    }
    mail.read = true;
    if (mailBox.unreadMailQuantity > 0) {
        --mailBox.unreadMailQuantity;
    }
}

} // namespace

void GetMailBoxInfoController::CreationComplete()
{
    Super::CreationComplete();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
}

void GetMailBoxInfoController::Execute()
{
    Super::Execute();
    // The shared inbox model is itself the target of the pull, so there is no separate answer to
    // copy from.
    PullModel(Ref<MailBoxModel>(_mailBoxModel.Get()));
}

void GetMailBoxInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Sorting and the READY state come before the signal, so listeners find the inbox in its final
    // order.
    _mailBoxModel->Sort();
    _mailBoxModel->SetState(Tessel::ModelState::READY);
    _mailBoxModel->mailBoxUpdated.Execute();
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

// A failed fetch is reported to the state service as well, so that a state change waiting for the
// answer is not left hanging.
void GetMailBoxInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetMailBoxInfoController::SoftErrorCatched(int code)
{
    // A change to the inbox would otherwise wait for ever, and keep every later one out.
    Super::SoftErrorCatched(code);
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

void GetMailInfoController::CreationComplete()
{
    Super::CreationComplete();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
}

void GetMailInfoController::Execute()
{
    Super::Execute();
    const auto details = New<NetworkMailResponseModel>();
    details->messageId = ServedEvent<MailEvent>().mailId;
    PullModel(details, nullptr, /*useIdentifier=*/true);
    _mailBoxModel->Sort();
}

void GetMailInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    const std::string& mailId = ServedEvent<MailEvent>().mailId;
    // Requires that the inbox still holds the mail when the answer arrives. Execute creates a new
    // record for each request, so this reference is not overwritten by the next mail's answer.
    _mailBoxModel->messages.At(mailId)->details = Ref<NetworkMailResponseModel>(&Response<NetworkMailResponseModel>());
    _mailBoxModel->mailUpdated.Execute(mailId);
}

void SetMailReadController::CreationComplete()
{
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
}

void SetMailReadController::Execute()
{
    MarkRead(*_mailBoxModel, *_mailBoxModel->messages.At(GetEvent<MailEvent>()->mailId));
}

void ClaimMailRewardController::Execute()
{
    Super::Execute();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
    const std::string& mailId = ServedEvent<MailEvent>().mailId;
    // Enqueue refuses a mail that is already queued, and no second request goes out.
    if (!_claimingQueue.Enqueue(mailId)) {
        return;
    }
    _params.Set(RouteHelper::MAIL_ID, mailId);
    PushActivity(RouteHelper::MAIL_CLAIM);
}

void ClaimMailRewardController::NetworkActivitySuccess()
{
    // The front of the queue names the mail that this answer is for, as answers come in the order
    // sent.
    const std::string mailId = _claimingQueue.Dequeue();
    MailConfig& mail = *_mailBoxModel->messages.At(mailId);

    // The answer's loot lacks the mail's own gifts.
    OrderedMap<uint32_t, int>& loots = Response<NetworkLootResponseModel>().loots;
    if (mail.details) {
        // Quantities of the same item add up: loot of 2 of item 7 with gifts of 3 of item 7 and 1
        // of item 9 gives 5 and 1.
        for (const auto& [itemId, quantity] : mail.details->gift) {
            loots.GetOrAdd(itemId) += quantity;
        }
    }
    // The base handles the answer after the merge, so that it works with the gifts included.
    Super::NetworkActivitySuccess();

    MailBoxModel& mailBox = *_mailBoxModel;
    if (mailBox.availableToClaimCount > 0) {
        --mailBox.availableToClaimCount;
    }
    if (mail.details) {
        mail.details->collected = true;
    }
    MarkRead(mailBox, mail);
    mailBox.mailRewardClaimed.Execute(mailId);
}

void ClaimMailRewardController::NetworkActivityFail()
{
    // The entry must go on failure too. Left in place, it would block another claim of this mail
    // and make the next answer count for the wrong one.
    _claimingQueue.Dequeue();
    Super::NetworkActivityFail();
}

void ClaimMailRewardController::SoftErrorCatched(int code)
{
    _claimingQueue.Dequeue();
    Super::SoftErrorCatched(code);
}

void ClaimAllMailRewardController::Execute()
{
    Super::Execute();
    _mailBoxModel = GetTesselModel<MailBoxModel>(this);
    PushActivity(RouteHelper::MAIL_CLAIM_ALL);
}

void ClaimAllMailRewardController::NetworkActivitySuccess()
{
    MailBoxModel& mailBox = *_mailBoxModel;
    // Iterates over a copy, so that the list may change while mails are marked and handlers of
    // mailRewardClaimed run.
    const std::vector<std::string> mailIds = mailBox.unreadOrderedMailIds;
    for (const std::string& mailId : mailIds) {
        MailConfig& mail = *mailBox.messages.At(mailId);
        // A mail whose content was never fetched has no record to flag; it is still marked read
        // and announced.
        if (mail.details) {
            mail.details->collected = true;
        }
        MarkRead(mailBox, mail);
        mailBox.mailRewardClaimed.Execute(mailId);
    }
    Super::NetworkActivitySuccess();
}

} // namespace Halberd
