/*
 * Fills store tiles from offers built in memory and checks the texts, colours, visibility and
 * buttons that result. The fixture fixes the server date, loads the sample texts and registers a
 * small gold loot table, so prices, countdowns and bonuses can be worked out by hand. A test
 * usually makes a tile, changes fields of an offer and calls SetStoreTile again, because the tile
 * is expected to follow the offer when it is refilled. Several tests refill one tile on purpose,
 * to catch anything left from the previous offer. The last two cover the holder that sizes a tile
 * and the widget for real-money prices.
 */
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "game/ui/store/StoreTileWidget.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

// The key under which the fixture registers its gold table and by which FirstBuyCurrencyOffer
// refers to it.
constexpr uint32_t GOLD_TABLE = 9001;
constexpr char NOW[] = "06/15/2026 12:00:00";

/// Store tiles of the game's own template, on offers made by each case, on 15 June 2026 at noon.
class StoreTile : public GameTest
{
protected:
    StoreTile()
    {
        UseEmptyScenes();
        _canvas.AddComponent<Canvas>();
        RectTransform::Of(_canvas).SetSizeDelta({1136, 640});
        // End dates made by EndingIn count from this same moment, so the remaining times are known
        // in advance.
        Get<DateModel>().SetServerUTC(NOW);
        Get<LocalizationModel>().AddContent(ReadSampleTexts());

        const auto reward = New<LootReward>();
        reward->itemId = ItemIdHelper::GOLD;
        // The normal quantity is 100 and the first drop adds 50, so a first purchase brings 150
        // gold.
        reward->maxQuantity = 100;
        reward->firstDropQuantity = 50;
        const auto table = New<LootTable>();
        table->id = GOLD_TABLE;
        table->singleLootRewards.push_back(reward);
        Get<LootTablesConfigModel>().lootTablesById.Set(GOLD_TABLE, table);
    }

    // The name matters beyond the lookup: the tile's button is found under the tile's name
    // followed by "_Mask", so the default gives "Tile_Mask".
    StoreTileWidget& MakeTile(std::string_view name = "Tile")
    {
        SceneObject& object = Instantiate(*Resources::Load<Template>("UI/Store/StoreTile"), &_canvas);
        object.SetName(std::string(name));
        RunFrames(1);
        return object.RequireComponent<StoreTileWidget>();
    }

    // A plain bundle for 300 cash, with no end date, stock or loot set here; the tests change just
    // the fields they are about.
    static Ref<StoreOffer> Offer()
    {
        const auto offer = New<StoreOffer>();
        offer->reference = 1;
        offer->nameKey = "STORE_OFFER_CONTENT";
        offer->currencyType = ItemIdHelper::CASH;
        offer->price = 300;
        offer->category = StoreCategoryIdHelper::BUNDLES_ID;
        offer->isTimeZoneGlobal = true;
        return offer;
    }

    /// Gold, whose first purchase brings the table's first-drop bonus.
    static Ref<StoreOffer> FirstBuyCurrencyOffer()
    {
        const Ref<StoreOffer> offer = Offer();
        offer->category = StoreCategoryIdHelper::CURRENCY_ID;
        offer->lootReferences = {GOLD_TABLE};
        offer->firstBuy = true;
        return offer;
    }

    static Ref<Sprite> Icon() { return Resources::Load<Sprite>("UI/ItemIcons/CASH"); }

    // AddHours takes hours, so the seconds are divided by 3600.0. The decimal divisor matters: 90
    // seconds become 0.025 hours, where whole-number division would give 0.
    static std::string EndingIn(int seconds) { return DateTime::Parse(NOW).AddHours(seconds / 3600.0).ToText(); }

    static CustomText& Text(StoreTileWidget& tile, std::string_view path)
    {
        return tile.Owner().Find(path)->RequireComponent<CustomText>();
    }

    // Tells whether the object itself is switched on, whatever the state of its parents.
    static bool IsShown(StoreTileWidget& tile, std::string_view path)
    {
        return tile.Owner().Find(path)->IsActiveSelf();
    }

    // Made by the member initialiser, so it already exists when the constructor's body adds the
    // Canvas component.
    SceneObject& _canvas = SceneObject::Create("Canvas");
};

