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

/// Stands in for an event that no bank has.
inline constexpr char EMPTY[] = "event:/Empty";
/// A tap on the gacha's opening sequence.
inline constexpr char GACHA_INPUT[] = "event:/GACHA/GACHA_INPUT";
/// A milestone of the level-up timeline.
inline constexpr char TIMELINE_MILESTONE[] = "event:/Jingles/MX_TIMELINE_LEVEL_UP_MILESTONE";
/// The soundtrack of the intro video, without "event:/", as a video names its track.
inline constexpr char INTRO_SEQUENCE[] = "Video/Vantor_IntroSequence";

/// A soldier's gunfire: one loop for the whole burst of an automatic weapon, one sound a shot for the others. Empty for
/// a family without sounds, the shield's.
std::string WeaponEvent(WeaponFamily family, bool isAutomatic);

/// Every event above, and each family's two.
std::vector<Named> All();

} // namespace Halberd::GameSoundEvents
