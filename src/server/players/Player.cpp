/*
 * Applies the rules to one player's record at one fixed moment. Making a Player brings the record
 * up to date first: refills that have fallen due are given and the counts of an earlier day are
 * cleared. Spend, Reward and Recruit change quantities through Give, and Reward also turns
 * commander experience into levels and their loot. CollectRefills and ScheduleRefills share the
 * stored refill times: one pays out what is due, the other starts or drops the timers.
 */
#include "server/players/Player.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/types/JsonWriter.h"
#include "game/data/player/LevelUpResponse.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "server/Refusals.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace GameServer {
namespace {

/// The width of a player's id, its number in hexadecimal.
constexpr size_t ID_DIGITS = 24;

// Cuts the fraction off and does not round: 12.7 seconds become 12.
DateTime ToWholeSeconds(DateTime time)
{
    return DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::TICKS_PER_SECOND);
}

} // namespace

Player::Player(PlayerRecord& playerRecord, const Rules& gameRules, DateTime utcNow)
    : record(playerRecord), rules(gameRules), now(ToWholeSeconds(utcNow))
{
    CollectRefills();
    // Moves only forward, so a clock that has gone back clears nothing, and the counts are cleared
    // once a day at most.
    if (record.lastActiveDay < now.Date()) {
        record.lastActiveDay = now.Date();
        record.missionIdToDailyCompletion.Clear();
    }
}

PlayerRecord Player::CreateRecord(int number, const Rules& rules, DateTime utcNow)
{
    // The id is padded with zeros to a fixed width, so for positive numbers the order of the ids
    // as text is the order of the numbers.
    PlayerRecord record{.id = fmt::format("{:0{}x}", number, ID_DIGITS), .username = DEFAULT_NAME, .hashtag = number};
    // Works on the local record by reference, so what is given and recruited below ends up in the
    // record returned.
    Player player(record, rules, utcNow);
    record.createdAt = player.now;

    for (const auto& [itemId, quantity] : rules.startingItems) {
        player.Give(itemId, quantity);
        // The first portrait among the starting items becomes the player's; later ones are only
        // owned.
        if (record.portrait == 0 && rules.items.portraitItemsById.Contains(itemId)) {
            record.portrait = itemId;
        }
    }
    for (const auto& [cell, soldierId] : rules.startingSoldierIdsByCell) {
        player.Recruit(soldierId);
    }
    record.soldierLoadouts.push_back({.reference = CampaignsConfigModel::NORMAL_CAMPAIGN_ID,
                                      .gameMode = GameMode::CAMPAIGN,
                                      .soldiers = rules.startingSoldierIdsByCell});
    record.orderLoadout = {.gameMode = GameMode::CAMPAIGN, .orders = rules.startingOrderReferences};
    for (const InboxMail& mail : rules.startingMails) {
        record.mails.Add(mail.id, {.sentAt = player.now});
    }
    return record;
}

int Player::NextNumber(const std::optional<std::string>& greatestId)
{
    if (!greatestId) {
        return 1;
    }
    int number = 0;
    const char* end = greatestId->data() + greatestId->size();
    const auto [stop, error] = std::from_chars(greatestId->data(), end, number, 16);
    // The whole text must be a number of the full width. Parsing accepts a minus sign, which the
    // test for less than 1 refuses, and the greatest int is refused because adding 1 would
    // overflow.
    if (greatestId->size() != ID_DIGITS || error != std::errc() || stop != end || number < 1 ||
        number == std::numeric_limits<int>::max()) {
        throw FormatError(fmt::format("'{}' is no player's id", *greatestId));
    }
    return number + 1;
}

void Player::Give(uint32_t itemId, int quantity)
{
    // Added in 64 bits, so the sum itself cannot overflow before it is narrowed. The item's cap is
    // not applied here.
    record.itemIdToQuantity.Set(itemId, Numbers::Narrow<int>(int64_t{Quantity(itemId)} + quantity));
}

void Player::Spend(uint32_t itemId, int64_t quantity)
{
    // A negative quantity would pass the next test, being below what the player has.
    Require(quantity >= 0, RuleCode::INVALID_CHOICE, "A quantity is negative");
    Require(quantity <= Quantity(itemId), RuleCode::NOT_ENOUGH_ITEMS, "There is not enough of an item");
    if (quantity > 0) {
        Give(itemId, -static_cast<int>(quantity));
    }
}