TEST_F(StoreTile, PriceClaimAndReductionFollowTheOffer)
{
    struct Case
    {
        std::string label;
        uint32_t price;
        uint32_t oldPrice;
        int freeStack;
        int freeCurrentStack;
        std::string priceText;
        bool isReduced;
        std::string reduction;
        Color band;
    };
    const Color plain = *Color::FromHtml(StoreTileWidget::DEFAULT_BORDER_COLOR);
    const Color free = *Color::FromHtml(StoreTileWidget::FREE_BORDER_COLOR);
    // A price of 99999 is written in full while 150000 becomes 150K. From 200 down to 150 is 50 /
    // 200 = 25% off, and an equal old price is no reduction. The free pulls cost 300 on paper, but
    // the two still available turn the price into a claim.
    const Case cases[] = {
        {"priced", 99999, 0, 0, 0, "99999", false, "", plain},
        {"shortened", 150000, 0, 0, 0, "150K", false, "", plain},
        {"reduced", 150, 200, 0, 0, "150", true, "-25%", plain},
        {"old price equal", 150, 150, 0, 0, "150", false, "", plain},
        {"free", 0, 0, 0, 0, "CLAIM", false, "", free},
        {"free pulls", 300, 0, 3, 2, "CLAIM (2)", false, "", free},
    };
    // One tile serves all the cases in order, so "old price equal" also proves that the reduction
    // of the case before is hidden again.
    StoreTileWidget& tile = MakeTile();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.label);
        const Ref<StoreOffer> offer = Offer();
        offer->price = entry.price;
        offer->oldPrice = entry.oldPrice;
        // Just the free pulls case has a stack, so the other cases keep the offer's default type.
        if (entry.freeStack > 0) {
            offer->type = StoreOfferTypeEnum::GACHA;
            offer->freeStack = entry.freeStack;
            offer->freeCurrentStack = entry.freeCurrentStack;
        }
        tile.SetStoreTile(offer, Icon(), true, nullptr);

        EXPECT_EQ(Text(tile, "BottomBar/Price/Row/Amount").GetText(), entry.priceText);
        EXPECT_EQ(IsShown(tile, "BottomBar/Price/Old"), entry.isReduced);
        EXPECT_EQ(IsShown(tile, "Reduction"), entry.isReduced);
        if (entry.isReduced) {
            EXPECT_EQ(Text(tile, "Reduction/Amount").GetText(), entry.reduction);
            EXPECT_EQ(Text(tile, "BottomBar/Price/Old").GetText(), "200");
        }
        // The band turns to the free colour for a zero price and for available free pulls alike.
        EXPECT_EQ(tile.currentBorderColor, entry.band);
    }
}

TEST_F(StoreTile, ACurrencyOfferShowsItsFirstBuyBonusOverItsQuantity)
{
    StoreTileWidget& tile = MakeTile();
    const Ref<StoreOffer> offer = FirstBuyCurrencyOffer();
    tile.SetStoreTile(offer, Icon(), true, nullptr);

    // The amount includes the bonus, 100 + 50 = 150, while the usual 100 stays beside it as the
    // old quantity and the bonus line shows the 50 by itself.
    EXPECT_EQ(Text(tile, "Lines/Quantity/Amount").GetText(), "x150");
    EXPECT_EQ(Text(tile, "Lines/Quantity/Amount").GetColor(), CustomColorHelper::ORANGE_YELLOW);
    EXPECT_TRUE(IsShown(tile, "Lines/Quantity/Old"));
    EXPECT_EQ(Text(tile, "Lines/Quantity/Old").GetText(), "100");
    SceneObject& bonuses = *tile.Owner().Find("Lines/Bonuses");
    ASSERT_EQ(bonuses.ChildCount(), 1);
    EXPECT_EQ(bonuses.Child(0).Find("Amount")->RequireComponent<CustomText>().GetText(), "50");

    // The same offer object is changed and handed over again, as after a first purchase: the
    // quantity falls back to 100.
    offer->firstBuy = false;
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    EXPECT_EQ(Text(tile, "Lines/Quantity/Amount").GetText(), "x100");
    EXPECT_FALSE(IsShown(tile, "Lines/Quantity/Old"));
    // The bonus line is switched off rather than removed, so it can still be reached as child 0.
    EXPECT_FALSE(bonuses.Child(0).IsActiveSelf());

    // The offer still refers to the gold table, yet a bundle shows no quantity line.
    offer->category = StoreCategoryIdHelper::BUNDLES_ID;
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    EXPECT_FALSE(IsShown(tile, "Lines/Quantity/Amount"));
}

