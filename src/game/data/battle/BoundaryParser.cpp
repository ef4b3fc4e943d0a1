/*
 * Turns boundary JSON into Boundary values by way of two private records, which carry the field
 * names and the zero defaults that Boundary itself lacks.
 */
#include "game/data/battle/BoundaryParser.h"

#include "base/json/Json.h"
#include "base/types/JsonReader.h"

namespace Halberd::BoundaryParser {
namespace {

struct BoundaryRecord
{
    static void Describe(TypeBuilder<BoundaryRecord>& type)
    {
        type.Field("min", &BoundaryRecord::min);
        type.Field("max", &BoundaryRecord::max);
        type.Field("value", &BoundaryRecord::value);
    }

    int32_t min = 0;
    int32_t max = 0;
    int32_t value = 0;
};

struct BoundaryFile
{
    static void Describe(TypeBuilder<BoundaryFile>& type) { type.Field("boundaries", &BoundaryFile::boundaries); }

    std::vector<BoundaryRecord> boundaries;
};

} // namespace

void Parse(std::string_view serializedBoundaries, std::vector<Boundary>& boundaries)
{
    // The whole text is read before the caller's list is touched, so a read that throws leaves the
    // old boundaries in place.
    const auto file = JsonReader().Read<BoundaryFile>(Json::Parse(serializedBoundaries));
    // Parsing replaces: two records read into a list of five leave two.
    boundaries.clear();
    for (const BoundaryRecord& record : file.boundaries) {
        boundaries.emplace_back(record.min, record.max, record.value);
    }
}

} // namespace Halberd::BoundaryParser
