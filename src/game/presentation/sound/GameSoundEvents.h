#pragma once

#include "game/data/weapons/WeaponFamily.h"

#include <source_location>
#include <string>
#include <vector>

/// The sound events that the code names itself, rather than a scene or a table. The content check refuses one that no
/// bank holds, at the line that names it.
namespace Halberd::GameSoundEvents {

/// An event, without "event:/", and where the code names it.
struct Named
{
    std::string path;
    std::source_location where;
};

/// Each event that the code names by a constant, as `EVENT(CONSTANT, path)`: the one place that declares them, from
/// which both the constants below and `All()` follow, so that no event can be named and left unchecked.
#define HALBERD_GAME_SOUND_EVENTS(EVENT)                                                                               \
    /* Stands in for an event that no bank has. */                                                                     \
    EVENT(EMPTY, "event:/Empty")                                                                                       \
    /* A tap on the gacha's opening sequence. */                                                                       \
    EVENT(GACHA_INPUT, "event:/GACHA/GACHA_INPUT")                                                                     \
    /* A milestone of the level-up timeline. */                                                                        \
    EVENT(TIMELINE_MILESTONE, "event:/Jingles/MX_TIMELINE_LEVEL_UP_MILESTONE")                                         \
    /* The soundtrack of the intro video, without "event:/", as a video names its track. */                            \
    EVENT(INTRO_SEQUENCE, "Video/Vantor_IntroSequence")

#define HALBERD_DECLARE_GAME_SOUND_EVENT(CONSTANT, PATH) inline constexpr char CONSTANT[] = PATH;
HALBERD_GAME_SOUND_EVENTS(HALBERD_DECLARE_GAME_SOUND_EVENT)
#undef HALBERD_DECLARE_GAME_SOUND_EVENT

/// A soldier's gunfire: one loop for the whole burst of an automatic weapon, one sound a shot for the others. Empty for
/// a family without sounds, the shield's.
std::string WeaponEvent(WeaponFamily family, bool isAutomatic);

/// Every event above, and each family's two.
std::vector<Named> All();

} // namespace Halberd::GameSoundEvents
