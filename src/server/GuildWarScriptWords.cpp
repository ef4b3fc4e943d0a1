/*
 * Reads the rest of a play's "server" line word by word and applies it to the guilds of the
 * embedded server. Words are taken strictly from left to right, so the order of the Take and
 * Require calls is the grammar. Changes are made inside EditGuilds on a copy of the guild, which
 * is saved once the edit has returned, so an edit that throws leaves the stored guild alone. Dates
 * are counted from Now, which brings the server's clock up to date first.
 */
#include "server/GuildWarScriptWords.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "base/types/Enum.h"
#include "engine/automation/Script.h"
#include "engine/loop/Time.h"
#include "server/EmbeddedServer.h"
#include "server/Rules.h"
#include "server/guilds/GuildStore.h"
#include "server/guilds/GuildWarClock.h"

#include <fmt/format.h>

namespace GameServer {
namespace {

using Halberd::GuildPvpState;

/// The embedded server keeps the time of the last request until it is told again. Its answers count whole seconds.
DateTime Now()
{
    // Without this, the server would go on with the time of its last request while the play counts
    // its dates from the present.
    Global<EmbeddedServer>().TellTime();
    return DateTime::FromUnixSeconds(static_cast<double>(Time::UtcNow().ToUnixSeconds()));
}

/// Edits the guild of which the player is a member.
template <class Edit>
void EditGuildOf(const std::string& playerId, Edit edit)
{
    Global<EmbeddedServer>().Server().EditGuilds([&](GuildStore& guilds) {
        // The optional holds a record of its own, so the edit reaches the store only through Save.
        // An edit refuses by throwing, which skips that line.
        std::optional<GuildRecord> guild = guilds.FindOfMember(playerId);
        if (!guild) {
            throw InvalidOperationError("The player is in no guild: " + playerId);
        }
        edit(*guild);
        guilds.Save(*guild);
    });
}

GuildPvpState TakeState(Engine::ScriptLine& line)
{
    const std::string name = line.Take();
    const std::optional<GuildPvpState> state = TryParseEnum<GuildPvpState>(name);
    if (!state) {
        throw FormatError("There is no war state " + name);
    }
    return *state;
}

/// The words "the guild war of" that "moves", "holds" and "releases" take before the player's id.
void RequireGuildWarOf(Engine::ScriptLine& line)
{
    line.Require("the");
    line.Require("guild");
    line.Require("war");
    line.Require("of");
}

} // namespace

void MoveGuildWar(Engine::ScriptLine& line)
{
    RequireGuildWarOf(line);
    const std::string playerId = line.Take();
    line.Require("to");
    // NONE stands for "the end", the one target that is written in two words and not as a state's
    // name.
    GuildPvpState phase = GuildPvpState::NONE;
    if (line.TryTake("the")) {
        line.Require("end");
    } else {
        phase = TakeState(line);
    }
    // "to WAR in 5" gives a date 5 seconds from now. Without "in" the seconds are 0 and the date
    // is now.
    const double seconds = line.TryTake("in") ? line.TakeNumber() : 0;
    const DateTime at = Now().AddSeconds(seconds);
    EditGuildOf(playerId, [&](GuildRecord& guild) { GuildWarClock::MoveTo(guild.war, phase, at); });
}

void HoldGuildWar(Engine::ScriptLine& line)
{
    RequireGuildWarOf(line);
    const std::string playerId = line.Take();
    line.Require("in");
    const GuildPvpState phase = TakeState(line);
    // Matchmaking is held without a date. The state is set here whatever it was before, and the
    // latest possible date keeps the hold until ReleaseGuildWar clears it.
    if (phase == GuildPvpState::MATCHMAKING) {
        line.Require("until");
        line.Require("released");
        EditGuildOf(playerId, [&](GuildRecord& guild) {
            guild.war.state = GuildPvpState::MATCHMAKING;
            guild.war.heldUntil = DateTime::MaxValue();
        });
        return;
    }
    line.Require("for");
    const double seconds = line.TakeNumber();
    EditGuildOf(playerId, [&](GuildRecord& guild) {
        // A timed hold does not move the war: it must be in the named phase already, because
        // StateEnd is asked about the war as it stands.
        if (guild.war.state != phase) {
            throw InvalidOperationError("The guild war is not in that phase");
        }
        // The seconds count from the phase's end, not from now: "for 3" on a phase that ends at
        // 12:00:00 holds it until 12:00:03.
        guild.war.heldUntil = GuildWarClock::StateEnd(guild.war).AddSeconds(seconds);
    });
}

void AddGuildMembers(Engine::ScriptLine& line)
{
    // The cast drops a fraction, so 4.9 adds 4 members.
    const auto count = static_cast<int>(line.TakeNumber());
    line.Require("members");
    line.Require("to");
    line.Require("the");
    line.Require("guild");
    line.Require("of");
    const std::string playerId = line.Take();
    const auto& recruits = Global<EmbeddedServer>().Server().GetRules().guildWar.recruits;
    const DateTime now = Now();
    EditGuildOf(playerId, [&](GuildRecord& guild) {
        int added = 0;
        // Each call starts again at the first recruit and passes over those already in the guild,
        // so repeated steps add the next ones. With recruits 1 and 2 present and a count of 3, it
        // adds 3, 4 and 5.
        for (size_t index = 0; index < recruits.size() && added < count; ++index) {
            // The guild's id is part of the member's, so the same recruit can stand in several
            // guilds under different ids.
            const std::string memberId = fmt::format("recruit-{}-{}", guild.id, index + 1);
            if (guild.members.Contains(memberId)) {
                continue;
            }
            const GuildWarRecruitRule& recruit = recruits[index];
            // The index spreads the made-up values: the first recruit gets hashtag 2001 and was
            // connected 1 hour ago, the fourth 2004 and 4 hours ago. isSample is what lets
            // GuildActions::Rename give them another name.
            guild.members.Add(memberId, {.username = recruit.username,
                                         .hashtag = static_cast<int>(2001 + index),
                                         .portrait = std::to_string(recruit.portrait),
                                         .level = recruit.level,
                                         .pvpPoints = recruit.pvpPoints,
                                         .power = recruit.power,
                                         .connectedAt = now.AddHours(-static_cast<double>(index + 1)),
                                         .createdAt = now,
                                         .rank = GuildRank::SOLDIER,
                                         .isSample = true});
            ++added;
        }
        // Throwing inside the edit skips the save, so the recruits added so far are not kept
        // either: the step adds all it was asked for or none.
        if (added < count) {
            throw InvalidOperationError("The content has too few recruits");
        }
    });
}

void ScoreGuildSeason(Engine::ScriptLine& line)
{
    const auto trophies = static_cast<int>(line.TakeNumber());
    line.Require("trophies");
    line.Require("and");
    const auto victories = static_cast<int>(line.TakeNumber());
    // Both forms are accepted with any number.
    if (!line.TryTake("victory")) {
        line.Require("victories");
    }
    for (const char* word : {"for", "the", "guild", "of"}) {
        line.Require(word);
    }
    const std::string season = GuildWarClock::SeasonIdAt(Now());
    EditGuildOf(line.Take(), [&](GuildRecord& guild) {
        // A score left from another season is dropped before adding. Scoring 1600 gives 1600 to a
        // guild with 900 from an earlier season, but 2500 to one with 900 from this season.
        if (guild.season.seasonId != season) {
            guild.season = {.seasonId = season};
        }
        guild.season.trophies += trophies;
        guild.season.victories += victories;
    });
}

/// Every guild's place is taken before any season starts again.
void EndGuildSeason(Engine::ScriptLine& line)
{
    line.Require("the");
    line.Require("guild");
    line.Require("season");
    const DateTime now = Now();
    const std::string season = GuildWarClock::SeasonIdAt(now);
    Global<EmbeddedServer>().Server().EditGuilds([&](GuildStore& guilds) {
        const GuildWarClock clock(Global<EmbeddedServer>().Server().GetRules(), guilds, now);
        std::vector<std::pair<GuildRecord, int>> placed;
        for (GuildRecord& guild : guilds.All()) {
            // A guild whose record belongs to another season has no place in this one and is left
            // as it is.
            if (guild.season.seasonId == season) {
                // The place is read in a statement of its own, since the next one moves the record
                // away.
                const int place = guilds.SeasonPlace(guild, season);
                placed.emplace_back(std::move(guild), place);
            }
        }
        for (auto& [guild, place] : placed) {
            clock.EndSeason(guild, place, season);
            guilds.Save(guild);
        }
    });
}

// Opens the store itself and does not use EditGuildOf, because the clock needs the whole
// GuildStore beside the one guild.
void EnlistGuild(Engine::ScriptLine& line)
{
    line.Require("the");
    line.Require("guild");
    line.Require("of");
    const std::string playerId = line.Take();
    const DateTime now = Now();
    LocalServer& server = Global<EmbeddedServer>().Server();
    server.EditGuilds([&](GuildStore& guilds) {
        std::optional<GuildRecord> guild = guilds.FindOfMember(playerId);
        if (!guild) {
            throw InvalidOperationError("The player is in no guild: " + playerId);
        }
        // Tested before Enlist is called, so a war under way stays untouched.
        if (guild->war.IsAtWar()) {
            throw InvalidOperationError("The guild is already at war");
        }
        GuildWarClock(server.GetRules(), guilds, now).Enlist(*guild);
        guilds.Save(*guild);
    });
}

void ReleaseGuildWar(Engine::ScriptLine& line)
{
    RequireGuildWarOf(line);
    // The default date replaces whatever HoldGuildWar set, the endless hold as well as the timed
    // one. The war's state is not changed here.
    EditGuildOf(line.Take(), [](GuildRecord& guild) { guild.war.heldUntil = DateTime(); });
}

} // namespace GameServer
