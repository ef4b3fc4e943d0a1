/*
 * Checks the soldier tile of the collection, and the pool and the row that make such tiles, with
 * real soldiers, texts and pictures on a canvas. ContentOf turns a soldier's configuration,
 * progression and token count into the tile's content, and the tests pass that on, often with a
 * field or two changed, then look at which parts show and in which colours. Tokens have to be
 * given before ContentOf is called, since it copies the count at that moment. The tile test for
 * languages and the row test go through a whole table of cases in one run.
 */
#include "base/text/Unicode.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextOverlapCheck.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/collection/CollectionTilePoolWidget.h"
#include "game/ui/collection/SoldierCollectionRow.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Halberd {
namespace {

using GearState = BasicGearWidget::BasicGearState;

// Given both to the tile at its set-up and to ContentOf, so the states match the slots one for
// one.
constexpr int GEAR_SLOT_COUNT = 4;
/// The portrait of a card, among the three pictures of a soldier's portrait.
constexpr int PORTRAIT_SUBASSET_INDEX = 1;

/// Collection tiles filled from the sample game's soldiers as the server gives them to a new player.
class SoldierCollectionTileTest : public Testing::ServedGameTest
{
protected:
    SoldierCollectionTileTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes();
        Connect();
        Testing::FillRoster(player, session);
        _canvas.AddComponent<Canvas>();
        RectTransform::Of(_canvas).SetSizeDelta({1136, 640});
    }

    // Makes a tile ready for content: InitTile first builds its gear slots and sets the button's
    // word, then a frame passes before the caller fills it. The tile hangs under the canvas, so
    // the returned reference holds until the tile or the canvas is destroyed.
    SoldierCollectionTileWidget& MakeTile(Vector2 position = {})
    {
        const Ref<Template> tileTemplate = Resources::Load<Template>("UI/Collection/SoldierTile");
        SceneObject& object = Instantiate(*tileTemplate, &_canvas);
        RectTransform::Of(object).SetAnchoredPosition(position);
        auto& tile = object.RequireComponent<SoldierCollectionTileWidget>();
        // The word is looked up here, in the language set at this moment; a change of language
        // later needs a new tile.
        tile.InitTile(GEAR_SLOT_COUNT, "ACTIVATE"_key.ToUpper());
        RunFrames(1);
        return tile;
    }

    static Ref<Sprite> Icon(const std::string& path)
    {
        return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    }

