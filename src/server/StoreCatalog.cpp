/*
 * Turns the store's table file into one catalogue in memory and answers look-ups in it. Read walks
 * the sheets one after another and checks the offers once the products are in, since an offer
 * names its products by id and could not be judged sooner. The look-ups scan the lists from the
 * front, so the first of several equal keys wins, and give nullptr when nothing matches. What they
 * return points into the catalogue's own vectors: it is valid only while the catalogue lives and
 * those vectors are left unchanged.
 */
#include "server/StoreCatalog.h"

#include "base/json/JsonConversions.h"
#include "game/data/SheetRows.h"

namespace GameServer {
namespace {

std::string TextOf(const Json& row, std::string_view column)
{
    return ConvertTo<std::string>(row.At(column));
}

/// 0 for an empty cell.
uint32_t ReferenceOf(const Json& row, std::string_view column)
{
    // A row without the column counts like one with an empty cell, so an offer sold for real money
    // may leave its currency out.
    const Json* cell = row.Find(column);
    return cell && !cell->IsNull() ? ConvertTo<uint32_t>(*cell) : 0;
}

} // namespace

StoreCatalog StoreCatalog::Read(const Json& file)
{
    StoreCatalog catalog;
    ForEachRow(file, "Store_Category",
               [&](const Json& row) { catalog.categories.Add(TextOf(row, "Category_ID"), TextOf(row, "Name")); });
    ForEachRow(file, "Store_Offer", [&](const Json& row) {
        catalog.offers.push_back({
            .reference = ConvertTo<uint32_t>(row.At("Offer_ID_CRC")),
            .identifier = TextOf(row, "Offer_ID"),
            .category = TextOf(row, "Category"),
            .currency = ReferenceOf(row, "Currency_CRC"),
            .product = TextOf(row, "Product"),
            .oldProduct = TextOf(row, "Old_Product"),
            .price = ConvertTo<int>(row.At("Price")),
            .oldPrice = ConvertTo<int>(row.At("Old_Price")),
            .lootTable = ConvertTo<uint32_t>(row.At("Loot_CRC")),
            .limit = ConvertTo<int>(row.At("Limit")),
            .refreshHours = ConvertTo<int>(row.At("Refresh_Hours")),
            .priority = ConvertTo<int>(row.At("Priority")),
            .endsDaily = ConvertTo<bool>(row.At("Ends_Daily")),
            .nameKey = TextOf(row, "loc_name"),
            .descriptionKey = TextOf(row, "loc_description"),
            .image = TextOf(row, "Image"),
            .borderColor = TextOf(row, "Border"),
            .tag = TextOf(row, "Tag"),
        });
    });
    ForEachRow(file, "Store_Product", [&](const Json& row) {
        catalog.products.push_back({
            .id = TextOf(row, "Product_ID"),
            .type = TextOf(row, "Type"),
            .itemType = TextOf(row, "Item_Type"),
            .tier = TextOf(row, "Tier"),
            .price = ConvertTo<float>(row.At("Price")),
            .currency = TextOf(row, "Currency"),
            .title = TextOf(row, "Title"),
            .description = TextOf(row, "Description"),
        });
    });
    // Runs after both sheets are read, as FindProduct searches the finished product list. The
    // first bad offer ends the whole reading, so no partly valid catalogue is returned.
    for (const StoreOfferRule& offer : catalog.offers) {
        const bool isRealMoney = !offer.product.empty();
        // The two sides are equal when an offer has both ways of paying or neither. With an empty
        // product and currency 0 it is false == false, with a product and currency 7 true == true,
        // and both throw; exactly one of the two passes. An old product must be known too whenever
        // it is named, even for an offer sold for a currency.
        if (isRealMoney == (offer.currency != 0) || (isRealMoney && !catalog.FindProduct(offer.product)) ||
            (!offer.oldProduct.empty() && !catalog.FindProduct(offer.oldProduct))) {
            throw FormatError("The store's offer " + offer.identifier +
                              " needs either a currency or a product that the platform's store sells");
        }
    }
    ForEachRow(file, "Store_Contextual_Offer", [&](const Json& row) {
        ContextualOfferRule rule{
            .trigger = ConvertTo<int>(row.At("Trigger")),
            .descriptionKey = TextOf(row, "loc_description"),
            .button = static_cast<ContextualOfferRule::Button>(ConvertTo<int>(row.At("Button"))),
        };
        // The columns are taken in this order, which becomes the order of the offers. A column
        // that the row lacks is skipped, so a row with only the first gives a list of one.
        for (const char* column : {"First_Offer_CRC", "Second_Offer_CRC"}) {
            if (const Json* offer = row.Find(column)) {
                rule.offers.push_back(ConvertTo<uint32_t>(*offer));
            }
        }
        catalog.contextualOffers.push_back(std::move(rule));
    });
    ForEachRow(file, "Store_Advert", [&](const Json& row) {
        StoreAdvertRule rule{
            .name = TextOf(row, "Name"),
            .after = ConvertTo<uint32_t>(row.At("After_CRC")),
            .titleKey = TextOf(row, "loc_title"),
            .descriptionKey = TextOf(row, "loc_description"),
            .background = TextOf(row, "Background"),
            .itemImage = TextOf(row, "Item_Image"),
        };
        for (const char* column : {"First_Offer_CRC", "Second_Offer_CRC"}) {
            if (const Json* offer = row.Find(column)) {
                rule.offers.push_back(ConvertTo<uint32_t>(*offer));
            }
        }
        catalog.adverts.push_back(std::move(rule));
    });
    ForEachRow(file, "Store_Hub_Banner", [&](const Json& row) {
        // Each row replaces the banner of the one before, so the last row counts; without rows the
        // banner stays unset.
        catalog.banner = StoreBannerRule{
            .offer = ConvertTo<uint32_t>(row.At("Offer_CRC")),
            .titleKey = TextOf(row, "loc_title"),
            .icon = TextOf(row, "Icon"),
        };
    });
    return catalog;
}

const StoreOfferRule* StoreCatalog::Find(uint32_t reference) const
{
    const auto found = std::ranges::find(offers, reference, &StoreOfferRule::reference);
    return found == offers.end() ? nullptr : &*found;
}

const StoreOfferRule* StoreCatalog::FindByProduct(std::string_view productId) const
{
    const auto found = std::ranges::find(offers, productId, &StoreOfferRule::product);
    // Offers sold for a currency have an empty product, so an empty id would otherwise find the
    // first of those.
    return found == offers.end() || productId.empty() ? nullptr : &*found;
}

const StoreProductRule* StoreCatalog::FindProduct(std::string_view id) const
{
    const auto found = std::ranges::find(products, id, &StoreProductRule::id);
    return found == products.end() ? nullptr : &*found;
}

const ContextualOfferRule* StoreCatalog::FindContextual(int trigger) const
{
    const auto found = std::ranges::find(contextualOffers, trigger, &ContextualOfferRule::trigger);
    return found == contextualOffers.end() ? nullptr : &*found;
}

} // namespace GameServer
