/*
 * Checks what item tiles show for a given quantity, style and item, and that their texts fit in
 * every language. Each test instantiates a real template under one canvas, calls the tile's
 * setters and reads the result back from its child objects by path. Tiles are often set more than
 * once within a test, because a setter must also undo what an earlier call left behind. Tests
 * about names and labels load the configuration and texts first, and those about fitting need a
 * layout pass between setting a tile and measuring it. The last test covers a pool that arranges
 * several tiles and reveals them with a motion.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemTileConfig.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <optional>

namespace Testing {
namespace {

class ItemTiles : public GameTest
{
protected:
    ItemTiles()
    {
        UseEmptyScenes();
        _canvas.AddComponent<Canvas>();
        // The width is relied on later: the pool test subtracts from 1136 to get its row width.
        RectTransform::Of(_canvas).SetSizeDelta({1136, 640});
    }

    // Runs a frame before handing the object over, so a test starts from a tile that has been
    // through one update. The object stays under the canvas until the caller destroys it or the
    // test ends.
    SceneObject& Make(std::string_view templatePath)
    {
        const Ref<Template> tileTemplate = Resources::Load<Template>(templatePath);
        SceneObject& object = Instantiate(*tileTemplate, &_canvas);
        RunFrames(1);
        return object;
    }

    ItemTileWidget& MakeTile() { return Make("UI/Items/ItemTile").RequireComponent<ItemTileWidget>(); }

    static CustomText& Text(ItemTileWidget& tile, std::string_view path)
    {
        return tile.Owner().Find(path)->RequireComponent<CustomText>();
    }

    // Any tint other than white counts as greyed; the exact shade is not checked.
    static bool IsGreyed(ItemTileWidget& tile) { return tile.itemIcon()->GetColor() != Color::WHITE; }

    SceneObject& _canvas = SceneObject::Create("Canvas");
};

// When several flags are set the first in the order GOAL, STOCK, PROBA, TRESHOLD wins. GOAL and
// TRESHOLD alert in red when the amount falls short, as with 12345 of 20000 or 4 of 10. STOCK
// works the other way round: 5 over 3 is greyed, while 3 over 5 stays white. PROBA writes a range
// and leaves the colour alone.
TEST_F(ItemTiles, TheFirstQuantityFlagDecidesTheTexts)
{
    using namespace ItemTileStyleEnum;
    struct Case
    {
        int quantity;
        int secondQuantity;
        int mask;
        std::string amount;
        std::string over;                 // empty when hidden
        std::optional<Color> amountColor; // none where it keeps the colour it had
        bool greyed;
    };
    const Case cases[] = {
        {12345, 20000, QUANTITY_GOAL | QUANTITY_STOCK, "12.3K", "/20000", CustomColorHelper::ALERT_RED, true},
        {30, 20, QUANTITY_GOAL | QUANTITY_PROBA, "30", "/20", CustomColorHelper::PUR_WHITE, false},
        {5, 3, QUANTITY_STOCK | QUANTITY_PROBA, "5", "/3", CustomColorHelper::DISABLE_GREY, true},
        {3, 5, QUANTITY_STOCK, "3", "/5", CustomColorHelper::PUR_WHITE, false},
        {1500, 2500, QUANTITY_PROBA | QUANTITY_TRESHOLD, "1.5K-2.5K", "", std::nullopt, false},
        {4, 10, QUANTITY_TRESHOLD, "10", "", CustomColorHelper::ALERT_RED, true},
        {10, 10, QUANTITY_TRESHOLD, "10", "", CustomColorHelper::PUR_WHITE, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.amount);
        // A new tile for each case keeps the colour of one case from leaking into the next, which
        // matters for the case that expects the colour to be unchanged.
        ItemTileWidget& tile = MakeTile();
        // Must be read before SetItemTile, as it is the expected colour where a case names none.
        const Color authored = tile.itemText().GetColor();
        tile.SetItemTile(nullptr, entry.quantity, entry.secondQuantity, 7, entry.mask, CraftableItemStateEnum::OWNED,
                         true);
        EXPECT_EQ(tile.itemText().GetText(), entry.amount);
        EXPECT_EQ(tile.itemText().GetColor(), entry.amountColor.value_or(authored));
        CustomText& over = Text(tile, "Quantity/Over");
        EXPECT_EQ(over.Owner().IsActiveSelf(), !entry.over.empty());
        if (!entry.over.empty()) {
            EXPECT_EQ(over.GetText(), entry.over);
            EXPECT_EQ(over.GetColor(), ItemTileWidget::QUANTITY_BLUE);
        }
        EXPECT_EQ(IsGreyed(tile), entry.greyed);
        EXPECT_EQ(tile.CraftingState(), CraftableItemStateEnum::OWNED);
    }
}

// An amount of 2 against a goal of 9 falls short, so its text is scaled. The second call passes
// two quantities with a style that has no format for them: both are written plainly, without the
// slash, in a colour that stands out.
TEST_F(ItemTiles, AShortGoalIsLargerAndAQuantityWithoutFormatShowsBothInMagenta)
{
    ItemTileWidget& tile = MakeTile();
    tile.SetItemTile(nullptr, 2, 9, 7, ItemTileStyleEnum::QUANTITY_GOAL, CraftableItemStateEnum::NULL_STATE, true);
    EXPECT_FLOAT_EQ(tile.itemText().Owner().transform.LocalScale().x, ItemTileWidget::SHORT_OF_GOAL_SCALE);

    tile.SetItemTile(nullptr, 2, 9, 7, ItemTileStyleEnum::NAKED, CraftableItemStateEnum::NULL_STATE, true);
    EXPECT_EQ(tile.itemText().GetText(), "2");
    EXPECT_EQ(tile.itemText().GetColor(), Color::MAGENTA);
    EXPECT_EQ(Text(tile, "Quantity/Over").GetText(), "9");
    EXPECT_EQ(Text(tile, "Quantity/Over").GetColor(), Color::MAGENTA);
}

/// "78K/1500", a material's stock over what a weapon needs, once ran over both edges of its tile.
TEST_F(ItemTiles, AStockAndItsGoalThatTheTileCannotHoldShrinkTogether)
{
    ItemTileWidget& tile = MakeTile();
    CustomText& amount = Text(tile, "Quantity/Amount");
    CustomText& over = Text(tile, "Quantity/Over");
    tile.SetItemTile(nullptr, 78000, 1500, 7, ItemTileStyleEnum::QUANTITY_STOCK, CraftableItemStateEnum::OWNED, true);
    // The texts are fitted during layout, so frames must pass before the sizes are read.
    RunFrames(2);
    ASSERT_EQ(amount.SeenText() + over.SeenText(), "78K/1500");
    EXPECT_EQ(amount.GetLayout().GetFault(), TextLayout::Fault::NONE);
    EXPECT_EQ(over.GetLayout().GetFault(), TextLayout::Fault::NONE);
    // The layout's FontSize is the size really used, and the text's own FontSize the one it was
    // given, so a smaller first value means that the text was shrunk.
    EXPECT_LT(amount.GetLayout().FontSize(), amount.FontSize());
    EXPECT_EQ(amount.GetLayout().FontSize(), over.GetLayout().FontSize()) << "the two read as one figure";

    // Setting a short figure on the same tile checks that the shrinking is worked out anew and
    // does not stick.
    tile.SetItemTile(nullptr, 3, 5, 7, ItemTileStyleEnum::QUANTITY_STOCK, CraftableItemStateEnum::OWNED, true);
    RunFrames(2);
    EXPECT_EQ(amount.GetLayout().FontSize(), amount.FontSize()) << "a short figure keeps its size";
    EXPECT_EQ(over.GetLayout().FontSize(), over.FontSize());
}

TEST_F(ItemTiles, ATileTellsItsCompanionAndGreysOutOnlyWhileLocked)
{
    ItemTileWidget& tile = MakeTile();
    std::vector<uint32_t> told;
    // The handler reads ItemId() from the tile it is given, so the event must come after the new
    // id is stored; otherwise the first entry would not be 42.
    tile.tileSetted().Bind({&tile, [&](ItemTileWidget& setted) { told.push_back(setted.ItemId()); }});

    // The last argument decides the greying here: false greys the icon and true in the next call
    // clears it. The quantity keeps three significant digits, so 1234567 becomes 1.23M.
    tile.SetItemTile(nullptr, 1234567, 42, ItemTileStyleEnum::NAKED, false);
    EXPECT_TRUE(IsGreyed(tile));
    EXPECT_EQ(tile.itemText().GetText(), "1.23M");
    EXPECT_FALSE(Text(tile, "Quantity/Over").Owner().IsActiveSelf());

    // A range whose two ends are equal is written as one number, 5 and not 5-5. This setter tells
    // the companion too, which adds 43 to the list.
    tile.SetItemTileWithRange(nullptr, 5, 5, 43, ItemTileStyleEnum::NAKED, true);
    EXPECT_FALSE(IsGreyed(tile));
    EXPECT_EQ(tile.itemText().GetText(), "5");
    EXPECT_EQ(told, (std::vector<uint32_t>{42, 43}));
}

TEST_F(ItemTiles, TheBandTheBorderAndTheTierShowWhenAsked)
{
    ItemTileWidget& tile = MakeTile();
    SceneObject& top = *tile.Owner().Find("Top");
    SceneObject& gauge = *tile.Owner().Find("Top/Gauge");

    // A negative last argument means no gauge, and the band takes the first colour. From the next
    // call on, 0.5 fills half of the gauge and the band behind it turns black, although the same
    // yellow is passed.
    tile.SetTileTop(CustomColorHelper::SUN_YELLOW, CustomColorHelper::PUR_BLACK, "FIRST", -1);
    EXPECT_TRUE(top.IsActiveSelf());
    EXPECT_FALSE(gauge.IsActiveSelf());
    EXPECT_EQ(top.RequireComponent<Image>().GetColor(), CustomColorHelper::SUN_YELLOW);

    tile.SetTileTop(CustomColorHelper::SUN_YELLOW, CustomColorHelper::PUR_WHITE, "3/6", 0.5f);
    EXPECT_TRUE(gauge.IsActiveSelf());
    EXPECT_EQ(top.RequireComponent<Image>().GetColor(), CustomColorHelper::PUR_BLACK);
    EXPECT_FLOAT_EQ(gauge.RequireComponent<Image>().FillAmount(), 0.5f);
    EXPECT_EQ(Text(tile, "Top/Label").GetText(), "3/6");

    SceneObject& border = *tile.Owner().Find("Border");
    tile.SetBorder(CraftableItemStateEnum::CAN_CRAFT);
    EXPECT_TRUE(border.IsActiveSelf());
    EXPECT_EQ(border.RequireComponent<Image>().GetColor(), CustomColorHelper::SUN_YELLOW);
    for (const auto hidden : {CraftableItemStateEnum::LOCKED, CraftableItemStateEnum::NULL_STATE}) {
        // Going through OWNED first gives both hidden states the same starting point, so
        // NULL_STATE is not tried straight after LOCKED.
        tile.SetBorder(CraftableItemStateEnum::OWNED);
        tile.SetBorder(hidden);
        EXPECT_FALSE(border.IsActiveSelf());
    }

    tile.SetTier("III");
    EXPECT_TRUE(Text(tile, "Tier").Owner().IsActiveSelf());
    EXPECT_EQ(Text(tile, "Tier").GetText(), "III");
}

TEST_F(ItemTiles, ItsViewShowsTheFirstClearBandAndHooksTheExperienceTile)
{
    ASSERT_TRUE(LoadConfiguration());
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    ItemTileWidget& tile = MakeTile();
    SceneObject& top = *tile.Owner().Find("Top");
    // The band depends on the style and not on the item: the same gold and quantity set again as
    // NAKED must take it away.
    tile.SetItemTile(nullptr, 50, ItemIdHelper::GOLD, ItemTileStyleEnum::IS_FIRST_CLEAR, true);
    EXPECT_TRUE(top.IsActiveSelf());
    EXPECT_EQ(Text(tile, "Top/Label").GetText(), "FIRST_CLEAR_REWARD"_key.ToUpper());
    tile.SetItemTile(nullptr, 50, ItemIdHelper::GOLD, ItemTileStyleEnum::NAKED, true);
    EXPECT_FALSE(top.IsActiveSelf());

    int shown = 0;
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    session.xpTileDisplayed.Bind({&tile, [&] { ++shown; }});
    tile.SetItemTile(nullptr, 12, ItemIdHelper::COMMANDER_XP, ItemTileStyleEnum::NAKED, true);
    // Setting the tile is enough to record its icon in the session; the event counted below waits
    // for the tween to play.
    EXPECT_EQ(session.lastXpIconDisplayed.Get(), tile.itemIcon());
    tile.scaleMotionTween->PlayForward();
    RunSeconds(0.2);
    EXPECT_EQ(shown, 1) << "the hub's gauge moves as the experience tile comes in";

    // The same tile is reused on purpose. The count staying at 1 proves that the hook made for the
    // experience item does not outlive the change to gold.
    tile.SetItemTile(nullptr, 50, ItemIdHelper::GOLD, ItemTileStyleEnum::NAKED, true);
    tile.scaleMotionTween->PlayForward();
    RunSeconds(0.2);
    EXPECT_EQ(shown, 1) << "another item's tile does not";
}

/// "PREMIÈRE VICTOIRE" and "ПЕРВОЕ ПРОХОЖДЕНИЕ" once lost their second word to a band of one line, and "ERSTER SIEG"
/// touched the band's rounded ends.
TEST_F(ItemTiles, TheFirstClearBandHoldsItsLabelWholeAndClearOfItsEndsInEveryLanguage)
{
    constexpr float LEAST_MARGIN = 3.5f;
    ASSERT_TRUE(LoadConfiguration());
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        // The language is set before the tile is made, so that its label is filled and laid out
        // with that language's texts.
        UseSampleTexts(culture);
        ItemTileWidget& tile = MakeTile();
        tile.SetItemTile(nullptr, 10, ItemIdHelper::GOLD, ItemTileStyleEnum::IS_FIRST_CLEAR, true);
        RunFrames(1);
        CustomText& label = Text(tile, "Top/Label");
        EXPECT_TRUE(label.Owner().IsActiveInHierarchy()) << culture.name;
        EXPECT_EQ(label.GetLayout().GetFault(), TextLayout::Fault::NONE) << culture.name << ": " << label.SeenText();
        // The band's bounds are converted into the label's own space, since the line boxes are
        // measured there; comparing them unconverted would mix two coordinate systems.
        const Rect band = RectTransform::Of(*tile.Owner().Find("Top")).BoundsIn(label.Owner().transform);
        // A layout without a fault can still touch the rounded ends, so each line is measured on
        // both sides. With a band from -50 to 50, a line would have to stay between -46.5 and
        // 46.5.
        for (const auto& line : label.GetLayout().Lines()) {
            EXPECT_GE(line.box.x - band.x, LEAST_MARGIN) << culture.name << ": " << label.SeenText();
            EXPECT_GE(band.XMax() - line.box.XMax(), LEAST_MARGIN) << culture.name << ": " << label.SeenText();
        }
    }
}

TEST_F(ItemTiles, ANamedTileNamesItsItemWhetherCatalogueOrGearAndNothingForAnUnknownOne)
{
    ASSERT_TRUE(LoadConfiguration());
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    auto& tile = Make("UI/Items/NamedItemTile").RequireComponent<ItemTileWidget>();
    const auto& gears = Get<GearsConfigModel>().gearItemsById;
    ASSERT_FALSE(gears.IsEmpty());
    // Any gear will do, so the first is taken; the check above makes sure that there is one.
    const ItemConfig& gear = *gears.Values().front();

    tile.SetItemTile(nullptr, 10, ItemIdHelper::GOLD, ItemTileStyleEnum::NAKED, true);
    const std::string gold = Text(tile, "Name").GetText();
    EXPECT_FALSE(gold.empty());
    EXPECT_EQ(gold, LocalizationKey(Get<ItemsConfigModel>().itemsById.At(ItemIdHelper::GOLD)->name).Get());
    tile.SetItemTile(nullptr, 1, gear.id, ItemTileStyleEnum::NAKED, true);
    EXPECT_EQ(Text(tile, "Name").GetText(), LocalizationKey(gear.name).Get());
    // Guards against the gear's name check passing on a text left over from gold.
    EXPECT_NE(Text(tile, "Name").GetText(), gold);
    tile.SetItemTile(nullptr, 1, 12345, ItemTileStyleEnum::NAKED, true);
    EXPECT_EQ(Text(tile, "Name").GetText(), "") << "a tile of an unknown item keeps no name of the one before";
}

/// A reward list's tile, and a gacha's card, name any item of the catalogue or gear whole, in each language's font:
/// "PATROUILLENSCHEIN" once broke inside its word on the one, and "PLAQUETAS DE GUERRA DE ADEYEMI" lost its third line,
/// and "PLAQUETAS DE FERREIRA" its second on the other.
TEST_F(ItemTiles, ANamedTileHoldsTheNameOfEveryItemWholeInEveryLanguage)
{
    ASSERT_TRUE(LoadConfiguration());
    std::vector<uint32_t> ids;
    for (const auto* items : {&Get<ItemsConfigModel>().itemsById, &Get<GearsConfigModel>().gearItemsById}) {
        for (const Ref<ItemConfig>& item : items->Values()) {
            // An item without a name has nothing to lay out.
            if (!item->name.empty()) {
                ids.push_back(item->id);
            }
        }
    }
    // Without this, a configuration that loaded empty would let the loops below pass without
    // checking a single name.
    ASSERT_GT(ids.size(), 100U);
    struct Tile
    {
        std::string_view templatePath;
        // A path of "." finds the instantiated object itself, while the gacha card keeps its tile
        // further down.
        std::string_view itemTile; // the object of its ItemTileWidget
    };
    for (const Tile& kind : {Tile{"UI/Items/NamedItemTile", "."}, Tile{"UI/Gacha/ItemTile", "Card/Item"}}) {
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            UseSampleTexts(culture);
            SceneObject& object = Make(kind.templatePath);
            auto& tile = object.Find(kind.itemTile)->RequireComponent<ItemTileWidget>();
            CustomText& name = Text(tile, "Name");
            // One tile takes all the names in turn, so a long name must also fit right after a
            // short one and the other way round.
            for (const uint32_t id : ids) {
                tile.SetItemTile(nullptr, 1, id, ItemTileStyleEnum::NAKED, true);
                // Laid out as a frame lays it out, where a card's long name takes its second line.
                Layout::Flush();
                EXPECT_EQ(name.GetLayout().GetFault(), TextLayout::Fault::NONE)
                    << kind.templatePath << ", " << culture.name << ": " << name.SeenText() << " (item " << id
                    << ", size " << name.GetLayout().FontSize() << ")";
            }
            // Removed at once so that tiles do not pile up under the canvas over all the languages
            // and both templates.
            object.DestroyNow();
        }
    }
}

TEST_F(ItemTiles, APoolCentresWhatFitsScrollsWhatOverflowsAndCountsItsPointTile)
{
    SceneObject& object = Make("UI/Items/ItemPool");
    auto& pool = object.RequireComponent<ItemPoolWidget>();
    pool.Init(true, false, true);
    EXPECT_EQ(RectTransform::Of(object).SizeDelta(), Vector2(0, 112)) << "a row is as high as its tiles";
    // The width is relative to the canvas, so 1136 - 736 = 400. It is set before the tiles are
    // filled because the pool chooses between centring and scrolling by comparing them with it.
    RectTransform::Of(object).SetSizeDelta({-736, 112}); // 400 wide
    RectTransform& content = *object.GetComponentInChildren<ScrollView>()->content;

    // GetTile is called with rising indexes, so a second fill overwrites the first tiles and goes
    // on from there. Filling alone does not settle what is shown; EndOfRefresh does that with its
    // own count.
    const auto fill = [&](int count) {
        for (int index = 0; index < count; ++index) {
            pool.GetTile(index).SetItemTile(nullptr, index + 1, 100 + index, ItemTileStyleEnum::NAKED, true);
        }
    };
    pool.SetPointTile("", "50");
    fill(2);
    // The count is one more than the tiles filled, because the point tile takes a place in it. In
    // the same way 6 leaves five tiles to show below, even though six were filled.
    pool.EndOfRefresh(3);
    EXPECT_EQ(content.Pivot(), Vector2(0.5f, 0)) << "two tiles fit in 400";
    EXPECT_FALSE(content.Owner().Child(0).Find("Amounts/Min")->IsActiveSelf());

    fill(6);
    pool.EndOfRefresh(6);
    // A pivot at 0 anchors the content at its left end, so that scrolling starts with the first
    // tile; 0.5 above kept it in the middle.
    EXPECT_EQ(content.Pivot(), Vector2(0, 0)) << "five tiles do not";
    int shown = 0;
    for (const auto& tile : pool.GetAllTiles()) {
        shown += tile->Owner().IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0) << "the appearance hides the five tiles that it reveals";

    pool.motionSequence()->PlayForward();
    // Long enough for the tweens of all five tiles to begin, as each tile stays inactive until its
    // own does.
    RunSeconds(2);
    shown = 0;
    for (const auto& tile : pool.GetAllTiles()) {
        shown += tile->Owner().IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5) << "each tile shows as its tween begins, and the sixth stays hidden";
}

} // namespace
} // namespace Testing