    /// What the collection screen hands a tile for this soldier.
    SoldierCollectionTileWidget::Content ContentOf(uint32_t soldierId, int index) const
    {
        // The soldier has to be known to the configuration and to the progression, owned or not,
        // which FillRoster sees to.
        const SoldierConfig& config = *soldiers.soldiersById.At(soldierId);
        const SoldierProgression& progression = *player.soldierIdToSoldierProgression.At(soldierId);
        const int tokens = player.GetItemQuantity(items.tokenIdsBySoldierId.At(soldierId));
        const int cost = SoldierConfigHelper::GetNextRankTokenCost(soldiers, progression, GameMode::CAMPAIGN);
        // A cost of 0 counts as a full gauge and avoids the division. Otherwise 3 tokens of 10
        // give 0.3, and 12 of 10 give 1.2, as nothing caps the value.
        const float completion = cost > 0 ? static_cast<float>(tokens) / static_cast<float>(cost) : 1;
        std::string power = std::to_string(progression.power);
        // A soldier not owned has a word in place of its power: the "new" tag when the gauge is
        // full, "find" below that.
        if (!progression.unlocked) {
            power = completion >= 1 ? "TAG_NEW"_key.ToUpper() : "FIND"_key.ToUpper();
        }
        std::vector<GearState> gears;
        for (int slot = 0; slot < GEAR_SLOT_COUNT; ++slot) {
            // Just two of the gear states come from here; a test that needs the others sets them
            // itself.
            gears.push_back(progression.IsSlotEquipped(slot) ? GearState::EQUIPED : GearState::COULD_BE_EQUIPED);
        }
        // Gear levels count from 0 and grades from I, so a gearLevel of 3 shows as "IV". The
        // role's icon takes two steps, from the sub-role to its role and from there to the layer,
        // while the faction is a layer itself. The top-rank flag is left at its default, and a
        // test that needs it sets it.
        return {
            .index = index,
            .soldierID = soldierId,
            .isUnlocked = progression.unlocked,
            .name = Unicode::ToUpper(Localization::Get(config.secondNameLocalizationKey)),
            .firstName = Unicode::ToUpper(Localization::Get(config.firstNameLocalizationKey)),
            .soldierLevel = "LABEL_LEVEL"_key.ToUpper() + " " + std::to_string(progression.soldierLevel),
            .gearGrade = StringFormatHelper::ToRoman(progression.gearLevel + 1),
            .tokenCount = std::to_string(tokens) + "/" + std::to_string(cost),
            .powerText = power,
            .rank = progression.rank,
            .rankCompletion = completion,
            .portrait = GameAccessor::Assets().LoadSubassetByIndex<Sprite>(
                config.portrait, PORTRAIT_SUBASSET_INDEX, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
            .factionIcon = Icon(soldiers.layersById.At(config.factionId).icon),
            .roleIcon = Icon(soldiers.layersById.At(soldiers.roleIdBySubroleId.At(config.subRoleId)).icon),
            .gearStates = gears,
        };
    }

    // The strongest soldier that is owned, or not owned, as asked. Throws when there is none, so
    // callers need no check.
    uint32_t FirstSoldier(bool owned) const
    {
        for (const uint32_t id : session.allSoldiersIdsSortByPower) {
            if (player.soldierIdToSoldierProgression.At(id)->unlocked == owned) {
                return id;
            }
        }
        throw std::runtime_error("no such soldier");
    }

    /// Gives the player the tokens that the soldier still lacks for the next step.
    void FillTokens(uint32_t soldierId)
    {
        const SoldierProgression& progression = *player.soldierIdToSoldierProgression.At(soldierId);
        const uint32_t token = items.tokenIdsBySoldierId.At(soldierId);
        const int cost = SoldierConfigHelper::GetNextRankTokenCost(soldiers, progression, GameMode::CAMPAIGN);
        // Adds the difference and not the cost: with 4 of 10 tokens, 6 are added, which makes the
        // completion exactly 1.
        player.AddItems(token, cost - player.GetItemQuantity(token));
    }

    static const CustomText& TextOf(const SoldierCollectionTileWidget& tile, std::string_view path)
    {
        return tile.Owner().Find(path)->RequireComponent<CustomText>();
    }

    // Looks at the whole chain of parents, so a part inside a hidden panel counts as hidden even
    // when its own flag is on.
    static bool Shows(const SoldierCollectionTileWidget& tile, std::string_view path)
    {
        return tile.Owner().Find(path)->IsActiveInHierarchy();
    }

    // Saves pictures for a person to look at; no check reads them. The second size, 1600 by 720,
    // stays set for whatever the test does next.
    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            // Gives the tiles half a second to settle in the new screen size before the picture is
            // taken.
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
        }
    }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    const ItemsConfigModel& items = Get<ItemsConfigModel>();
    SceneObject& _canvas = SceneObject::Create("Canvas");
};

