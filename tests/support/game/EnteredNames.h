#pragma once

#include "support/server/JoinedNames.h"

namespace Testing {

/// A name as a player types it into a name entry, what the entry leaves of it, and what that shows once the blanks
/// around it go, as the server keeps it. The entry takes letters with their marks, digits and single blanks, of any
/// script, and none of the characters that the server refuses in a name but for a joiner at its end, which awaits the
/// letter typed next and is not sent without one.
struct EnteredName
{
    NameCase typed;
    const char* left;
    const char* shown;
};

inline constexpr EnteredName ENTERED_NAMES[] = {
    {{"Iron Tide\u00A0", "a no-break space after it"}, "Iron Tide\u00A0", "Iron Tide"},
    {{"\u00A0Iron Tide", "a no-break space before it"}, "\u00A0Iron Tide", "Iron Tide"},
    {{"Iron Tide\u3000", "an ideographic space after it"}, "Iron Tide\u3000", "Iron Tide"},
    {{"Iron  Tide", "two spaces"}, "Iron Tide", "Iron Tide"},
    {{"Iron Tide\u2800", "a Braille blank, a symbol, after it"}, "Iron Tide", "Iron Tide"},
    {{"\u00A0\u00A0\u00A0", "no-break spaces"}, "\u00A0", ""},
    {{"\u3000\u3000", "ideographic spaces"}, "\u3000", ""},
    {{"\u2800\u2800\u2800", "Braille blanks"}, "", ""},
    {{"K\u3000", "a letter and a blank"}, "K\u3000", "K"},
    // The vowel sign and the virama are the letters' own; the non-joiner at the end awaits the letter that it keeps
    // apart, and none came.
    {{"\u0930\u093E\u092E\u094D\u200C", "a non-joiner after a virama at the end"},
     "\u0930\u093E\u092E\u094D\u200C",
     "\u0930\u093E\u092E\u094D"},
    {RYAN, RYAN.name, RYAN.name},
    {RACHEL, RACHEL.name, RACHEL.name},
    {RAJAN, RAJAN.name, RAJAN.name},
    {MOHANLAL, MOHANLAL.name, MOHANLAL.name},
    {ARUN_KUMAR, ARUN_KUMAR.name, ARUN_KUMAR.name},
    {ALIREZA, ALIREZA.name, ALIREZA.name},
    {SRI_LANKA, SRI_LANKA.name, SRI_LANKA.name},
    {{"\u0301Ada", "an accent with no letter under it"}, "Ada", "Ada"},
    {{"\u0930\u200D", "a joiner that has nothing to join yet"}, "\u0930\u200D", "\u0930"},
    {{"\u09B0\u200D\u09CD", "a joiner and a virama that await a letter"}, "\u09B0\u200D\u09CD", "\u09B0\u09CD"},
    {{"Ada\u200DEve", "a joiner that the letter after it leaves out of its place"}, "AdaEve", "AdaEve"},
    // Symbols, emoji among them, are no letters.
    {{"\u2764\uFE0F", "a red heart"}, "", ""},
    {{"1\uFE0F\u20E3", "a keycap"}, "1", "1"},
    {{"\U0001F469\U0001F3FD\u200D\U0001F680", "an emoji with a skin tone before its joiner"}, "", ""},
    {{"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", "the flag of England"}, "", ""},
    {PHOENIX, "", ""},
    {LIME, "", ""},
    {HEAD_SHAKING, "", ""},
    {WALKING_RIGHT, "", ""},
    {BLACK_BIRD, "", ""},
    {{"COM FIELD", "capitals"}, "COM FIELD", "COM FIELD"},
    // Names that the server takes for others beside a guild's: letters in other forms, and emoji that a joiner joins.
    {{"\u01C5emal", "a titlecase digraph"}, "\u01C5emal", "\u01C5emal"},
    {{"\uFF29\uFF32\uFF2F\uFF2E", "fullwidth capitals"}, "\uFF29\uFF32\uFF2F\uFF2E", "\uFF29\uFF32\uFF2F\uFF2E"},
    {{"Fox \U0001F436\u200D\U0001F680", "a joiner between two pictographs that make no emoji"}, "Fox ", "Fox"},
};

} // namespace Testing
