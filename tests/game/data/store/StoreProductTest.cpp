/*
 * Follows a price from the product to the offer that sells it. A product keeps the text it was
 * given, or writes one from its number, currency and the current culture. An offer for real money
 * holds no price of its own: `Initialize` looks up its products by pack name, and until then the
 * price getters return placeholders. An offer that finds no product fails validation, which keeps
 * it out of the store.
 */
#include "game/data/store/StoreProduct.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "support/game/LocalizedTest.h"

namespace Halberd {
namespace {

using StoreProductTest = Testing::LocalizedTest;

TEST_F(StoreProductTest, APriceWithoutTheStoresTextIsWrittenInTheCultureWithItsCurrency)
{
    StoreProduct product;
    product.price = 4.99f;
    product.currency_iso = "EUR";
    product.TryUpdateFormattedPrice();
    EXPECT_EQ(product.formattedPrice, "4.99EUR");

    Texts().SetCulture(CultureHelper::FR_FR);
    // A new product is needed after the change of culture, because the first already has a text
    // and would keep it.
    StoreProduct french;
    french.price = 4.99f;
    french.currency_iso = "EUR";
    french.TryUpdateFormattedPrice();
    EXPECT_EQ(french.formattedPrice, "4,99EUR");

    StoreProduct free;
    free.TryUpdateFormattedPrice();
    // With neither price nor currency set, the number stands alone.
    EXPECT_EQ(free.formattedPrice, "0");

    // The store's own text stays, even an empty one.
    StoreProduct given;
    given.formattedPrice = "";
    given.TryUpdateFormattedPrice();
    EXPECT_EQ(given.formattedPrice, "");
}

TEST_F(StoreProductTest, TheTextFormNamesWhatIsSet)
{
    // Unset texts are left out of the line, while the price and the verified flag appear even at
    // their defaults.
    EXPECT_EQ(StoreProduct().ToString(), "Product: | price: 0 | verified: False");

    StoreProduct product;
    product.id = "halberd.gold.crate";
    product.tier = "12";
    product.currency_iso = "EUR";
    product.price = 4.99f;
    product.formattedPrice = "€4.99";
    product.verified = true;
    EXPECT_EQ(product.ToString(), "Product: | id: halberd.gold.crate | tier: 12 | currency_iso: EUR | price: 4.99 | "
                                  "formattedPrice: €4.99 | verified: True");
}

TEST_F(StoreProductTest, ARealMoneyOfferIsBoundToItsProductsAndPricedByThem)
{
    IAPModel iap;
    StoreModel store;
    const LootTablesConfigModel loot;
    auto crate = New<StoreProduct>();
    crate->id = "crate";
    crate->price = 4.99f;
    crate->formattedPrice = "€4.99";
    crate->verified = true;
    auto list = New<StoreProduct>();
    list->id = "crate.list";
    list->price = 7.99f;
    list->verified = true;
    // The key in this map is what an offer's `packName` and `oldPackName` are matched against.
    iap.products.Set("crate", crate);
    iap.products.Set("crate.list", list);

    StoreOffer offer;
    offer.isRealMoney = true;
    // The reference and the loot are there for the validity check further down; the price does not
    // depend on them.
    offer.reference = 1;
    offer.lootReferences = {1};
    // Before `Initialize` the offer has no product, so the text is a placeholder and the number 0
    // rather than an error.
    EXPECT_EQ(offer.GetFormattedPrice(), "??");
    EXPECT_EQ(offer.GetPrice(), 0);
    offer.packName = "crate";
    offer.oldPackName = "crate.list";
    offer.Initialize(iap, store, loot, false);
    EXPECT_EQ(offer.product, crate);
    EXPECT_EQ(offer.GetPrice(), 4.99f);
    EXPECT_EQ(offer.GetFormattedPrice(), "€4.99");
    EXPECT_TRUE(offer.HasOldPrice());
    EXPECT_EQ(offer.GetOldPrice(), 7.99f);
    // The list product has no text of its own, so this one is written from its number, with the
    // sign behind it, unlike the "€4.99" that the store supplied.
    EXPECT_EQ(offer.GetOldFormattedPrice(), "7.99€");
    EXPECT_TRUE(store.IsOfferDataValid(&offer));

    // A product that the platform's store did not list leaves the offer without a price, and out of the store.
    offer.packName = "unlisted";
    // A second `Initialize` has to clear the product bound by the first; otherwise the offer would
    // go on selling the crate under a new pack name.
    offer.Initialize(iap, store, loot, false);
    EXPECT_FALSE(offer.product);
    EXPECT_FALSE(store.IsOfferDataValid(&offer));
    EXPECT_EQ(console.Take("the platform's store has no product unlisted"), 1);
}

} // namespace
} // namespace Halberd