Json Player::Reward(const Items& loot)
{
    // Written before the loot is split, so the answer shows the experience as well.
    Json answer = Json::Members{{"loots", JsonWriter().Write(loot)}};
    GiveAllButExperience(loot);
    record.playerXp += loot.GetOr(ItemIdHelper::COMMANDER_XP, 0);

    const int levelBefore = record.playerLevel;
    const Items levelLoot = GainLevels();
    if (record.playerLevel > levelBefore) {
        // Several levels gained at once give one `levelup`, with the last level, the experience
        // left over and the loot of all of them added up.
        GiveAllButExperience(levelLoot);
        answer.Set("levelup", JsonWriter().Write(LevelUpResponse{record.playerLevel, record.playerXp, levelLoot}));
    }
    return answer;
}

bool Player::HasReached(UnlockableType type) const
{
    const Ref<UnlockableConfig>* rule = rules.unlockables.unlockablesByType.Find(type);
    // A type without a rule, or with a rule that measures something else than the player's level,
    // counts as not reached.
    return rule && (*rule)->metric == UpgradeMetric::PLAYER_LEVEL && record.playerLevel >= (*rule)->value;
}

SoldierProgression& Player::Soldier(uint32_t soldierId)
{
    const Ref<SoldierProgression>* soldier = record.soldierIdToSoldierProgression.Find(soldierId);
    Require(soldier != nullptr, RuleCode::LOCKED, "The soldier has not been recruited");
    return **soldier;
}

void Player::Recruit(uint32_t soldierId)
{
    SoldierProgression& soldier = *record.soldierIdToSoldierProgression.Add(soldierId, New<SoldierProgression>());
    soldier.soldierId = soldierId;
    soldier.unlocked = true;
    soldier.rank = rules.soldiers.GetSoldierTier(soldierId).startRank;
    soldier.selectedWeaponId = At(rules.items.orderedWeaponIdsBySoldierId.At(soldierId), 0);
    // The selected weapon has to be owned too, so one is given along with the soldier.
    Give(soldier.selectedWeaponId, 1);
}

void Player::ScheduleRefills()
{
    for (const auto& [itemId, rule] : rules.items.itemRefreshesById) {
        if (IsBelowCap(itemId)) {
            // A timer that already runs is kept, so calling this again does not put the refill
            // off.
            record.itemIdToNextRefill.TryAdd(itemId, now.AddSeconds(rule.RegenTimeInSec()));
        } else {
            record.itemIdToNextRefill.Remove(itemId);
        }
    }
}

void Player::CollectRefills()
{
    for (const auto& [itemId, rule] : rules.items.itemRefreshesById) {
        DateTime* next = record.itemIdToNextRefill.Find(itemId);
        // The next time is counted from the last one, not from now, so no waiting is lost. With a
        // refill every 300 seconds, one due 700 seconds ago gives three, and the next comes in 200
        // seconds. The cap is asked before each refill, so the last one may go past it.
        while (next && *next <= now && rule.amount > 0 && IsBelowCap(itemId)) {
            Give(itemId, rule.amount);
            *next = next->AddSeconds(rule.RegenTimeInSec());
        }
        // A full item loses its timer; a later ScheduleRefills starts a whole wait once it is
        // below the cap again.
        if (!IsBelowCap(itemId)) {
            record.itemIdToNextRefill.Remove(itemId);
        }
    }
}

bool Player::IsBelowCap(uint32_t itemId) const
{
    return Quantity(itemId) < rules.ItemCap(itemId, record.playerLevel);
}

void Player::GiveAllButExperience(const Items& items)
{
    for (const auto& [itemId, quantity] : items) {
        if (itemId != ItemIdHelper::COMMANDER_XP) {
            Give(itemId, quantity);
        }
    }
}

/// Returns the rewards of the levels gained. At the last level experience only piles up.
Items Player::GainLevels()
{
    Items loot;
    // The threshold is read at the level being left, the loot table at the level reached. With 250
    // experience at level 4 and thresholds of 100 and then 120, the player passes level 5, reaches
    // level 6 and keeps 30, if that is below the next threshold.
    while (record.playerLevel < rules.MaxPlayerLevel() &&
           record.playerXp >= At(rules.levelUpThresholds, record.playerLevel)) {
        record.playerXp -= At(rules.levelUpThresholds, record.playerLevel);
        ++record.playerLevel;
        for (const auto& [itemId, quantity] : rules.OpenTable(At(rules.levelUpLootTableIds, record.playerLevel))) {
            loot.GetOrAdd(itemId) += quantity;
        }
    }
    return loot;
}

} // namespace GameServer
