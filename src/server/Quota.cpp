/*
 * Keeps count of what each caller holds of a bounded store, and decides whether more fits or who
 * must give way. Judge makes the decision from plain numbers, and MakeRoom repeats it while the
 * store forgets things. Neither records the new amount: that is done by Take, with Use and Release
 * following what becomes of it. The totals over all callers are kept beside the entries, so each
 * change must reach both.
 */
#include "server/Quota.h"

#include "base/Error.h"

#include <algorithm>
#include <limits>

namespace GameServer {

// Describes a store where each caller holds a single thing. Judge then cannot answer
// LARGEST_GIVES_WAY, as 1 is not more than a caller's holdings plus an amount of at least 1.
Quota::Holdings Quota::OfOneEach(int64_t kept, int64_t unused)
{
    return {.inAll = kept, .ofLargestOther = kept > 0 ? 1 : 0, .unused = unused};
}

Quota::Verdict Quota::Judge(const Bounds& bounds, const Holdings& holdings, int64_t amount)
{
    if (amount <= 0) {
        return Verdict::FITS;
    }
    // The bound is compared by subtraction, since adding a huge amount to the holdings could
    // overflow.
    if (amount > bounds.ofOne - holdings.ofCaller) {
        return Verdict::TOO_MUCH_OF_ONE;
    }
    if (amount <= bounds.inAll - holdings.inAll) {
        return Verdict::FITS;
    }
    if (holdings.unused > 0) {
        return Verdict::UNUSED_GIVES_WAY;
    }
    // The largest other gives way only if it holds more than the caller would afterwards. With 9
    // held by it and 4 by the caller, an amount of 3 passes (9 > 7), but 5 does not (9 > 9 fails).
    if (holdings.ofLargestOther > holdings.ofCaller + amount) {
        return Verdict::LARGEST_GIVES_WAY;
    }
    return Verdict::TOO_MUCH_IN_ALL;
}

// Each round judges fresh holdings, so it stops as soon as enough is forgotten or the verdict
// becomes a refusal. `forget` must lower the total each time, or this throws.
Quota::Verdict Quota::MakeRoom(const Bounds& bounds, int64_t amount, const std::function<Holdings()>& count,
                               const Forget& forget)
{
    for (;;) {
        const Holdings holdings = count();
        const Verdict verdict = Judge(bounds, holdings, amount);
        if (verdict != Verdict::UNUSED_GIVES_WAY && verdict != Verdict::LARGEST_GIVES_WAY) {
            return verdict;
        }
        forget(verdict, holdings.largestOther);
        // A store that forgot nothing would be asked for ever.
        if (count().inAll >= holdings.inAll) {
            throw Error("The store forgot nothing to make room");
        }
    }
}

Quota::Verdict Quota::Check(const std::string& caller, int64_t amount) const
{
    return Judge(_bounds, HoldingsOf(caller), amount);
}

Quota::Verdict Quota::MakeRoom(const std::string& caller, int64_t amount, const Forget& forget)
{
    // The holdings are counted anew at each call, so `forget` has to release what it drops from
    // this quota for the loop to see it.
    return MakeRoom(_bounds, amount, [&] { return HoldingsOf(caller); }, forget);
}

Quota::Holdings Quota::HoldingsOf(const std::string& caller) const
{
    const auto kept = _byCaller.find(caller);
    std::string largest = LargestOther(caller);
    const auto ofLargest = _byCaller.find(largest);
    return {
        .ofCaller = kept == _byCaller.end() ? 0 : kept->second.amount,
        .inAll = _inAll,
        .largestOther = std::move(largest),
        .ofLargestOther = ofLargest == _byCaller.end() ? 0 : ofLargest->second.amount,
        .unused = _unused,
    };
}

void Quota::Take(const std::string& caller, int64_t amount, bool isUsed)
{
    if (amount <= 0) {
        return;
    }
    const auto [kept, isNew] = _byCaller.try_emplace(caller);
    Held& held = kept->second;
    if (isNew) {
        // Numbers callers by when their entry was made. One who released everything and returns
        // gets a new, later number.
        held.since = ++_callersTaken;
    }
    held.amount += amount;
    _inAll += amount;
    if (!isUsed) {
        held.unused += amount;
        _unused += amount;
    }
}

void Quota::Use(const std::string& caller, int64_t amount)
{
    const auto kept = _byCaller.find(caller);
    if (kept == _byCaller.end()) {
        return;
    }
    // No more than the caller's unused part can become used: with 3 unused, using 5 moves 3.
    const int64_t used = std::clamp<int64_t>(amount, 0, kept->second.unused);
    kept->second.unused -= used;
    _unused -= used;
}

void Quota::Release(const std::string& caller, int64_t amount, bool wasUsed)
{
    const auto kept = _byCaller.find(caller);
    if (kept == _byCaller.end()) {
        return;
    }
    Held& held = kept->second;
    const int64_t released = std::clamp<int64_t>(amount, 0, held.amount);
    // Unused things count only up to what is left of them: releasing 6 with 4 unused takes 6 from
    // the amount and 4 from the unused.
    const int64_t unusedReleased = wasUsed ? 0 : std::min(released, held.unused);
    held.amount -= released;
    held.unused -= unusedReleased;
    _inAll -= released;
    _unused -= unusedReleased;
    if (held.amount == 0) {
        // A release marked as used leaves the unused count alone, so whatever remains of it must
        // leave the total along with the entry.
        _unused -= held.unused;
        _byCaller.erase(kept);
    }
}

int64_t Quota::Of(const std::string& caller) const
{
    const auto kept = _byCaller.find(caller);
    return kept == _byCaller.end() ? 0 : kept->second.amount;
}

// Among equals the first one met stays, and the result is empty when nobody else holds anything.
std::string Quota::LargestOther(const std::string& caller) const
{
    std::string largest;
    int64_t most = 0;
    for (const auto& [name, held] : _byCaller) {
        if (name != caller && held.amount > most) {
            largest = name;
            most = held.amount;
        }
    }
    return largest;
}

// The oldest is the caller whose entry was made first among those with something unused, not the
// one with the oldest thing.
std::string Quota::OldestUnused() const
{
    std::string oldest;
    int64_t since = std::numeric_limits<int64_t>::max();
    for (const auto& [name, held] : _byCaller) {
        if (held.unused > 0 && held.since < since) {
            oldest = name;
            since = held.since;
        }
    }
    return oldest;
}

} // namespace GameServer