TEST_F(SoldierCollectionTileTest, TheThreeLooksShowTheRealSoldiers)
{
    const uint32_t owned = FirstSoldier(true);
    const uint32_t locked = FirstSoldier(false);
    uint32_t ready = 0;
    // The second soldier not owned, since the first stays locked for comparison. 0 stands for none
    // found and is caught by the assertion below.
    for (const uint32_t id : session.allSoldiersIdsSortByPower) {
        if (!player.soldierIdToSoldierProgression.At(id)->unlocked && id != locked) {
            ready = id;
            break;
        }
    }
    ASSERT_NE(ready, 0u);
    // Done before ContentOf reads the count, and for this soldier alone, so that the locked one
    // keeps its gauge short.
    FillTokens(ready);

    // Placed side by side so that one picture shows the three looks together.
    SoldierCollectionTileWidget& ownedTile = MakeTile({-300, 0});
    SoldierCollectionTileWidget& readyTile = MakeTile({0, 0});
    SoldierCollectionTileWidget& lockedTile = MakeTile({300, 0});
    ownedTile.SetSoldierTile(ContentOf(owned, 0));
    readyTile.SetSoldierTile(ContentOf(ready, 1));
    lockedTile.SetSoldierTile(ContentOf(locked, 2));
    Shoot("collection-tiles");

    const SoldierConfig& ownedConfig = *soldiers.soldiersById.At(owned);
    EXPECT_EQ(TextOf(ownedTile, "Name").GetText(),
              Unicode::ToUpper(Localization::Get(ownedConfig.secondNameLocalizationKey)));
    EXPECT_EQ(TextOf(ownedTile, "Power/Value").GetText(),
              std::to_string(player.soldierIdToSoldierProgression.At(owned)->power));
    EXPECT_EQ(TextOf(ownedTile, "Power/Value").GetColor(), CustomColorHelper::ELECTRIC_BLUE);
    EXPECT_TRUE(Shows(ownedTile, "Level/Value"));
    EXPECT_TRUE(Shows(ownedTile, "Gear/Slots"));
    EXPECT_FALSE(Shows(ownedTile, "Activate"));

    // The full gauge is what sets this one apart from the locked tile; neither soldier is owned.
    EXPECT_TRUE(Shows(readyTile, "Activate"));
    EXPECT_TRUE(Shows(readyTile, "Glow"));
    EXPECT_TRUE(Shows(readyTile, "Token/Full"));
    EXPECT_FALSE(Shows(readyTile, "Level/Value"));
    EXPECT_EQ(TextOf(readyTile, "Token/Count").GetColor(), CustomColorHelper::LIGHT_YELLOW);
    EXPECT_EQ(TextOf(readyTile, "Power/Value").GetText(), "TAG_NEW"_key.ToUpper());

    EXPECT_TRUE(Shows(lockedTile, "Glitch"));
    EXPECT_FALSE(Shows(lockedTile, "Gear/Slots"));
    EXPECT_EQ(TextOf(lockedTile, "Name").GetColor(), CustomColorHelper::LOCKED_BLUE_02);
    EXPECT_EQ(lockedTile.Owner().Find("Weapon")->RequireComponent<Image>().GetColor().a,
              CustomColorHelper::DISABLED_ALPHA_02);
}

TEST_F(SoldierCollectionTileTest, TheLookTurnsOnAFullGaugeAndPowerHidesOnlyForNothingOrZero)
{
    SoldierCollectionTileWidget& tile = MakeTile();
    // A soldier not owned, as an owned one shows no activate button.
    SoldierCollectionTileWidget::Content content = ContentOf(FirstSoldier(false), 0);
    struct Case
    {
        float completion;
        std::string power;
        bool activatable;
        bool powerShown;
    };
    // The two rules are crossed to show that neither leans on the other. The button needs a
    // completion of 1, and 0.999 is not enough; the power hides for an empty text or exactly "0".
    // "00" stays visible, so it is the text that is compared and not its number.
    const Case cases[] = {
        {1.0f, "NEW", true, true}, {0.999f, "FIND", false, true}, {1.0f, "0", true, false},
        {0.5f, "", false, false},  {0.5f, "00", false, true},
    };
    // One tile goes through every row, so each row also has to undo what the row before showed or
    // hid.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.power + " at " + std::to_string(entry.completion));
        content.rankCompletion = entry.completion;
        content.powerText = entry.power;
        tile.SetSoldierTile(content);
        EXPECT_EQ(Shows(tile, "Activate"), entry.activatable);
        EXPECT_EQ(Shows(tile, "Power/Value"), entry.powerShown);
    }
}

