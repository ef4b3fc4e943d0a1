/*
 * Fills an ItemsConfigModel from the sheets of the items file. ParseDocument checks the root and
 * hands it to a CatalogueReader, whose Read goes through the sheets in a fixed order. Each row is
 * converted to its row type, made into an item by CreateItem where it describes one, and stored in
 * the model. Later steps look up what earlier ones stored: item types by id, then weapons for
 * their chains and costs. The last three functions bypass the model and return parts of the file.
 */
#include "game/data/catalogue/ItemParser.h"

#include "base/containers/Lists.h"
#include "base/containers/OrderedSet.h"
#include "base/text/Numbers.h"
#include "engine/logging/LiveLogger.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"
#include "game/data/SheetRows.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/EventItemConfig.h"
#include "game/data/items/TokenItemConfig.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/helpers/sheets/ItemSheets.h"

#include <fmt/format.h>

namespace Halberd::ItemParser {

namespace {

constexpr char GACHA_ODDS_LIST[] = "Gacha_Odds_List";

/// Any sheet of this file may be absent.
template <class Row>
void ForEachRecord(const Json& file, std::string_view sheet, FunctionRef<void(const Row&)> visit)
{
    // A missing or null sheet is skipped without an error. Each row is converted just before its
    // visit, so the rows ahead of a damaged one have already taken effect.
    if (const Json* rows = file.Find(sheet); rows && !rows->IsNull()) {
        ForEachRow(file, sheet, [&](const Json& row) { visit(ConvertingReader().Read<Row>(row)); });
    }
}

template <class Item = ItemConfig>
Ref<Item> CreateItem(const ItemRow& row)
{
    // Sets only what all item rows share. The type is left at its default, for AddTyped or
    // AddPortrait to set.
    auto item = New<Item>();
    item->id = row.id;
    item->referenceId = row.referenceId;
    item->name = KeyOrDesignText(row.nameKey, row.name);
    item->excelRawName = row.name;
    item->description = row.descriptionKey;
    item->iconPath = row.icon;
    return item;
}

OrderedMap<uint32_t, uint32_t> ReadOddsCategoryIds(const Json& file)
{
    OrderedMap<uint32_t, uint32_t> categoryIdByItemId;
    ForEachRecord<GachaOddsItemRow>(file, GACHA_ODDS_LIST, [&](const GachaOddsItemRow& row) {
        categoryIdByItemId.Set(row.itemId, row.categoryId);
    });
    return categoryIdByItemId;
}

class CatalogueReader
{
public:
    CatalogueReader(const Json& file, ItemsConfigModel& model) : _file(file), _model(model) {}

    /// The order matters: a later sheet may replace an item of an earlier one.
    void Read()
    {
        // First, because AddTyped looks up the type ids of the item and event item sheets.
        ReadTypes();
        ReadSheet(ItemHelper::ITEM_DEFINE, &CatalogueReader::AddItem);
        ReadTokens<TokenItemConfig>(ItemHelper::TOKEN_DEFINE, _model.tokenIdsBySoldierId);
        ReadTokens<TokenItemConfig>(ItemHelper::GUILD_TOKEN_DEFINE, _model.guildTokenIdsBySoldierId);
        ReadTokens<FullTokenItemConfig>("Full_Unlock_Define", _model.fulltokenIdsBySoldierId);
        ReadSheet(ItemHelper::EVENT_ITEM_DEFINE, &CatalogueReader::AddEventItem);

        ReadSheet(ItemHelper::WEAPON_FAMILY_DEFINE, &CatalogueReader::AddWeaponFamily);
        ReadSheet(ItemHelper::WEAPON_DEFINE, &CatalogueReader::AddWeapon);
        // Until here the lists hold weapons in sheet order. The chains need the whole weapon
        // sheet, as a row may name a previous weapon that comes further down.
        for (auto& [soldierId, weaponIds] : _model.orderedWeaponIdsBySoldierId) {
            weaponIds = ToUpgradeChain(weaponIds);
        }
        // After the weapons, since AddWeaponCost writes into an item already in the model.
        ReadSheet("Weapon_Unlock", &CatalogueReader::AddWeaponCost);

        ReadSheet(ItemHelper::ITEM_REFRESH_DEFINE, &CatalogueReader::AddRefillRule);
        ReadSheet("Gacha_Odds_Define", &CatalogueReader::AddOddsCategory);
        _model.gachaOddsCategoryIdByItemId = ReadOddsCategoryIds(_file);
        ReadSheet("Portrait_Item_Define", &CatalogueReader::AddPortrait);
        ReadSheet(ItemHelper::GUILD_EVENT_POINT_DEFINE, &CatalogueReader::AddGuildEventPoint);
    }

private:
    template <class Row>
    void ReadSheet(std::string_view sheet, void (CatalogueReader::*add)(const Row&))
    {
        ForEachRecord<Row>(_file, sheet, [&](const Row& row) { (this->*add)(row); });
    }

