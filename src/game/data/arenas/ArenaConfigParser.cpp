/*
 * Reads the arena and weather documents into record structs that mirror their JSON, then joins the
 * records by arena id, cinematic id and list position into the configs of an ArenaConfigModel.
 * Arenas are built first and cinematics next, since props are added to cinematics that the model
 * already holds. Spawn points and environment names come from the same arena root but through
 * entry points of their own, and each of these parses the text anew.
 */
#include "game/data/arenas/ArenaConfigParser.h"

#include "base/containers/Lists.h"
#include "base/types/MathCodecs.h"
#include "framework/data/ConvertingReader.h"
#include "game/helpers/battle/ArenaConfigHelper.h"

namespace Halberd {

namespace {

struct CoverRecord
{
    static void Describe(TypeBuilder<CoverRecord>& type)
    {
        type.Field("type", &CoverRecord::coverType);
        type.Field("path", &CoverRecord::path);
    }

    int coverType = 0;
    std::string path;
};

struct ArenaRecord
{
    static void Describe(TypeBuilder<ArenaRecord>& type)
    {
        type.Field(ArenaConfigHelper::KEY_ID, &ArenaRecord::id);
        type.Field(ArenaConfigHelper::KEY_NAME, &ArenaRecord::name);
        type.Field(ArenaConfigHelper::KEY_SCENE, &ArenaRecord::scene);
        type.Field(ArenaConfigHelper::KEY_ENVIRONMENT, &ArenaRecord::environment);
        type.Field(ArenaConfigHelper::KEY_COVERS, &ArenaRecord::covers);
        type.Field("Primary_Bundle", &ArenaRecord::isPrimary);
    }

    int id = 0;
    std::string name;
    std::string scene;
    std::string environment;
    std::vector<CoverRecord> covers;
    bool isPrimary = false;
};

struct SpawnRecord
{
    static void Describe(TypeBuilder<SpawnRecord>& type) { type.Field("position", &SpawnRecord::position); }

    Vector3 position = Math::ZERO;
};

// The whole arena document. Each entry point takes one list from it and drops the other two.
struct ArenasRoot
{
    static void Describe(TypeBuilder<ArenasRoot>& type)
    {
        type.Field(ArenaConfigHelper::ROOT, &ArenasRoot::arenas);
        type.Field(ArenaConfigHelper::ROOT_ENVIRONMENTS, &ArenasRoot::environments);
        type.Field("spawns", &ArenasRoot::spawns);
    }

    std::vector<ArenaRecord> arenas;
    std::vector<std::string> environments;
    std::vector<SpawnRecord> spawns;
};

struct WeatherRow
{
    static void Describe(TypeBuilder<WeatherRow>& type)
    {
        type.Field(ArenaConfigHelper::WEATHERDAYPART_KEY, &WeatherRow::arenaId);
        type.Field("Music", &WeatherRow::music);
        type.Field("Background", &WeatherRow::background);
        type.Field("Preset_Day", &WeatherRow::day);
        type.Field("Preset_Sunset", &WeatherRow::sunset);
        type.Field("Preset_Night", &WeatherRow::night);
        type.Field("Preset_BadWeather", &WeatherRow::badWeather);
    }

    int arenaId = 0;
    std::string music;
    std::string background;
    // The four weights are relative: only their share of the sum counts, so 1, 1, 0, 0 draws like
    // 50, 50, 0, 0.
    int day = 0;
    int sunset = 0;
    int night = 0;
    int badWeather = 0;
};

struct CinematicRow
{
    static void Describe(TypeBuilder<CinematicRow>& type)
    {
        type.Field("Cinematic", &CinematicRow::name);
        type.Field("Cinematic_CRC", &CinematicRow::id);
        type.Field("Soldier_Animation", &CinematicRow::soldierAnimation);
        type.Field("Duration", &CinematicRow::duration);
        type.Field("Music", &CinematicRow::music);
    }

    std::string name;
    uint32_t id = 0;
    // May be empty, in which case ParseCinematic uses the cinematic's name.
    std::string soldierAnimation;
    float duration = 0;
    std::string music;
};

// The order of these rows matters, because vehicles are recorded by their position among the
// paths.
struct PropRow
{
    static void Describe(TypeBuilder<PropRow>& type)
    {
        type.Field("Cinematic_CRC", &PropRow::cinematicId);
        type.Field("Props", &PropRow::path);
        type.Field("Animated", &PropRow::isAnimated);
        type.Field("Vehicle", &PropRow::isVehicle);
    }

    uint32_t cinematicId = 0;
    std::string path;
    bool isAnimated = false;
    bool isVehicle = false;
};

struct PlacementRow
{
    static void Describe(TypeBuilder<PlacementRow>& type)
    {
        type.Field("Arena", &PlacementRow::arenaId);
        type.Field("Cinematic_CRC", &PlacementRow::cinematicId);
        type.Field("Offset_X", &PlacementRow::x);
        type.Field("Offset_Y", &PlacementRow::y);
        type.Field("Offset_Z", &PlacementRow::z);
        type.Field("Flip", &PlacementRow::flip);
    }

    int arenaId = 0;
    uint32_t cinematicId = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    bool flip = false;
};

struct WeatherRoot
{
    static void Describe(TypeBuilder<WeatherRoot>& type)
    {
        type.Field(ArenaConfigHelper::ARENA_ROOT, &WeatherRoot::arenas);
        type.Field("Cinematic_Define", &WeatherRoot::cinematics);
        type.Field("Cinematic_Props", &WeatherRoot::props);
        type.Field("Arena_Cinematic", &WeatherRoot::placements);
    }

