/*
 * Works out what members without a player have done in a war by a given moment, without storing
 * any of it. FoughtBy turns the phase's dates and the member's index into a number of battles
 * begun, and WarBy replays that many from the first to get losses, points and damage. The same
 * input gives the same result, and a later `now` only extends the replay. The rules and the war
 * are held by reference and must outlive the schedule.
 */
#include "server/guilds/SampleWarSchedule.h"

#include "game/helpers/ids/ConstantsIdHelper.h"
#include "server/Rules.h"

#include <cmath>

namespace GameServer {
namespace {

using namespace ConstantsIdHelper;

/// The power at which a won battle brings its points as they stand.
constexpr double REFERENCE_POWER = 10000;

} // namespace

int SampleWarSchedule::EnlistmentAttemptsBy(int index, int count, DateTime now) const
{
    const int attempts = _rules.IntConstant(GPVP_ENLIST_BATTLEATTEMPTS);
    return FoughtBy(index, count, attempts, _war.enlistmentDate, _war.matchmakingDate, now);
}

GuildWarMemberRecord SampleWarSchedule::WarBy(const GuildMemberRecord& member, int index, int count, DateTime now) const
{
    const int battles = _rules.IntConstant(GPVP_WAR_BATTLES);
    const int lives = _rules.IntConstant(GPVP_WAR_LIVES);
    const int entries = FoughtBy(index, count, battles, _war.battleDate, _war.endDate, now);
    const auto& battleRules = _rules.guildWar.battles;
    GuildWarMemberRecord fought;
    // Ends at whichever comes first: the entries due by now, the last life, or the last battle
    // won.
    for (int entry = 0; entry < entries && fought.warLost < lives && fought.battle < battles; ++entry) {
        // Beyond the last rule, that rule repeats: with 3 rules, battle index 5 uses index 2.
        const GuildWarBattleRule& battle = battleRules[std::min<size_t>(fought.battle, battleRules.size() - 1)];
        ++fought.warBattles;
        // Every third entry, counted from a point that the member's level sets, is lost.
        if ((member.level + entry) % 3 == 0) {
            // At level 7, entries 2, 5 and 8 are lost, as 7 + 2 = 9 divides by 3. `battle` stays
            // put, so the next entry meets the same battle again.
            ++fought.warLost;
            fought.score += battle.pointsPerLose;
            continue;
        }
        // A battle worth 100 brings 125 points at power 12500 and 50 at power 5000.
        fought.score += static_cast<int>(std::lround(battle.pointsPerWin * member.power / REFERENCE_POWER));
        fought.totalDamage += member.power;
        ++fought.battle;
    }
    return fought;
}

int SampleWarSchedule::FoughtBy(int index, int count, int battles, DateTime start, DateTime end, DateTime now)
{
    const double length = (end - start).TotalSeconds();
    const double slots = battles * count + 1;
    int fought = 0;
    for (int battle = 0; battle < battles; ++battle) {
        // With 2 members and 3 battles there are 7 slots: index 0 fights at 1/7, 3/7 and 5/7 of
        // the phase, index 1 at 2/7, 4/7 and 6/7. The extra slot keeps the last battle before the
        // end.
        const double at = length * (battle * count + index + 1) / slots;
        fought += start.AddSeconds(at) <= now ? 1 : 0;
    }
    return fought;
}

} // namespace GameServer
