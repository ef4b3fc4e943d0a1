#pragma once

/// A soldier's progression.
namespace Halberd::SoldierProgressionParser {

inline constexpr char ID[] = "id";
inline constexpr char LEVEL[] = "level";
inline constexpr char RANK[] = "rank";
inline constexpr char MOD_LEVEL[] = "modLevel";
inline constexpr char TOKEN[] = "token";
inline constexpr char UNLOCKED[] = "unlocked";
inline constexpr char EQUIPPED[] = "equipped";
inline constexpr char WEAPON_TIER[] = "weaponTier";

} // namespace Halberd::SoldierProgressionParser

/// Something that a soldier carries.
namespace Halberd::SoldierStuffGeneratorParser {

inline constexpr char MESH_PATH[] = "meshPath";
inline constexpr char STUFF_TYPE[] = "stuffType";
inline constexpr char HAND[] = "hand";
inline constexpr char ANCHOR_NAME[] = "anchorName";
inline constexpr char STUFF_FAMILY[] = "stuffFamily";
inline constexpr char INDEX[] = "index";

} // namespace Halberd::SoldierStuffGeneratorParser

/// A list of spawn points.
namespace Halberd::SpawnParser {

inline constexpr char ROOT[] = "spawns";
inline constexpr char KEY_POSITION[] = "position";

} // namespace Halberd::SpawnParser

/// A wave of enemies.
namespace Halberd::WaveParser {

inline constexpr char STATS[] = "stats";
inline constexpr char STATUSES[] = "statuses";
inline constexpr char SOLDIERS[] = "soldiers";

} // namespace Halberd::WaveParser

/// Where an object is placed. The misspelling is part of the format.
namespace Halberd::PlacementInfoHelper {

inline constexpr char PARENT_PATH[] = "parentPath";
inline constexpr char POSITION[] = "localPosition";
inline constexpr char ROTATION[] = "localEuleurAngles";
inline constexpr char SCALE[] = "localScale";

} // namespace Halberd::PlacementInfoHelper