    std::vector<WeatherRow> arenas;
    std::vector<CinematicRow> cinematics;
    std::vector<PropRow> props;
    std::vector<PlacementRow> placements;
};

ArenasRoot ParseRoot(std::string_view text)
{
    return ConvertingReader().Read<ArenasRoot>(Json::Parse(text));
}

// Groups the arena's covers by type, in file order within a type. A type without covers gets no
// entry.
ArenaConfig::CoversByType ParseCovers(const ArenaRecord& arena)
{
    ArenaConfig::CoversByType coversByType;
    for (const CoverRecord& record : arena.covers) {
        // The file's number is the enum's value, so 3 means SMALL_NORMAL_LARGE. The cover takes
        // the arena's scene because its bundle is named after it.
        const auto cover = New<CoverConfig>(static_cast<CoverType>(record.coverType), record.path, arena.scene);
        // Covers follow their arena: those of a primary one go to the primary cover bundle.
        cover->AssignToBundle(arena.isPrimary);
        coversByType.GetOrAdd(cover->type).push_back(cover);
    }
    return coversByType;
}

// Joins the two lists in two ways: weights are found by arena id, but music and background by
// position. If the orders differed, an arena would keep its own weights and get another arena's
// music and picture.
void ParseArenas(const std::vector<ArenaRecord>& records, const std::vector<WeatherRow>& rows, ArenaConfigModel& model)
{
    OrderedMap<int, std::vector<int>> weightsByArenaId;
    for (const WeatherRow& row : rows) {
        // In the order of ArenaPresetType, because PrepareArenaPresetWeightedArray turns each
        // position into the enum's value: 0 is DAY and 3 is BAD_WEATHER.
        weightsByArenaId.Add(row.arenaId, {row.day, row.sunset, row.night, row.badWeather});
    }
    for (size_t index = 0; index < records.size(); ++index) {
        const ArenaRecord& record = records[index];
        const auto arena = New<ArenaConfig>();
        // Every arena needs a weather row, since At throws for an id that has none.
        arena->PrepareArenaPresetWeightedArray(weightsByArenaId.At(record.id));
        arena->id = record.id;
        arena->name = record.name;
        arena->scene = record.scene;
        arena->environment = record.environment;
        arena->music = At(rows, index).music;
        arena->backgroundPath = At(rows, index).background;
        arena->coverConfigs = ParseCovers(record);
        // Comes after scene and music are set, as the bundle names are built from both.
        arena->AssignToBundle(record.isPrimary);
        model.arenasById.Set(record.id, arena);
    }
}

CinematicConfig ParseCinematic(const CinematicRow& row)
{
    CinematicConfig cinematic;
    cinematic.id = row.id;
    cinematic.configId = row.name;
    cinematic.duration = row.duration;
    cinematic.soundEventPath = row.music;
    // A cinematic "Intro" with no soldier animation of its own plays the one called "Intro".
    cinematic.soldierAnimation = row.soldierAnimation.empty() ? row.name : row.soldierAnimation;
    return cinematic;
}

// Sorts a prop into the animated or the static list. A vehicle is an ordinary prop whose index in
// that list is noted as well.
void AddProp(const PropRow& row, CinematicConfig& cinematic)
{
    auto& paths = row.isAnimated ? cinematic.animatedPropsPath : cinematic.staticPropsPath;
    auto& vehicles = row.isAnimated ? cinematic.animatedVehiculeIndexes : cinematic.staticVehiculeIndexes;
    if (row.isVehicle) {
        // Has to run before the path is pushed, while the count still equals the index that the
        // path will get. For a static crate followed by a static jeep, the count is 1 at the jeep,
        // so 1 is noted and the paths become crate, jeep.
        vehicles.push_back(Count(paths));
    }
    paths.push_back(row.path);
}

} // namespace

void ArenaConfigParser::ParseSpawns(std::string_view arenaText, std::vector<Vector3>& spawnPositions)
{
    // What the list already holds stays, so the caller clears it before a reload.
    const ArenasRoot root = ParseRoot(arenaText);
    for (const SpawnRecord& spawn : root.spawns) {
        spawnPositions.push_back(spawn.position);
    }
}

void ArenaConfigParser::Parse(std::string_view arenaText, std::string_view weatherText, ArenaConfigModel& model)
{
    // Both texts are read before the model is first changed in the loops of ParseArenas and below.
    const auto weather = ConvertingReader().Read<WeatherRoot>(Json::Parse(weatherText));
    ParseArenas(ParseRoot(arenaText).arenas, weather.arenas, model);
    for (const CinematicRow& row : weather.cinematics) {
        model.cinematicsById.Set(row.id, ParseCinematic(row));
    }
    // Must follow the loop above: At throws for a cinematic that is not yet in the model, and the
    // arenas and cinematics stored by then would remain.
    for (const PropRow& row : weather.props) {
        AddProp(row, model.cinematicsById.At(row.cinematicId));
    }
    for (const PlacementRow& row : weather.placements) {
        // Only the cinematic's id is kept, and it is not looked up here. An arena may have several
        // placements, listed in file order.
        const ArenaCinematicInfo info{row.cinematicId, {row.x, row.y, row.z}, row.flip};
        model.arenaCinematicInfosByArenaId.GetOrAdd(row.arenaId).push_back(info);
    }
}

std::vector<std::string> ArenaEnvironmentParser::Parse(std::string_view text)
{
    // The text need not be the arena file itself, only a document with the same root.
    return ParseRoot(text).environments;
}

} // namespace Halberd
