/*
 * Turns the constants document into the caller's maps and lists. Parse makes the JSON tree from
 * text and hands it to ParseDocument, which also serves callers that already hold a tree. There
 * the whole document is first read into private row types, one per sheet, and the rows are then
 * copied out in document order. Nothing is cleared on the way, so a caller that wants a fresh
 * result must empty its containers first.
 */
#include "game/data/constants/ConstantParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/helpers/sheets/ConstantSheets.h"

namespace Halberd::ConstantParser {
namespace {

struct ConstantRow
{
    static void Describe(TypeBuilder<ConstantRow>& type)
    {
        type.Field(ConstantHelper::VARIABLE_CRC, &ConstantRow::id);
        type.Field(ConstantHelper::VALUE, &ConstantRow::value);
    }

    uint32_t id = 0;
    float value = 0;
};

struct TipRow
{
    static void Describe(TypeBuilder<TipRow>& type) { type.Field(ConstantHelper::LOADING_STRING, &TipRow::textKey); }

    std::string textKey;
};

struct BackgroundRow
{
    static void Describe(TypeBuilder<BackgroundRow>& type)
    {
        type.Field(ConstantHelper::LOADING_PATH, &BackgroundRow::path);
    }

    std::string path;
};

// Pairs a soldier with a mission. The result is keyed by soldier, so each soldier ends up with one
// mission at most, while one mission may serve several soldiers.
struct CinematicRow
{
    static void Describe(TypeBuilder<CinematicRow>& type)
    {
        type.Field(ConstantHelper::SOLDIER_ID_CRC, &CinematicRow::soldierId);
        type.Field(ConstantHelper::MISSION_ID_CRC, &CinematicRow::missionId);
    }

    uint32_t soldierId = 0;
    uint32_t missionId = 0;
};

struct MusicRow
{
    static void Describe(TypeBuilder<MusicRow>& type)
    {
        type.Field("Music_CRC", &MusicRow::id);
        type.Field("Path", &MusicRow::path);
        type.Field("IsJingle", &MusicRow::isJingle);
        type.Field("IsOneShot", &MusicRow::isOneShot);
    }

    uint32_t id = 0;
    std::string path;
    bool isJingle = false;
    bool isOneShot = false;
};

// Each field name here is a sheet's key in the document, and the row type of its vector decides
// which columns are read from that sheet.
struct ConstantsRoot
{
    static void Describe(TypeBuilder<ConstantsRoot>& type)
    {
        type.Field(ConstantHelper::CONSTANT_DEFINE, &ConstantsRoot::constants);
        type.Field(ConstantHelper::LOADING_TIPS, &ConstantsRoot::tips);
        type.Field(ConstantHelper::LOADING_BG, &ConstantsRoot::backgrounds);
        type.Field(ConstantHelper::ABILITY_CINEMATIC, &ConstantsRoot::cinematics);
        type.Field("Constant_Music", &ConstantsRoot::music);
    }

    std::vector<ConstantRow> constants;
    std::vector<TipRow> tips;
    std::vector<BackgroundRow> backgrounds;
    std::vector<CinematicRow> cinematics;
    std::vector<MusicRow> music;
};

} // namespace

void Parse(std::string_view json, OrderedMap<uint32_t, float>& constantsById, std::vector<std::string>& loadingTips,
           std::vector<std::string>& loadingBackgrounds, OrderedMap<uint32_t, uint32_t>& abilityCinematics,
           OrderedMap<uint32_t, ConstantMusicInfo>& musicInfosById)
{
    // The temporary tree lives until the call returns, which is long enough because the rows hold
    // their own copies of the strings.
    ParseDocument(Json::Parse(json), constantsById, loadingTips, loadingBackgrounds, abilityCinematics, musicInfosById);
}

void ParseDocument(const Json& document, OrderedMap<uint32_t, float>& constantsById,
                   std::vector<std::string>& loadingTips, std::vector<std::string>& loadingBackgrounds,
                   OrderedMap<uint32_t, uint32_t>& abilityCinematics,
                   OrderedMap<uint32_t, ConstantMusicInfo>& musicInfosById)
{
    // The read comes before any output is touched, so if it throws, the caller's containers are as
    // they were.
    const auto root = ConvertingReader().Read<ConstantsRoot>(document);
    for (const ConstantRow& row : root.constants) {
        // With rows of id 7 and value 1, then id 7 and value 2, the map ends with 2 for id 7.
        constantsById.Set(row.id, row.value);
    }
    for (const TipRow& row : root.tips) {
        // Unlike the maps, the lists drop no duplicates: parsing the same document twice into one
        // list gives every tip twice.
        loadingTips.push_back(row.textKey);
    }
    for (const BackgroundRow& row : root.backgrounds) {
        loadingBackgrounds.push_back(row.path);
    }
    for (const CinematicRow& row : root.cinematics) {
        abilityCinematics.Set(row.soldierId, row.missionId);
    }
    for (const MusicRow& row : root.music) {
        // The id is both the key and the first member of the value, so an entry still knows its id
        // when passed on alone. The values follow the member order of ConstantMusicInfo, and
        // swapping the two flags would still compile.
        musicInfosById.Set(row.id, {row.id, row.path, row.isJingle, row.isOneShot});
    }
}

} // namespace Halberd::ConstantParser
