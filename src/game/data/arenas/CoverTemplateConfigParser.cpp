/*
 * Turns the JSON text of the cover templates into CoverTemplateConfig objects and files them by
 * name in the caller's map. ConvertingReader first fills plain records whose Describe functions
 * tie JSON keys to members. Parse then builds one config from each record, and IndexBy turns the
 * record's three lists into lookup tables. The map is not cleared first, so templates under other
 * names stay in it.
 */
#include "game/data/arenas/CoverTemplateConfigParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd::CoverTemplateConfigParser {

namespace {

/// The covers that go with one spawn point, or with one cover.
struct CoverList
{
    // One record type serves all three lists of a template, so it describes both possible keys.
    // Which of the two counts is decided by the IndexBy call in Parse.
    static void Describe(TypeBuilder<CoverList>& type)
    {
        type.Field("spawnIndex", &CoverList::spawnIndex);
        type.Field("coverIndex", &CoverList::coverIndex);
        type.Field("coverIndexes", &CoverList::coverIndexes);
    }

    // The key for redCovers and blueCovers; coverTargets are keyed by coverIndex instead.
    int spawnIndex = 0;
    int coverIndex = 0;
    std::vector<int> coverIndexes;
};

struct TemplateRecord
{
    static void Describe(TypeBuilder<TemplateRecord>& type)
    {
        type.Field("name", &TemplateRecord::name);
        type.Field("coverCount", &TemplateRecord::coverCount);
        type.Field("redCovers", &TemplateRecord::redCovers);
        type.Field("blueCovers", &TemplateRecord::blueCovers);
        type.Field("coverTargets", &TemplateRecord::coverTargets);
    }

    std::string name;
    int coverCount = 0;
    std::vector<CoverList> redCovers;
    std::vector<CoverList> blueCovers;
    std::vector<CoverList> coverTargets;
};

struct TemplatesRoot
{
    static void Describe(TypeBuilder<TemplatesRoot>& type) { type.Field("coverTemplates", &TemplatesRoot::templates); }

    std::vector<TemplateRecord> templates;
};

// The member pointer picks the field that becomes the table's key. With &CoverList::spawnIndex, a
// list with spawnIndex 2 and coverIndexes 4 and 5 becomes the entry 2 -> {4, 5}. An empty input
// gives an empty table.
CoverTemplateConfig::CoverIndexTable IndexBy(int CoverList::* key, const std::vector<CoverList>& lists)
{
    CoverTemplateConfig::CoverIndexTable table;
    for (const CoverList& list : lists) {
        table.Set(list.*key, list.coverIndexes);
    }
    return table;
}

} // namespace

void Parse(std::string_view text, OrderedMap<std::string, CoverTemplateConfig>& coverTemplatesByName)
{
    const auto root = ConvertingReader().Read<TemplatesRoot>(Json::Parse(text));
    for (const TemplateRecord& record : root.templates) {
        CoverTemplateConfig config;
        config.templateName = record.name;
        config.coverCount = record.coverCount;
        config.redSpawnIndexToCoverIndexes = IndexBy(&CoverList::spawnIndex, record.redCovers);
        config.blueSpawnIndexToCoverIndexes = IndexBy(&CoverList::spawnIndex, record.blueCovers);
        config.coverIndexToClosestEnemyCoverIndexes = IndexBy(&CoverList::coverIndex, record.coverTargets);
        // The key comes from the record because config is moved from in the same call.
        coverTemplatesByName.Set(record.name, std::move(config));
    }
}

} // namespace Halberd::CoverTemplateConfigParser