// A soldier ready to activate shows its power panel with "NEW" and the activate button beside it, both whole and
// apart in every language, also while the button is held down and its plate dimmed to half.
TEST_F(SoldierCollectionTileTest, AReadySoldierShowsItsNewPowerBesideTheActivateButtonInEveryLanguage)
{
    // Called for its effect alone: it brings the overlap check to life, whose messages are counted
    // at the end of each language.
    Global<TextOverlapCheck>();
    const uint32_t ready = FirstSoldier(false);
    FillTokens(ready);
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        // Comes before the tile and its content are made, because both turn their keys into texts
        // when they are called.
        UseSampleTexts(culture);
        SoldierCollectionTileWidget& tile = MakeTile();
        tile.SetSoldierTile(ContentOf(ready, 0));
        RunFrames(3);
        ASSERT_TRUE(Shows(tile, "Activate"));
        ASSERT_TRUE(Shows(tile, "Power/Value"));
        EXPECT_EQ(TextOf(tile, "Power/Value").GetText(), "TAG_NEW"_key.ToUpper());
        // Both rectangles are taken in the tile's own space, so that they can be compared whatever
        // the tile's place on the canvas.
        const Rect power = RectTransform::Of(*tile.Owner().Find("Power")).BoundsIn(tile.Owner().transform);
        const Rect button = RectTransform::Of(*tile.Owner().Find("Activate")).BoundsIn(tile.Owner().transform);
        EXPECT_FALSE(power.Overlaps(button));
        for (const char* path : {"Power/Value", "Activate/Title"}) {
            CustomText& text = tile.Owner().Find(path)->RequireComponent<CustomText>();
            // Being apart is not enough: a fault in the layout would mean that the text did not
            // fit its own box. The message quotes the text as it is seen, to tell which
            // translation failed.
            EXPECT_EQ(text.GetLayout().GetFault(), TextLayout::Fault::NONE) << path << ": " << text.SeenText();
        }

        // The pointer stays down through the next three frames, so the button is drawn in its
        // pressed look before the checks.
        Testing::PressAt(Testing::ScreenCenterOf(*tile.Owner().Find("Activate")));
        RunFrames(3);
        EXPECT_TRUE(Shows(tile, "Power/Value"));
        // Counted once for both looks, so an overlap in the frames before the press fails here
        // too.
        EXPECT_EQ(console.Take("Text drawn over another:"), 0);
        // The pointer is let go and the tile destroyed before the next turn, which makes its tile
        // in the same place: an old one left there would lie under the new texts.
        Testing::ReleasePointer();
        tile.Owner().DestroyNow();
    }
}

TEST_F(SoldierCollectionTileTest, GearAndGaugeFollowOwnership)
{
    SoldierCollectionTileWidget& tile = MakeTile();
    SoldierCollectionTileWidget::Content content = ContentOf(FirstSoldier(true), 0);
    // Four states, one for each slot, so the index of a slot below is the index in this list.
    content.gearStates =
        std::vector{GearState::EQUIPED, GearState::CAN_BE_EQUIPED, GearState::FIND, GearState::COULD_BE_EQUIPED};
    // ContentOf never sets this flag, whatever the soldier's rank.
    content.isMaxRank = true;
    tile.SetSoldierTile(content);
    // A reference to the live list of slots, which the later calls to SetSoldierTile are expected
    // to reuse and not rebuild.
    const std::vector<Ref<SceneObject>>& slots = tile.Owner().Find("Gear/Slots")->Children();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->Find("Icon")->RequireComponent<Image>().GetColor(), CustomColorHelper::VALID_GREEN_02);
    EXPECT_EQ(slots[1]->Find("Icon")->RequireComponent<Image>().GetColor(), CustomColorHelper::SUN_YELLOW);
    EXPECT_FALSE(slots[2]->Find("Icon")->IsActiveSelf());
    EXPECT_EQ(slots[3]->Find("Icon")->RequireComponent<Image>().GetColor(), CustomColorHelper::LOCKED_BLUE_01);
    EXPECT_FALSE(Shows(tile, "Token")) << "an owned soldier at the top rank has no gauge";

    // Without states the icons keep theirs; a soldier not owned shows every slot as still to find.
    content.gearStates.reset();
    tile.SetSoldierTile(content);
    EXPECT_EQ(slots[1]->Find("Icon")->RequireComponent<Image>().GetColor(), CustomColorHelper::SUN_YELLOW);
    // Every slot claims to be equipped, yet the icons have to vanish: not being owned outweighs
    // the states. The top-rank flag is still set from above, which is why the gauge's return tells
    // something.
    content.gearStates = std::vector(4, GearState::EQUIPED);
    content.isUnlocked = false;
    tile.SetSoldierTile(content);
    EXPECT_FALSE(slots[0]->Find("Icon")->IsActiveSelf());
    EXPECT_TRUE(Shows(tile, "Token")) << "whatever the rank says";
}