// The store's list hands a tile that showed a currency offer to a bundle when its tab changes.
TEST_F(StoreTile, ATileReusedForABundleShowsNoBonusLineOfTheOfferBefore)
{
    StoreTileWidget& tile = MakeTile();
    tile.SetStoreTile(FirstBuyCurrencyOffer(), Icon(), true, nullptr);
    SceneObject& bonuses = *tile.Owner().Find("Lines/Bonuses");
    ASSERT_EQ(bonuses.ChildCount(), 1);
    // Without a visible bonus line beforehand, finding it hidden afterwards would prove nothing.
    ASSERT_TRUE(bonuses.Child(0).IsActiveSelf());

    tile.SetStoreTile(Offer(), Icon(), true, nullptr);
    EXPECT_FALSE(bonuses.Child(0).IsActiveSelf());
}

TEST_F(StoreTile, TheCountdownTagsAndFrequencyFollowTheEndDateAndStock)
{
    StoreTileWidget& tile = MakeTile();
    const Ref<StoreOffer> offer = Offer();
    offer->quantity = 3;
    offer->stock = 2;
    // A refresh value of 24 reads as a daily restock, and a stock of 2 out of a quantity of 3 as
    // "2/3".
    offer->refreshValue = 24;

    // The tile counts down to a safety margin before the end date, so the margin is added here to
    // leave 3599 seconds: just under an hour, which turns the timer red and marks the tag as
    // urgent.
    offer->endDate = EndingIn(3599 + StoreOffer::TIME_EXPIRATION_SECURITY_IN_SECONDS);
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    EXPECT_TRUE(IsShown(tile, "Timer/Text"));
    EXPECT_THAT(Text(tile, "Timer/Text").GetText(), testing::StartsWith("ENDS IN: "))
        << "no space before an English colon";
    EXPECT_EQ(Text(tile, "Timer/Text").GetColor(), CustomColorHelper::ALERT_RED);
    EXPECT_TRUE(IsShown(tile, "Lines/Frequency"));
    EXPECT_EQ(Text(tile, "Lines/Frequency/Count").GetText(), "2/3");
    EXPECT_EQ(Text(tile, "Lines/Frequency/Period").GetText(), "RESTOCKED DAILY");
    SceneObject& tags = *tile.Owner().Find("Tags");
    ASSERT_GE(tags.ChildCount(), 1);
    EXPECT_TRUE(tags.Child(0).IsActiveSelf());
    EXPECT_TRUE(tags.Child(0).Find("Urgent")->IsActiveSelf());

    // Slightly over an hour, which keeps the timer yellow. The two spare seconds keep the
    // remaining time above 3600 even if the clock moves on a moment before the tile reads it.
    offer->endDate = EndingIn(3602 + StoreOffer::TIME_EXPIRATION_SECURITY_IN_SECONDS);
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    EXPECT_EQ(Text(tile, "Timer/Text").GetColor(), CustomColorHelper::LIGHT_YELLOW);

    // An end 102 days away is too distant for a countdown or a tag, and a quantity of 0 means
    // there is no stock to count.
    offer->endDate = EndingIn(102 * 24 * 3600);
    offer->quantity = 0;
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    EXPECT_FALSE(IsShown(tile, "Timer/Text"));
    EXPECT_FALSE(tags.Child(0).IsActiveSelf());
    EXPECT_FALSE(IsShown(tile, "Lines/Frequency"));
}

