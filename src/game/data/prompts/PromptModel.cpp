/*
 * Keeps deferred prompt offers from one run of the game to the next and decides when each may
 * appear. The constructor restores them from the preferences, AddOffer lists an offer and queues
 * it by location if it may come up in this session, and Consume hands out a queued offer once it
 * is due. SavePromptOffers writes the list, not the queues, so an offer taken from a queue is
 * still saved until DeleteDeferredOffer removes it.
 */
#include "game/data/prompts/PromptModel.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"

namespace Halberd {

namespace {

constexpr char PREFERENCE[] = "RA1_QMVR_PromptOffer_Deferred_RA1_Version_2";

// A delay of one day means 24 hours, not the next date: an offer made on Monday at 22:00 is due on
// Tuesday at 22:00, in local time.
bool HasPassed(TimeSpan delay, DateTime since)
{
    return Time::LocalNow() - since >= delay;
}

bool IsFirstAppearanceDue(const PromptOffer& offer)
{
    switch (offer.timingDelayOpt) {
    case PromptModel::TIMING_IMMEDIATELY_OPT:
        return true;
    case PromptModel::TIMING_NEXTDAY_OPT:
        return HasPassed(TimeSpan::FromDays(1), offer.offerTime);
    case PromptModel::TIMING_NEXTLOGIN_OPT:
        return offer.sessionCount != 0;
    case PromptModel::TIMING_BYTIME_OPT:
        return HasPassed(TimeSpan::FromSeconds(offer.timingDelayTime), offer.offerTime);
    default:
        return false;
    }
}

bool IsNewAppearanceDue(const PromptOffer& offer)
{
    const DateTime lastTime = offer.lastAppearTime.value_or(offer.offerTime);
    switch (offer.newAppearanceDelayOpt) {
    case PromptModel::TIMING_NEXTDAY_OPT:
        return HasPassed(TimeSpan::FromDays(1), lastTime);
    case PromptModel::TIMING_NEXTLOGIN_OPT:
        return offer.sessionAppearCount == 0;
    case PromptModel::TIMING_BYTIME_OPT:
        return HasPassed(TimeSpan::FromSeconds(offer.newAppearanceDelayTime), lastTime);
    default:
        return false;
    }
}

} // namespace

PromptModel::PromptModel()
{
    Preferences& preferences = Global<Preferences>();
    for (const std::string& savedOffer : Strings::Split(preferences.GetString(PREFERENCE), OFFER_SEPARATOR)) {
        Restore(savedOffer);
    }
    // The key goes once it is read, so the offers outlast this run only if SavePromptOffers is
    // called before its end.
    preferences.DeleteKey(PREFERENCE);
    SetState(Tessel::ModelState::READY);
}

void PromptModel::Restore(std::string_view savedOffer)
{
    // Errors are caught for each offer, so a damaged one does not keep the others from being
    // restored.
    try {
        if (const auto offer = New<PromptOffer>(); offer->InitializeFromString(savedOffer)) {
            AddOffer(offer);
        }
    } catch (const Error& error) {
        LiveLogger::LogWarning("A saved prompt offer is damaged: " + Console::Describe(error));
    }
}

bool PromptModel::CanProcessNow(const PromptOffer& offer)
{
    if (!offer.CanAppearAgain()) {
        return false;
    }
    return offer.appearCount == 0 ? IsFirstAppearanceDue(offer) : IsNewAppearanceDue(offer);
}

// An offer that waits for a set time is let in before it is due, as that time may come during the
// session. Consume checks it again.
bool PromptModel::CanProcessInThisSession(const PromptOffer& offer)
{
    if (offer.appearCount > 0) {
        return offer.newAppearanceDelayOpt == TIMING_BYTIME_OPT;
    }
    return offer.timingDelayOpt == TIMING_BYTIME_OPT ||
           (offer.timingDelayOpt == TIMING_NEXTLOGIN_OPT && offer.sessionCount != 0);
}

void PromptModel::AddOffer(const Ref<PromptOffer>& offer)
{
    if (IndexOfEqual(*offer) >= 0) {
        Console::Warning("Trying to set the same prompt offer.");
        return;
    }
    _offers.push_back(offer);
    TryInternalAddOffer(offer);
}

void PromptModel::TryInternalAddOffer(const Ref<PromptOffer>& offer)
{
    if (CanProcessNow(*offer) || CanProcessInThisSession(*offer)) {
        InternalAddOffer(offer);
    }
}

// Only an offer with a timed first delay is queued here. The others are merely listed, to be
// saved.
void PromptModel::DelayOffer(const Ref<PromptOffer>& offer)
{
    if (IndexOfEqual(*offer) < 0) {
        _offers.push_back(offer);
    }
    if (offer->timingDelayOpt == TIMING_BYTIME_OPT) {
        InternalAddOffer(offer);
    }
}

void PromptModel::DeleteDeferredOffer(const PromptOffer& offer)
{
    if (const int index = IndexOfEqual(offer); index >= 0) {
        RemoveAt(_offers, index);
    }
}

void PromptModel::SavePromptOffers() const
{
    std::string saved;
    for (const Ref<PromptOffer>& offer : _offers) {
        saved += offer->ToString() + OFFER_SEPARATOR;
    }

    Preferences& preferences = Global<Preferences>();
    if (saved.empty()) {
        preferences.DeleteKey(PREFERENCE);
    } else {
        preferences.SetString(PREFERENCE, saved);
    }
    preferences.Save();
}

void PromptModel::Clear()
{
    _offers.clear();
    for (auto& queue : _queues) {
        queue.clear();
    }
}

int PromptModel::IndexOfEqual(const PromptOffer& offer) const
{
    return FindIndex(_offers, [&](const Ref<PromptOffer>& known) { return known->Equals(offer); });
}

void PromptModel::InternalAddOffer(const Ref<PromptOffer>& offer)
{
    // A location of LOCATION_COUNT or more goes to the ANYWHERE queue, as it has no queue of its
    // own.
    _queues[offer->locOptValue < LOCATION_COUNT ? offer->locOptValue : ANYWHERE].push_back(offer);
}

Ref<PromptOffer> PromptModel::Consume(Location location)
{
    auto& queue = _queues[location];
    if (queue.empty()) {
        return nullptr;
    }

    Ref<PromptOffer> offer = std::move(queue.front());
    queue.pop_front();
    if (CanProcessNow(*offer)) {
        return offer;
    }
    // An offer that is not due goes to the back, so that the next call looks at another one. With
    // A not due and B due, the first call returns null and leaves B, A; the second returns B.
    queue.push_back(std::move(offer));
    return nullptr;
}

} // namespace Halberd