    /// An unknown type ends the sheet, but fails the file only if an item needs one of the types that are lost.
    void ReadTypes()
    {
        try {
            // Types read before the bad row stay usable. An item that names a lost one throws in
            // AddTyped.
            ReadSheet(ItemHelper::ITEM_TYPE_DEFINE, &CatalogueReader::AddType);
        } catch (const FormatError& error) {
            LiveLogger::LogError(error.what());
        }
    }

    template <class Token>
    void ReadTokens(std::string_view sheet, OrderedMap<uint32_t, uint32_t>& tokenIdsBySoldierId)
    {
        ForEachRecord<TokenRow>(_file, sheet, [&](const TokenRow& row) {
            const auto token = CreateItem<Token>(row);
            token->soldierId = row.soldierId;
            token->soldierReferenceId = row.soldierReferenceId;

            _model.itemsById.Set(row.id, token);
            tokenIdsBySoldierId.Set(row.soldierId, row.id);
        });
    }

    void AddType(const ItemTypeRow& row) { _typesById.Set(row.id, ParseEnum<ItemType>(row.enumName)); }
    void AddItem(const ItemRow& row) { AddTyped(CreateItem(row), row.typeId); }
    void AddGuildEventPoint(const ItemRow& row) { _model.itemsById.Set(row.id, CreateItem(row)); }

    void AddEventItem(const EventItemRow& row)
    {
        const auto item = CreateItem<EventItemConfig>(row);
        item->description = KeyOrDesignText(row.descriptionKey, row.description);
        item->giftable = Numbers::Parse<bool>(row.giftable);
        item->recharge = Numbers::Parse<bool>(row.recharge);
        AddTyped(item, row.typeId);
    }

    void AddTyped(const Ref<ItemConfig>& item, uint32_t typeId)
    {
        // Type id 0 means that the row names no type: the item keeps its default type and stays
        // out of itemIdsByType.
        if (typeId != 0) {
            item->type = _typesById.At(typeId);
            _model.itemIdsByType.GetOrAdd(item->type).push_back(item->id);
        }
        // Add throws for an id that is already taken, unlike the Set used for tokens, weapons and
        // portraits, which replaces the item.
        _model.itemsById.Add(item->id, item);
    }

    void AddWeaponFamily(const WeaponFamilyRow& row)
    {
        WeaponFamilyConfig& family = _model.weaponFamiliesById.Set(row.id, {});
        family.id = row.id;
        family.referenceId = row.referenceId;
        family.name = KeyOrDesignText(row.nameKey, row.name);
        family.description = KeyOrDesignText(row.descriptionKey, row.description);
        family.iconPath = row.icon;
    }

    void AddWeapon(const WeaponItemRow& row)
    {
        // A skipped row adds nothing to the catalogue or the soldier's list. If no other row
        // supplies its id, GetWeapon throws when a chain or a cost asks for it.
        if (!Numbers::Parse<bool>(row.readable)) {
            return;
        }

        const auto weapon = CreateItem<WeaponItemConfig>(row);
        weapon->tier = row.tier;
        weapon->familyId = row.familyId;
        weapon->smallIconPath = row.smallIcon;
        weapon->modelName = row.model;
        weapon->previousWeaponId = row.previousWeaponId;
        weapon->AssignToBundle(Numbers::Parse<bool>(row.primaryBundle));

        _model.itemsById.Set(row.id, weapon);
        _model.orderedWeaponIdsBySoldierId.GetOrAdd(row.soldierId).push_back(row.id);
    }

