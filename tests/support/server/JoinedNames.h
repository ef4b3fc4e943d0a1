/*
 * Holds a table of names in which an invisible joiner or non-joiner is part of the correct
 * spelling, each paired with the words that a failure can show. Scripts differ in where the
 * character stands, and the emoji put it between two pictures, so the rows cover different
 * neighbours on either side of it.
 */
#pragma once

#include "support/server/NameCase.h"

namespace Testing {

/// Real names written with a joiner where their script needs one, as the keyboards of their languages type them.
inline constexpr NameCase RYAN = {"\u09B0\u200D\u09CD\u09AF\u09BE\u09AF\u09BC\u09BE\u09A8",
                                  "Ryan in Bengali: RA, a joiner, the virama and YA, for a ya-phala"};
// Opens with the same five code points as RYAN, the joiner standing before the virama rather than
// after it.
inline constexpr NameCase RACHEL = {"\u09B0\u200D\u09CD\u09AF\u09BE\u099A\u09C7\u09B2",
                                    "Rachel in Bengali, a ya-phala after RA"};
inline constexpr NameCase RAJAN = {"\u0D30\u0D3E\u0D1C\u0D28\u0D4D\u200D",
                                   "Rajan in Malayalam, a chillu of the consonant, virama and joiner at the end"};
inline constexpr NameCase MOHANLAL = {"\u0D2E\u0D4B\u0D39\u0D28\u0D4D\u200D\u0D32\u0D3E\u0D32\u0D4D\u200D",
                                      "Mohanlal in Malayalam, two chillus written with joiners"};
// Its last letter, U+0D7C, is a chillu encoded as one code point, so this name mixes both
// spellings.
inline constexpr NameCase ARUN_KUMAR = {"\u0D05\u0D30\u0D41\u0D23\u0D4D\u200D \u0D15\u0D41\u0D2E\u0D3E\u0D7C",
                                        "Arun Kumar in Malayalam, a chillu written with a joiner before a space"};
// The one row with U+200C; the others hold U+200D.
inline constexpr NameCase ALIREZA = {"\u0639\u0644\u06CC\u200C\u0631\u0636\u0627",
                                     "Alireza in Persian, a non-joiner that keeps Ali apart from Reza"};
inline constexpr NameCase SRI_LANKA = {"\u0DC1\u0DCA\u200D\u0DBB\u0DD3 \u0DBD\u0D82\u0D9A\u0DCF",
                                       "Sri Lanka in Sinhala, a joiner after the virama for the rakaransaya"};

/// Emoji made of two joined, of this year's and of earlier years'.
inline constexpr NameCase PHOENIX = {"\U0001F426\u200D\U0001F525", "the phoenix, a bird and a fire"};
inline constexpr NameCase LIME = {"\U0001F34B\u200D\U0001F7E9", "the lime, a lemon and a green square"};
inline constexpr NameCase HEAD_SHAKING = {"\U0001F642\u200D\u2194\uFE0F",
                                          "a head shaking, an arrow in its emoji presentation after the joiner"};
inline constexpr NameCase WALKING_RIGHT = {"\U0001F6B6\u200D\u27A1\uFE0F", "a person walking right"};
// Unlike the arrows above, the square takes no U+FE0F after it.
inline constexpr NameCase BLACK_BIRD = {"\U0001F426\u200D\u2B1B", "the black bird, a bird and a black square"};

// A name defined above is in the table only if it is also listed here.
inline constexpr NameCase JOINED_NAMES[] = {RYAN,      RACHEL,  RAJAN, MOHANLAL,     ARUN_KUMAR,    ALIREZA,
                                            SRI_LANKA, PHOENIX, LIME,  HEAD_SHAKING, WALKING_RIGHT, BLACK_BIRD};

} // namespace Testing
