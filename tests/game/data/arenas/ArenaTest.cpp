/*
 * Parses arena descriptions from two JSON texts into one config and then enters arenas with it.
 * The first text gives scenes, covers and spawns; the second gives music, preset weights and
 * cinematics, joined to the arenas by their key. ArenaModel reads the finished config to choose a
 * preset and counts the visits to an arena. Cover templates are parsed separately into a map by
 * name.
 */
#include "game/data/arenas/ArenaConfigParser.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/arenas/CoverTemplateConfigParser.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using testing::ElementsAre;

// Covers are numbered across arenas in file order: a, b and c get 0 to 2, so d in the second arena
// gets 3.
constexpr char ARENAS[] = R"({"spawns": [{"position": [1, 2, 3]}], "arenas": [
    {"id": 4, "scene": "Docks_Arena", "covers": [{"type": 2, "path": "a"}, {"type": 1, "path": "b"}, {"type": 2, "path": "c"}]},
    {"id": 1, "scene": "Depot", "Primary_Bundle": true, "covers": [{"type": 1, "path": "d"}]}]})";

// The preset numbers are weights for arena 4, while arena 1 has none. The props and placements
// refer to their cinematic by its CRC, 7.
constexpr char WEATHER[] = R"({
    "Arena_Define": [{"Arena_Key": 4, "Music": "Music/Arena_Docks", "Preset_Sunset": 1, "Preset_BadWeather": 3},
                     {"Arena_Key": 1, "Music": "Music/Depot"}],
    "Cinematic_Define": [{"Cinematic": "Drop", "Cinematic_CRC": 7, "Duration": 4.5}],
    "Cinematic_Props": [{"Cinematic_CRC": 7, "Props": "crate"}, {"Cinematic_CRC": 7, "Props": "rope", "Animated": true},
                        {"Cinematic_CRC": 7, "Props": "truck", "Vehicle": true}],
    "Arena_Cinematic": [{"Arena": 4, "Cinematic_CRC": 7}, {"Arena": 4, "Cinematic_CRC": 7, "Offset_Z": 2, "Flip": true}]})";

class ArenaTest : public Testing::EngineTest
{
protected:
    ArenaTest() { ArenaConfigParser::Parse(ARENAS, WEATHER, config); }

    ArenaConfigModel config;
};

TEST_F(ArenaTest, ArenasGetTheirCoversAndBundles)
{
    const ArenaConfig& docks = *config.arenasById.At(4);
    // Bundle names come from the scene in lower case, and the sound bundle from the last part of
    // the music path.
    EXPECT_THAT(docks.bundleNames, ElementsAre("arena_docks_arena_assets", "arena_docks_arena_cover_assets",
                                               "sounds_arena_arena_docks_assets"));
    // Covers are grouped by type and keep their file order, so c is the second large cover, at
    // index 1, although it is the third in the file.
    EXPECT_EQ(docks.coverConfigs.At(CoverType::NORMAL_NORMAL_LARGE).at(1)->path, "c");

    const ArenaConfig& depot = *config.arenasById.At(1);
    const CoverConfig& cover = *depot.coverConfigs.At(CoverType::NORMAL_NORMAL_NORMAL).at(0);
    // Primary_Bundle puts the arena into the shared primary bundles, and the scene name Depot
    // plays no part.
    EXPECT_EQ(depot.bundleName, "primary_arena_assets");
    EXPECT_EQ(cover.bundleName, "primary_arena_cover_assets");
    EXPECT_EQ(cover.id, 3);

    ArenaConfigParser::ParseSpawns(ARENAS, config.spawnPositions);
    EXPECT_THAT(config.spawnPositions, ElementsAre(Vector3(1, 2, 3)));
    // Arena 9 has no row in Arena_Define. Parsing throws instead of adding an incomplete arena
    // silently.
    EXPECT_THROW(ArenaConfigParser::Parse(R"({"arenas": [{"id": 9}]})", WEATHER, config), KeyNotFoundError);
}

TEST_F(ArenaTest, CinematicsGetTheirPropsAndPlaces)
{
    const CinematicConfig& drop = config.cinematicsById.At(7);
    EXPECT_EQ(drop.soldierAnimation, "Drop");
    EXPECT_THAT(drop.staticPropsPath, ElementsAre("crate", "truck"));
    // An index into staticPropsPath, not into the file's rows: truck is the third prop listed but
    // the second static one, after the animated rope is set apart.
    EXPECT_THAT(drop.staticVehiculeIndexes, ElementsAre(1));
    EXPECT_THAT(drop.animatedPropsPath, ElementsAre("rope"));

    const ArenaCinematicInfo& second = config.arenaCinematicInfosByArenaId.At(4).at(1);
    EXPECT_EQ(second.offset, Vector3(0, 0, 2));
    EXPECT_TRUE(second.flip);
}

TEST_F(ArenaTest, APresetIsDrawnByWeightUnlessItIsNamedExactly)
{
    ArenaModel arena;
    arena.EnterArena(4, config, "NIGHT");
    EXPECT_EQ(arena.CurrentArenaPreset(), ArenaPresetType::NIGHT);
    // With no weights to draw from, the preset falls back to DAY.
    arena.EnterArena(1, config);
    EXPECT_EQ(arena.CurrentArenaPreset(), ArenaPresetType::DAY);

    OrderedMap<ArenaPresetType, int> draws;
    for (int draw = 0; draw < 1000; ++draw) {
        // The name is matched with its case, so "night" is no preset and the weights decide.
        arena.EnterArena(4, config, "night");
        ++draws.GetOrAdd(arena.CurrentArenaPreset());
    }
    EXPECT_EQ(draws.Size(), 2);
    // The weights 1 and 3 give a quarter and three quarters of 1000 draws. The standard deviation
    // is about 14, so a margin of 50 rarely fails by chance.
    EXPECT_NEAR(draws.At(ArenaPresetType::SUNSET), 250, 50);
    EXPECT_NEAR(draws.At(ArenaPresetType::BAD_WEATHER), 750, 50);
    // The 1000 draws plus the first entry with "NIGHT".
    EXPECT_EQ(arena.ArenaIndexToCount().At(4), 1001);
}

TEST_F(ArenaTest, ALaterCoverTemplateReplacesTheEarlier)
{
    CoverTemplateConfigParser::Parse(R"({"coverTemplates": [{"name": "Yard", "coverCount": 1},
        {"name": "Yard", "coverCount": 6, "redCovers": [{"spawnIndex": 2, "coverIndexes": [4, 5]}],
         "blueCovers": [{"spawnIndex": 2, "coverIndexes": [0]}],
         "coverTargets": [{"coverIndex": 4, "coverIndexes": [1, 0]}]}]})",
                                     config.coverTemplatesByName);

    // The second Yard replaces the first as a whole. Index lists keep the order of the file, as
    // with 1 before 0 for cover 4.
    const CoverTemplateConfig& yard = config.coverTemplatesByName.At("Yard");
    EXPECT_EQ(yard.coverCount, 6);
    EXPECT_THAT(yard.redSpawnIndexToCoverIndexes.At(2), ElementsAre(4, 5));
    EXPECT_THAT(yard.blueSpawnIndexToCoverIndexes.At(2), ElementsAre(0));
    EXPECT_THAT(yard.coverIndexToClosestEnemyCoverIndexes.At(4), ElementsAre(1, 0));
}

} // namespace
} // namespace Halberd