    /// The chain that ends in the first weapon that no other upgrades. Side branches are left out.
    std::vector<uint32_t> ToUpgradeChain(const std::vector<uint32_t>& weaponIds) const
    {
        // With weapons 10 (previous 0), 11 (previous 10), 12 (previous 11) and 13 (previous 10),
        // the upgraded ids are 0, 10 and 11. The first weapon outside them is 12, the walk back
        // gives 12, 11, 10, and reversing gives 10, 11, 12. Weapon 13 is the side branch.
        OrderedSet<uint32_t> upgradedIds;
        for (const uint32_t id : weaponIds) {
            upgradedIds.Add(_model.GetWeapon(id).previousWeaponId);
        }
        const uint32_t* lastId = FindFirst(weaponIds, [&](uint32_t id) { return !upgradedIds.Contains(id); });

        std::vector<uint32_t> chain;
        for (uint32_t id = lastId ? *lastId : 0; id != 0; id = _model.GetWeapon(id).previousWeaponId) {
            // A repeated id means that the links run in a circle, which would keep the walk from
            // ever reaching 0.
            if (!AddUnique(chain, id)) {
                throw FormatError(
                    fmt::format("Weapon {} [{}] is an upgrade of itself", _model.GetWeapon(id).referenceId, id));
            }
        }
        std::ranges::reverse(chain);
        return chain;
    }

    void AddWeaponCost(const WeaponUnlockRow& row)
    {
        // GetWeapon is const yet returns a mutable reference, so the cost lands in the item that
        // the catalogue holds.
        _model.GetWeapon(row.weaponId).materialCostByMaterialId.Add(row.materialId, row.price);
    }

    void AddRefillRule(const ItemRefreshRow& row)
    {
        // A maxValue that is not a number becomes UNSET_INT, while an unknown capping or frequence
        // name fails the row.
        const ItemRefreshConfig rule{
            .capping = ParseEnum<ItemRefreshCapping>(row.capping),
            .maxValue = Numbers::TryParse<int>(row.maxValue).value_or(UNSET_INT),
            .frequence = ParseEnum<ItemRefreshFrequence>(row.frequence),
            .interval = row.interval,
            .amount = row.amount,
        };
        _model.itemRefreshesById.Set(row.itemId, rule);
    }

    void AddOddsCategory(const GachaOddsConfig& category)
    {
        _model.gachaOddsById.Set(category.id, category);
        _model.gachaOddsIds.push_back(category.id);
    }

    void AddPortrait(const ItemRow& row)
    {
        const auto portrait = CreateItem(row);
        // The type is fixed here and the row's typeId is not used, so portraits are listed in
        // portraitItemsById and not in itemIdsByType.
        portrait->type = ItemType::PORTRAIT;
        _model.itemsById.Set(row.id, portrait);
        _model.portraitItemsById.Set(row.id, portrait);
    }

    // References only: the document and the model must outlive the reader, which lives for a
    // single Read.
    const Json& _file;
    ItemsConfigModel& _model;
    OrderedMap<uint32_t, ItemType> _typesById;
};

} // namespace

void Parse(std::string_view json, ItemsConfigModel& model)
{
    ParseDocument(Json::Parse(json), model);
}

void ParseDocument(const Json& file, ItemsConfigModel& model)
{
    // Fails a wrong root before any sheet is read, so the model is unchanged.
    if (!file.IsObject()) {
        throw FormatError(fmt::format("The items file is {}, not an object", file.KindName()));
    }
    CatalogueReader(file, model).Read();
}

ItemInfoRoot ParseItemInfoRoot(std::string_view json)
{
    return ConvertingReader().Read<ItemInfoRoot>(Json::Parse(json));
}

WeaponInfoRoot ParseWeaponInfoRoot(std::string_view json)
{
    return ConvertingReader().Read<WeaponInfoRoot>(Json::Parse(json));
}

OrderedMap<uint32_t, uint32_t> ParseItemIdToOddsCategoryId(std::string_view json)
{
    return ReadOddsCategoryIds(Json::Parse(json));
}

} // namespace Halberd::ItemParser