TEST_F(SoldierCollectionTileTest, TheShortFormHidesTheWeaponAndThePoolBindsItsTiles)
{
    CollectionTilePoolWidget& pool = _canvas.AddComponent<CollectionTilePoolWidget>();
    // The pool takes the tile's template and the parent its tiles hang under, before the first
    // tile is asked for.
    pool.Init(Resources::Load<Template>("UI/Collection/SoldierTile"), &_canvas);
    std::vector<uint32_t> clicked;
    const auto onSoldierTileClicked = [&](SoldierCollectionTileWidget&, uint32_t soldierId) {
        clicked.push_back(soldierId);
    };
    // The pool sets the tile up itself from this bundle of click listener, slot count and button
    // word. The test makes no call to InitTile, so the four slots counted below show that the pool
    // did.
    SoldierCollectionTileWidget& tile = pool.GetTile(0, {.onSoldierTileClicked = {&pool, onSoldierTileClicked},
                                                         .gearSlotCount = GEAR_SLOT_COUNT,
                                                         .activateKeyword = "GO"});
    RunFrames(1);
    EXPECT_EQ(tile.Owner().Find("Gear/Slots")->Children().size(), 4u);

    const uint32_t soldier = FirstSoldier(true);
    // The short form has no level, gear or weapon among its arguments, and the three nulls leave
    // out its pictures. The 0.3 goes with the "3/10" tokens.
    tile.SetSoldierTile(0, soldier, true, "SATO", "NOA", "3/10", "257", 2, false, 0.3f, nullptr, nullptr, nullptr);
    // The player's own request showed a soldier's empty level plate, and the weapon's plate with only its stand-in
    // picture: neither is given here, so neither stands.
    EXPECT_FALSE(Shows(tile, "Weapon"));
    EXPECT_FALSE(Shows(tile, "Level"));
    EXPECT_FALSE(Shows(tile, "Faction")) << "no sprite, no icon";
    EXPECT_TRUE(Shows(tile, "Power/Value"));

    // The whole form, on the same tile, gives them back.
    tile.SetSoldierTile(ContentOf(soldier, 0));
    EXPECT_TRUE(Shows(tile, "Weapon/Icon"));
    EXPECT_TRUE(Shows(tile, "Level/Value"));
    // Back to the short form, so that the tap is tried on a tile that has changed form twice. The
    // click has to arrive once, with the soldier's id.
    tile.SetSoldierTile(0, soldier, true, "SATO", "NOA", "3/10", "257", 2, false, 0.3f, nullptr, nullptr, nullptr);

    Testing::Tap(tile.Owner());
    RunFrames(1);
    EXPECT_EQ(clicked, std::vector{soldier});
}

