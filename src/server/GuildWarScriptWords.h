#pragma once

#include "server/Namespace.h"

namespace Engine {
class ScriptLine;
}

namespace GameServer {

/// The words of a play's "server" steps that set a guild up for a war and move its clock:
///
///     server moves the guild war of "PLAYER_ID" to WAR in 5         (MATCHMAKING_OK, MATCHMAKING_FAILED,
///                                                                    ENLISTMENT_FAILED, the end; now without "in")
///     server holds the guild war of "PLAYER_ID" in ENLISTMENT for 3  (past the phase's date)
///     server holds the guild war of "PLAYER_ID" in MATCHMAKING until released
///     server releases the guild war of "PLAYER_ID"
///     server adds 4 members to the guild of "PLAYER_ID"             (who fight their battles at set times)
///     server scores 1600 trophies and 1 victory for the guild of "PLAYER_ID"   (this season, as wars would)
///     server ends the guild season                                  (every guild takes its season's rewards now,
///                                                                    and the standings start again)
///     server enlists the guild of "PLAYER_ID"                        (as its leader would, for a member who is not)
///
/// Each takes the line after its verb.
void MoveGuildWar(Engine::ScriptLine& line);
void HoldGuildWar(Engine::ScriptLine& line);
void ReleaseGuildWar(Engine::ScriptLine& line);
void AddGuildMembers(Engine::ScriptLine& line);
void ScoreGuildSeason(Engine::ScriptLine& line);
void EndGuildSeason(Engine::ScriptLine& line);
void EnlistGuild(Engine::ScriptLine& line);

} // namespace GameServer