TEST_F(StoreTile, ASoldOutOfferIsLockedUntilItsStockComesBack)
{
    StoreTileWidget& tile = MakeTile();
    const Ref<StoreOffer> offer = Offer();
    offer->quantity = 1;
    offer->stock = 0;
    offer->endDate = EndingIn(3 * 3600);
    // 90 seconds are 1m 30, which drops to 1m 29 as soon as the clock moves; the prefix "1m 2"
    // below accepts anything from 1m 20 to 1m 29.
    offer->stockRefresh = EndingIn(90);
    tile.SetStoreTile(offer, Icon(), true, nullptr);

    EXPECT_TRUE(IsShown(tile, "Disabled"));
    EXPECT_EQ(Text(tile, "OutOfStock/Label").GetText(), "SOLD OUT");
    // The clock has gone on a little since the tile was filled.
    EXPECT_TRUE(Text(tile, "OutOfStock/Refresh").SeenText().starts_with("BACK IN : 1m 2"))
        << Text(tile, "OutOfStock/Refresh").SeenText();
    // The offer ends in three hours and would have a countdown, but being sold out hides it in
    // favour of the restock time.
    EXPECT_FALSE(IsShown(tile, "Timer/Text"));
    EXPECT_FALSE(tile.Owner().Find("Tile_Mask")->RequireComponent<HB_BaseButton>().interactable);

    // One second past the restock time. The tick is announced by hand and SetStoreTile is not
    // called again, so the tile has to restore the stock and unlock itself on the clock's signal.
    Get<DateModel>().SetServerUTC(EndingIn(91));
    Get<TimeModel>().NotifyClockTicked();
    EXPECT_EQ(offer->stock, 1u);
    EXPECT_FALSE(IsShown(tile, "Disabled"));
    EXPECT_TRUE(tile.Owner().Find("Tile_Mask")->RequireComponent<HB_BaseButton>().interactable);
}

/// The Russian recruit crate's name takes two lines, the second of which once stood under the band.
TEST_F(StoreTile, ACratesNextFreeBandStandsUnderItsWholeName)
{
    // Culture and texts change before the tile is made, so its name is laid out in Russian.
    Get<LocalizationModel>().SetCulture(CultureHelper::RU_RU);
    Get<LocalizationModel>().AddContent(ReadSampleTexts(CultureHelper::RU_RU));
    StoreTileWidget& tile = MakeTile();
    const Ref<StoreOffer> offer = Offer();
    offer->type = StoreOfferTypeEnum::GACHA;
    offer->nameKey = "GACHA_OFFER_DEFINE_NAME_RECRUIT_CRATE";
    offer->freeStack = 1;
    offer->freeHours = 24;
    // The next free pull is a minute short of the full 24 hours away, as if the last one had just
    // been taken, so the tile shows the waiting band.
    offer->freeNext = EndingIn(24 * 3600 - 60);
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    RunFrames(2);

    CustomText& name = Text(tile, "TopBar/Title");
    // The two lines are a condition of the test: a name on one line would not show whether the
    // band keeps clear of the second.
    ASSERT_EQ(name.GetLayout().Lines().size(), 2u) << name.SeenText();
    ASSERT_TRUE(IsShown(tile, "OutOfStock"));
    EXPECT_EQ(Text(tile, "OutOfStock/Label").GetLayout().GetFault(), TextLayout::Fault::NONE)
        << Text(tile, "OutOfStock/Label").SeenText();
    // Both rectangles are measured in the tile's own space, so their edges can be compared
    // directly.
    const auto bounds = [&](std::string_view path) {
        return RectTransform::Of(*tile.Owner().Find(path)).BoundsIn(tile.Owner().transform);
    };
    const Rect bar = bounds("TopBar");
    const Rect band = bounds("OutOfStock");
    // The two are apart when either one ends at or before the point where the other begins;
    // touching edges are allowed.
    EXPECT_TRUE(band.YMax() <= bar.y || bar.YMax() <= band.y) << "the band overlaps the name's bar";
}

