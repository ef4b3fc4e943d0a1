#pragma once

#include "server/Rules.h"
#include "server/players/PlayerRecord.h"

namespace GameServer {

/// One player at one moment, with the changes that many routes make. The client is never sent new totals but makes each
/// change for itself, so these must do exactly what it does. Refusals are RuleErrors.
class Player
{
public:
    /// Brings the record up to `utcNow`: refills come in, and a new day gives back the attempts.
    Player(PlayerRecord& playerRecord, const Rules& gameRules, DateTime utcNow);

    /// A newcomer with the starting kit. `number` counts the players from 1 (`NextNumber`).
    static PlayerRecord CreateRecord(int number, const Rules& rules, DateTime utcNow);

    /// The number of the next newcomer: the one after that of the greatest id so far, or 1. An id is its player's
    /// number in hexadecimal, all of one width, so the greatest id as text is that of the greatest number. Throws
    /// FormatError for an id that no player was given.
    static int NextNumber(const std::optional<std::string>& greatestId);

    /// The name of a player who has not chosen one.
    static constexpr const char* DEFAULT_NAME = "Commander";

    int Quantity(uint32_t itemId) const { return record.itemIdToQuantity.GetOr(itemId, 0); }
    void Give(uint32_t itemId, int quantity);
    void Spend(uint32_t itemId, int64_t quantity);

    /// Gives loot, with the levels that its experience brings, and returns the answer that tells of both.
    Json Reward(const Items& loot);

    /// False for what has no rule.
    bool HasReached(UnlockableType type) const;

    /// One whom the player has recruited.
    SoldierProgression& Soldier(uint32_t soldierId);

    /// At their tier's first rank, with their first weapon.
    void Recruit(uint32_t soldierId);

    /// Starts the refill of what has dropped below its cap, and ends that of what has reached it. The client makes all
    /// the changes of an answer at once, so this is for the end of a request only.
    void ScheduleRefills();

    PlayerRecord& record;
    const Rules& rules;

    /// In whole seconds, so that the client's copy of the clock is never ahead.
    const DateTime now;

private:
    void CollectRefills();
    bool IsBelowCap(uint32_t itemId) const;
    void GiveAllButExperience(const Items& items);
    Items GainLevels();
};

} // namespace GameServer
