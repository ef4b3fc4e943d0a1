#pragma once

#include "server/guilds/GuildRecord.h"

namespace GameServer {

class Rules;

/// When the members who are not players fight, and how it goes: the n-th of `count` members fights his k-th battle of a
/// phase at the fraction (k * count + n + 1) / (battles * count + 1) of it, so that every one has fought before it
/// ends. Only the war's dates and the content decide, so that a run on the same clock repeats.
class SampleWarSchedule
{
public:
    SampleWarSchedule(const Rules& rules, const GuildWarRecord& war) : _rules(rules), _war(war) {}

    /// The enlistment battles that the member at `index` has fought by `now`.
    int EnlistmentAttemptsBy(int index, int count, DateTime now) const;

    /// The member's part in the war phase by `now`: battles, losses, points and damage.
    GuildWarMemberRecord WarBy(const GuildMemberRecord& member, int index, int count, DateTime now) const;

private:
    /// How many of `battles` fought at the schedule's fractions of [start, end) have begun by `now`.
    static int FoughtBy(int index, int count, int battles, DateTime start, DateTime end, DateTime now);

    const Rules& _rules;
    const GuildWarRecord& _war;
};

} // namespace GameServer