TEST_F(StoreTile, ATapReportsTheOfferByItsKindOfPrice)
{
    StoreTileWidget& tile = MakeTile();
    std::vector<std::string> calls;
    // The three signals write to one list, so the test checks their order as well as their number:
    // the signal for the kind of price comes first, then the general one.
    tile.onGameMoneyTileClicked().Bind({&tile, [&](StoreOffer&) { calls.push_back("game"); }});
    tile.onRealMoneyTileClicked().Bind({&tile, [&](StoreOffer&) { calls.push_back("real"); }});
    tile.onClick().Bind({&tile, [&](StoreOffer&) { calls.push_back("any"); }});
    const Ref<StoreOffer> offer = Offer();
    tile.SetStoreTile(offer, Icon(), true, nullptr);
    tile.Owner().Find("Tile_Mask")->RequireComponent<HB_BaseButton>().Click();
    offer->isRealMoney = true;
    // The tile is refilled after the offer turns into a real-money one, this time without an icon,
    // which must not keep the tap from being reported.
    tile.SetStoreTile(offer, nullptr, true, nullptr);
    tile.Owner().Find("Tile_Mask")->RequireComponent<HB_BaseButton>().Click();

    EXPECT_EQ(calls, (std::vector<std::string>{"game", "any", "real", "any"}));
}

// The button takes its name from its tile, so buttons of tiles in one list can be told apart by
// name.
TEST_F(StoreTile, TilesOfOneListHaveButtonsOfTheirOwnNames)
{
    StoreTileWidget& first = MakeTile("Tile0");
    StoreTileWidget& second = MakeTile("Tile1");
    first.SetStoreTile(Offer(), Icon(), true, nullptr);
    second.SetStoreTile(Offer(), Icon(), true, nullptr);
    EXPECT_NE(first.Owner().Find("Tile0_Mask"), nullptr);
    EXPECT_NE(second.Owner().Find("Tile1_Mask"), nullptr);
}

TEST_F(StoreTile, AHolderOfTheStoresRowGivesItsTileItsWholeHeight)
{
    SceneObject& holder = Instantiate(*Resources::Load<Template>("UI/Store/StoreTileHolder"), &_canvas);
    RectTransform::Of(holder).SetSizeDelta({224, 480});
    // Init creates the tile below the holder and names it "StoreTile0"; the lookup on the next
    // line depends on that.
    holder.RequireComponent<ScrollableStoreTile>().Init({});
    const RectTransform& tile = RectTransform::Of(*holder.Find("StoreTile0"));
    EXPECT_EQ(tile.Size(), Vector2(224, 480));

    // A squarer screen's row is taller: the tile follows, and keeps its width.
    RectTransform::Of(holder).SetSizeDelta({224, 600});
    // No frame has run since the holder was resized, so the new height must reach the tile through
    // its layout at once.
    EXPECT_EQ(tile.Size(), Vector2(224, 600));
    EXPECT_EQ(tile.GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(StoreTile, ARealMoneyPriceComesFromThePlatformsProduct)
{
    SceneObject& object = Instantiate(*Resources::Load<Template>("UI/Store/RealMoneyPrice"), &_canvas);
    RealMoneyPriceWidget& widget = object.RequireComponent<RealMoneyPriceWidget>();
    CustomText& price = object.Find("Row/Price")->RequireComponent<CustomText>();
    const Ref<StoreOffer> offer = Offer();
    offer->name = "starter";
    offer->isRealMoney = true;

    // A real-money offer without a product is reported with the offer's name, and the price stays
    // empty instead of falling back on the offer's own 300.
    widget.Populate(offer.Get());
    EXPECT_EQ(console.Take("[RealMoneyPriceWidget] offer product is null: starter"), 1);
    EXPECT_EQ(price.GetText(), "");
    EXPECT_FALSE(object.Find("Reduced")->IsActiveSelf());

    offer->product = New<StoreProduct>();
    // This product has no formatted price, so the text is put together from the number and the
    // currency code as "4.99EUR". The old product has a formatted price, which is shown as it is.
    offer->product->price = 4.99f;
    offer->product->currency_iso = "EUR";
    offer->oldProduct = New<StoreProduct>();
    offer->oldProduct->formattedPrice = "9,99 €";
    widget.Populate(offer.Get());
    EXPECT_EQ(price.GetText(), "4.99EUR");
    EXPECT_TRUE(object.Find("Reduced")->IsActiveSelf());
    EXPECT_EQ(object.Find("Row/Former")->RequireComponent<CustomText>().GetText(), "9,99 €");
}

} // namespace
} // namespace Testing
