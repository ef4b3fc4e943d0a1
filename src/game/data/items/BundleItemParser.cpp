/*
 * Reads the bundles' JSON into the item maps that the caller passes in. The text holds two flat
 * lists, one naming the bundles and one with a row for each item inside them. The first pass
 * creates the bundles and the second finds them again by id to add their contents.
 */
#include "game/data/items/BundleItemParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/items/BundleItemConfig.h"

namespace Halberd::BundleItemParser {

namespace {

using ItemsById = OrderedMap<uint32_t, Ref<ItemConfig>>;
using ItemIdsByType = OrderedMap<ItemType, std::vector<uint32_t>>;

struct BundleRow
{
    static void Describe(TypeBuilder<BundleRow>& type)
    {
        type.Field("Bundle_Key", &BundleRow::referenceId);
        type.Field("Bundle_Key_CRC", &BundleRow::id);
        type.Field("Name", &BundleRow::name);
        type.Field("Icon", &BundleRow::icon);
    }

    std::string referenceId;
    uint32_t id = 0;
    std::string name;
    std::string icon;
};

struct ContentRow
{
    static void Describe(TypeBuilder<ContentRow>& type)
    {
        type.Field("Bundle_Key_CRC", &ContentRow::bundleId);
        type.Field("Item_ID_CRC", &ContentRow::itemId);
        type.Field("Quantity", &ContentRow::quantity);
        type.Field("FirstBonus", &ContentRow::firstBonus);
    }

    uint32_t bundleId = 0;
    uint32_t itemId = 0;
    int quantity = 0;
    int firstBonus = 0;
};

struct BundlesRoot
{
    static void Describe(TypeBuilder<BundlesRoot>& type)
    {
        type.Field("Bundle_Define", &BundlesRoot::bundles);
        type.Field("Bundle_Item_List", &BundlesRoot::contents);
    }

    std::vector<BundleRow> bundles;
    std::vector<ContentRow> contents;
};

// The id goes into both maps, so the bundle can be found directly or by its type. A repeated id
// would be listed twice under the type.
void ParseDefines(const std::vector<BundleRow>& rows, ItemsById& itemsById, ItemIdsByType& itemIdsByType)
{
    for (const BundleRow& row : rows) {
        const auto bundle = New<BundleItemConfig>();
        bundle->id = row.id;
        bundle->referenceId = row.referenceId;
        bundle->name = row.name;
        bundle->iconPath = row.icon;

        itemsById.Set(row.id, bundle);
        itemIdsByType.GetOrAdd(ItemType::BUNDLE).push_back(row.id);
    }
}

// The three pushes belong together, as they keep the lists parallel. Rows for items 100 and 200
// with quantities 5 and 3 give `itemIds` 100, 200 and `quantities` 5, 3.
void ParseItems(const std::vector<ContentRow>& rows, const ItemsById& itemsById)
{
    for (const ContentRow& row : rows) {
        // The map holds items of any kind, so the cast throws if a row's bundle id belongs to
        // something else.
        auto& bundle = CastOrThrow<BundleItemConfig>(*itemsById.At(row.bundleId));
        bundle.itemIds.push_back(row.itemId);
        bundle.quantities.push_back(row.quantity);
        bundle.firstBonus.push_back(row.firstBonus);
    }
}

} // namespace

void ParseBundles(ItemsById& itemsById, ItemIdsByType& itemIdsByType, std::string_view json)
{
    const auto root = ConvertingReader().Read<BundlesRoot>(Json::Parse(json));
    // The bundles must be in the map before their contents are read, because the second pass
    // creates none itself.
    ParseDefines(root.bundles, itemsById, itemIdsByType);
    ParseItems(root.contents, itemsById);
}

} // namespace Halberd::BundleItemParser
