#pragma once

namespace Testing {

/// A guild chat row as the chat's templates build one: the special message widget over its four texts.
constexpr char SPECIAL_MESSAGE_ROW[] = "SpecialMessageWidget:\n"
                                       "  timeText: Time\n"
                                       "  dateText: Date\n"
                                       "  background: .\n"
                                       "  playerNameText: Name\n"
                                       "  playerRankText: Rank\n"
                                       "  systemMessageColor: \"#2FD2EE\"\n"
                                       "  nonPlayerSystemMessageColor: \"#FFB22E\"\n"
                                       "Image:\n"
                                       "/Time: {Text: {}}\n"
                                       "/Date: {Text: {}}\n"
                                       "/Name: {Text: {}}\n"
                                       "/Rank: {Text: {}}\n";

} // namespace Testing
