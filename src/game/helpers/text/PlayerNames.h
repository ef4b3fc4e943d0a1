#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>

/// A player goes by a name and a number, "Ann #1001". The server and the chat know the player by the plain text; a
/// screen shows the name isolated, so that a name that reads right to left neither turns the line around it nor takes
/// its number in: the number stands on the name's right with its "#" before its digits, as beside every other name.
/// What a player copies, and what goes to the server, stays plain.
namespace Halberd::PlayerNames {

/// How the name and the number are joined: with a blank before the "#", as the player's own identity, an opponent and
/// a guild's member are written, or without one, as the leaderboards and another player's profile write them.
enum class Spelling
{
    SPACED,
    JOINED,
};

/// "#1001", as it stands beside a name shown on its own.
std::string Number(int hashtag);

/// The name and number as the server and the chat know them: "Ann #1001", or "Ann#1001".
std::string Plain(std::string_view username, int hashtag, Spelling spelling = Spelling::SPACED);

/// The name and number as a screen shows them: in the joined spelling with a zero-width space between them, so that a
/// line may break before the number, which is a word of its own, though a name breaks at its blanks only.
std::string Shown(std::string_view username, int hashtag, Spelling spelling = Spelling::SPACED);

/// A plain name and number, as the chat names a sender, as a screen shows them. A text that does not end in a "#" and
/// digits, as a name alone, is isolated whole.
std::string Shown(std::string_view plain);

} // namespace Halberd::PlayerNames