TEST_F(SoldierCollectionTileTest, ARowMakesTheTilesThatFitItsViewport)
{
    // The row finds its measures by path: ".." is the list, whose padding counts, and "../.." the
    // viewport, whose width counts.
    AddResources({{"Row.template", R"({"name": "Viewport", "components": [{"$type": "RectTransform"}],
        "children": [{"name": "List", "components": [{"$type": "RectTransform"}, {"$type": "VerticalLayoutGroup"}],
            "children": [{"name": "Row", "components": [{"$type": "RectTransform"}, {"$type": "GridLayoutGroup"},
                {"$type": "SoldierCollectionRow", "parentLayoutGroup": "..:VerticalLayoutGroup",
                 "viewPortRectTransform": "../..:RectTransform", "gridLayoutGroup": ".:GridLayoutGroup",
                 "tileTemplate": "UI/Collection/SoldierTile"}]}]}]})"}});
    struct Case
    {
        float viewportWidth;
        int tiles;
    };
    // Padding 10 and 20, cells of 188 with 12 between them.
    const Case cases[] = {{1000, 4}, {818, 4}, {817, 3}, {218, 1}, {100, 0}};
    // With n tiles the row needs 30 + 188n + 12(n - 1), so n is (width - 18) / 200 rounded down. A
    // width of 818 gives exactly 4 and 817 gives 3; 218 is the least for one tile, and 100 leaves
    // room for none.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.viewportWidth);
        SceneObject& viewport = Instantiate(*Resources::Load<Template>("Row"), &_canvas);
        // Width, padding, cell size and spacing are all in place before InitRow, which counts the
        // tiles from them.
        RectTransform::Of(viewport).SetSizeDelta({entry.viewportWidth, 300});
        viewport.Find("List")->RequireComponent<VerticalLayoutGroup>().SetPadding({.left = 10, .right = 20});
        SceneObject& rowObject = *viewport.Find("List/Row");
        auto& grid = rowObject.RequireComponent<GridLayoutGroup>();
        grid.SetCellSize({188, 268});
        grid.SetSpacing({12, 0});
        auto& row = rowObject.RequireComponent<SoldierCollectionRow>();
        row.InitRow({}, {}, {}, GEAR_SLOT_COUNT, "GO");
        ASSERT_EQ(std::ssize(row.Tiles()), entry.tiles);

        // Asks for two more than the row holds: every tile shows. Asking for 0 hides them all but
        // keeps them. For the width of 100 both checks pass on an empty list.
        row.ReloadRow(entry.tiles + 2);
        EXPECT_TRUE(std::ranges::all_of(row.Tiles(), [](auto& tile) { return tile->Owner().IsActiveSelf(); }));
        row.ReloadRow(0);
        EXPECT_TRUE(std::ranges::none_of(row.Tiles(), [](auto& tile) { return tile->Owner().IsActiveSelf(); }));

        // A window made wider or narrower: the row keeps the tiles that fit, made as the first ones were.
        EXPECT_FALSE(row.FitTilesToWidth()) << "the same width";
        // 200 is one cell and one gap, 188 + 12, so exactly one more tile fits whatever the
        // starting width; 100 becomes 300 and goes from none to one.
        RectTransform::Of(viewport).SetSizeDelta({entry.viewportWidth + 200, 300});
        ASSERT_TRUE(row.FitTilesToWidth());
        EXPECT_EQ(std::ssize(row.Tiles()), entry.tiles + 1);
        // The last reload asked for 0, so the new tile has to exist but stay hidden like the rest
        // until the row is loaded again.
        EXPECT_TRUE(std::ranges::all_of(row.Tiles(), [](auto& tile) { return tile && !tile->Owner().IsActiveSelf(); }));
        // Back to the first width, which takes the added tile away again and brings the first
        // count back.
        RectTransform::Of(viewport).SetSizeDelta({entry.viewportWidth, 300});
        ASSERT_TRUE(row.FitTilesToWidth());
        EXPECT_EQ(std::ssize(row.Tiles()), entry.tiles);
    }
}

} // namespace
} // namespace Halberd
