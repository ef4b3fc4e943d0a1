/*
 * Checks where a tooltip is placed on the screen, what it shows, and when it appears and goes as
 * an element is held and released. The placement test calls a static function with plain numbers.
 * The timing tests request a tooltip from the service, let simulated time run through the hold,
 * then release or change the state. They judge the result from two sides: the active flag of the
 * tooltip object found in the persistent scene, and two counters fed by the service's display and
 * hide events. The ability tests reuse that fixture and register a soldier with texts and unlock
 * values before the press.
 */
#include "game/ui/info-tooltips/InfoToolTipService.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/buttons/HB_Button.h"
#include "game/kit/toolkit/tooltips/ToolTipWidgets.h"
#include "game/ui/info-tooltips/IItemId.h"
#include "game/ui/info-tooltips/InfoToolTipView.h"
#include "game/ui/screens/soldiers/AbilitiesTooltipWidget.h"
#include "game/ui/screens/soldiers/AbilityWidget.h"
#include "game/ui/screens/soldiers/SoldierInfoSheetAbilityWidget.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

// The content, 200 by 100, is centred on the tip's x and stands above its y, and only the content
// is shifted sideways. At x 950 its right edge would be at 950 + 100 = 1050, so an offset of -58
// brings it to 992, while the frame stays at 950.
TEST(ToolTipPlacementTest, TheContentStaysInsideTheScreenWhileTheFrameStaysAtTheElement)
{
    struct Case
    {
        Vector2 tip;
        Vector2 frame;
        Vector2 offset;
        // A value of -1 turns the tooltip over when it does not fit above the tip. The frame then
        // drops by half of the last argument of Place, 500 - 60 / 2 = 470, and the content is
        // offset by its own height of 100.
        float scaleY;
    };
    const Vector2 content(200, 100);
    const Vector2 screen(1000, 600);
    const Case cases[] = {
        {{500, 200}, {500, 200}, {0, 0}, 1},    // room everywhere
        {{10, 200}, {10, 200}, {98, 0}, 1},     // 100 - 10 + 8 from the left edge
        {{950, 200}, {950, 200}, {-58, 0}, 1},  // ends 8 inside the right edge
        {{500, 500}, {500, 470}, {0, 100}, -1}, // near the top: below the element, mirrored
        {{500, 590}, {500, 560}, {0, 100}, -1}, // 590 - 60 / 2
        {{500, 480}, {500, 480}, {0, 0}, 1},    // 480 + 100 + 12 + 8 is not past 600
    };
    for (const Case& test : cases) {
        const ToolTipPlacement placement = AbstractToolTip::Place(test.tip, content, screen, 60);
        EXPECT_EQ(placement.framePosition, test.frame) << test.tip.x << ", " << test.tip.y;
        EXPECT_EQ(placement.contentOffset, test.offset) << test.tip.x << ", " << test.tip.y;
        EXPECT_EQ(placement.scale, Vector2(1, test.scaleY)) << test.tip.x << ", " << test.tip.y;
    }
}

class InfoToolTipServiceTest : public GameTest
{
protected:
    InfoToolTipServiceTest()
    {
        // Counting the events, rather than keeping a flag, lets a test notice a tooltip that is
        // announced twice.
        service.OnTooltipDisplay.Bind({&service, [this] { ++displays; }});
        service.OnTooltipHide.Bind({&service, [this] { ++hides; }});
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& tile = SceneObject::Create("Tile");
        tile.SetParent(&canvas);
        target = &tile.AddComponent<RectTransform>();
        target->SetSizeDelta({100, 100});
    }

    bool ItemToolTipShown() const
    {
        // The item's tooltip is made first; the odds categories' has the same widget.
        for (const Ref<SceneObject>& root : Global<Scenes>().Persistent().Roots()) {
            // Inactive objects are searched too. Otherwise a hidden item tooltip would be passed
            // over, and a later root with the same widget could answer in its place.
            if (const auto* widget = root->GetComponentInChildren<ItemToolTipWidget>(Inactive::INCLUDE)) {
                return widget->tooltipTransform->Owner().IsActiveSelf();
            }
        }
        // A tooltip that has not been made counts as not shown, so a test may ask before one
        // exists.
        return false;
    }

    // This only starts the hold. The tooltip needs time to run before it appears, and
    // HideInfoToolTip plays the part of the release.
    void Press()
    {
        service.RequestDisplayItemToolTip(*target, ItemIdHelper::GOLD, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    }

    InfoToolTipService& service = Get<InfoToolTipService>();
    // Null only until the constructor's body runs, which happens after these initialisers.
    RectTransform* target = nullptr;
    int displays = 0;
    int hides = 0;
};

// The checks bracket the hold without naming its length: nothing shows after 0.1 seconds, and the
// tooltip is there after 0.1 + 0.15 = 0.25. A hold made longer than that breaks the other timing
// tests as well.
TEST_F(InfoToolTipServiceTest, AHeldElementShowsItsTooltipAfterTheHoldAndHidesOnRelease)
{
    Press();
    RunSeconds(0.1);
    EXPECT_FALSE(ItemToolTipShown());
    EXPECT_EQ(displays, 0);

    RunSeconds(0.15);
    EXPECT_TRUE(ItemToolTipShown());
    EXPECT_EQ(displays, 1);

    service.HideInfoToolTip();
    RunFrames(1);
    EXPECT_FALSE(ItemToolTipShown());
    EXPECT_EQ(hides, 1);
}

TEST_F(InfoToolTipServiceTest, AReleaseBeforeTheHoldShowsNothing)
{
    Press();
    RunSeconds(0.1);
    service.HideInfoToolTip();
    // This takes the total to 0.6 seconds, far past the hold, so a timer that the release failed
    // to cancel would show up here.
    RunSeconds(0.5);
    EXPECT_FALSE(ItemToolTipShown());
    EXPECT_EQ(displays, 0);
    // The hide event comes even though nothing was displayed, so a listener cannot assume that
    // each hide follows a display.
    EXPECT_EQ(hides, 1);
}

// At the first check 0.25 seconds have passed since the first press, enough for a whole hold, but
// only 0.1 since the second. The tooltip shows once the second press has had its own 0.25 seconds,
// and a single display event proves that the first hold was dropped.
TEST_F(InfoToolTipServiceTest, AnotherPressDuringTheHoldStartsItAgain)
{
    Press();
    RunSeconds(0.15);
    Press();
    RunSeconds(0.1);
    EXPECT_FALSE(ItemToolTipShown());
    RunSeconds(0.15);
    EXPECT_TRUE(ItemToolTipShown());
    EXPECT_EQ(displays, 1);
}

TEST_F(InfoToolTipServiceTest, AChangeOfStateHidesTheShownTooltip)
{
    UseEmptyScenes();
    Press();
    RunSeconds(0.25);
    ASSERT_TRUE(ItemToolTipShown());

    States().ChangeState<CreditsState>();
    RunFrames(1);
    EXPECT_FALSE(ItemToolTipShown());
    // The test never calls HideInfoToolTip, so this event comes from the change of state itself.
    EXPECT_EQ(hides, 1);
}

/// An icon of gold.
class GoldIcon final : public Component, public IItemId
{
    DECLARE_TYPE(GoldIcon, Component);

public:
    uint32_t ItemId() const override { return ItemIdHelper::GOLD; }
};

TEST_F(InfoToolTipServiceTest, AHeldIconShowsItsItemsTooltipUntilItIsReleased)
{
    SceneObject& icon = target->Owner();
    icon.AddComponent<Image>();
    icon.AddComponent<GoldIcon>();
    auto& button = icon.AddComponent<HB_Button>();
    // The view goes on last, when the image, the item id and the button are already on the object.
    icon.AddComponent<InfoToolTipView>();

    // The press goes through the button's event instead of the service, so the test covers the
    // view's wiring: true starts the hold and false releases it. The item comes from GoldIcon, as
    // no id is passed here.
    button.onPress.Raise(true);
    RunSeconds(0.25);
    EXPECT_TRUE(ItemToolTipShown());

    button.onPress.Raise(false);
    RunFrames(1);
    EXPECT_FALSE(ItemToolTipShown());
    EXPECT_EQ(hides, 1);
}

TEST_F(InfoToolTipServiceTest, AnIdOfNothingPreparesNoTooltip)
{
    service.RequestDisplayItemToolTip(*target, 0, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    // Longer than the 0.25 seconds after which a real item's tooltip is up, so the zero count is
    // not just a hold still running.
    RunSeconds(0.3);
    EXPECT_EQ(displays, 0);
}

TEST_F(InfoToolTipServiceTest, TheCommanderExperienceCountsThePlayersExperience)
{
    Get<PlayerProgressionModel>().playerXp = 1234;
    Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Set(ItemIdHelper::GOLD, 7);
    // The experience is read from playerXp and not from the item stock, which has no entry for it
    // here. An item missing from the stock, like CASH below, counts as 0.
    EXPECT_EQ(ItemToolTip::OwnedQuantity(ItemIdHelper::COMMANDER_XP, nullptr), 1234);
    EXPECT_EQ(ItemToolTip::OwnedQuantity(ItemIdHelper::GOLD, nullptr), 7);
    EXPECT_EQ(ItemToolTip::OwnedQuantity(ItemIdHelper::CASH, nullptr), 0);
}

class AbilitiesToolTipTest : public InfoToolTipServiceTest
{
protected:
    static constexpr uint32_t SOLDIER = 77;

    AbilitiesToolTipTest()
    {
        TextTable texts = ReadSampleTexts();
        texts.Set("TEST_SHIELD_WALL", "Shield wall");
        texts.Set("TEST_SECOND_WIND", "Second wind");
        Get<LocalizationModel>().AddContent(texts);

        auto& unlockables = Get<UnlockablesConfigModel>().unlockablesByType;
        // The values 3 and 9 differ so that a swap of the active and the passive ability would
        // show in the rank texts.
        unlockables.Set(UnlockableType::ABILITY_ACTIVE_ONE, New<UnlockableConfig>())->value = 3;
        unlockables.Set(UnlockableType::ABILITY_PASSIVE_ONE, New<UnlockableConfig>())->value = 9;

        const auto soldier = New<SoldierConfig>();
        soldier->id = SOLDIER;
        // The order matters: the first ability fills the Active row and the second the Passive
        // one. The second path leads to no sprite, which exercises the fallback icon.
        soldier->abilityConfigs = {Ability("TEST_SHIELD_WALL", "UI/Icons/Star"),
                                   Ability("TEST_SECOND_WIND", "UI/Missing")};
        Get<SoldiersConfigModel>().soldiersById.Set(SOLDIER, soldier);
    }

    static Ref<AbilityConfig> Ability(std::string nameKey, std::string spritePath)
    {
        const auto ability = New<AbilityConfig>();
        ability->loc_name = std::move(nameKey);
        ability->spritePath = std::move(spritePath);
        return ability;
    }

    // Gives null while no abilities tooltip exists. Hidden ones are found too, since the tests
    // look at the widget before the hold has ended.
    static AbilitiesTooltipWidget* Widget()
    {
        for (const Ref<SceneObject>& root : Global<Scenes>().Persistent().Roots()) {
            if (auto* widget = root->GetComponentInChildren<AbilitiesTooltipWidget>(Inactive::INCLUDE)) {
                return widget;
            }
        }
        return nullptr;
    }

    struct Row
    {
        std::string name;
        std::string level;
        std::string icon;
    };

    // Reads a row as the player would see it, with an empty icon name when the image has no
    // sprite. It dereferences Widget() and the found children unchecked, so call it only after a
    // press has made the tooltip.
    static Row ShownRow(std::string_view card)
    {
        SceneObject& body = Widget()->contentRectTransform->Owner();
        SceneObject& row = *body.Find(card);
        SceneObject& ability = row.GetComponentInChildren<AbilityWidget>(Inactive::INCLUDE)->Owner();
        const Ref<Sprite>& icon = ability.Find("Icon")->GetComponent<Image>()->GetSprite();
        return {row.Find("Name")->GetComponent<Text>()->GetText(), row.Find("Cap")->GetComponent<Text>()->GetText(),
                icon ? icon->name : ""};
    }

    void PressSoldier(uint32_t soldierId)
    {
        service.RequestDisplayAbilitiesToolTip(*target, soldierId, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    }
};

TEST_F(AbilitiesToolTipTest, AHeldSoldierShowsBothAbilitiesWithTheirIconsAndUnlockRanks)
{
    // A progression with nothing filled in is enough for the names to appear; without an entry for
    // the soldier they stay empty, as the next test shows.
    auto progression = New<SoldierProgression>();
    Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Set(SOLDIER, progression);

    PressSoldier(SOLDIER);
    RunSeconds(0.1);
    ASSERT_NE(Widget(), nullptr);
    EXPECT_FALSE(Widget()->tooltipTransform->Owner().IsActiveSelf());

    RunSeconds(0.15);
    EXPECT_TRUE(Widget()->tooltipTransform->Owner().IsActiveSelf());
    EXPECT_EQ(displays, 1);

    const Row active = ShownRow("Active");
    EXPECT_EQ(active.name, "SHIELD WALL");
    EXPECT_EQ(active.level, "UNLOCKED AT RANK 3");
    EXPECT_EQ(active.icon, "Star");

    // An icon that cannot be loaded falls back to the generic one.
    const Row passive = ShownRow("Passive");
    EXPECT_EQ(passive.name, "SECOND WIND");
    EXPECT_EQ(passive.level, "UNLOCKED AT RANK 9");
    EXPECT_EQ(passive.icon, "AbilityIconActiveGeneric");
}

TEST_F(AbilitiesToolTipTest, ASoldierThePlayerHasNoProgressionForLeavesTheRowsEmpty)
{
    PressSoldier(SOLDIER);
    RunSeconds(0.25);
    EXPECT_EQ(ShownRow("Active").name, "");
    // The unlock rank does not depend on the player's progression, so it is shown even where the
    // name is empty.
    EXPECT_EQ(ShownRow("Active").level, "UNLOCKED AT RANK 3");
}

TEST_F(AbilitiesToolTipTest, AnAbilityCardOfASoldierNotOwnedDimsItsIconAndShowsTheLock)
{
    PressSoldier(SOLDIER);
    // No time has run since the press: the widget can be reached at once, although it only becomes
    // visible after the hold.
    SceneObject& card = *Widget()->contentRectTransform->Owner().Find("Active");
    SceneObject& ability = card.GetComponentInChildren<AbilityWidget>(Inactive::INCLUDE)->Owner();
    // The object switched on and off is the parent of Lock, not Lock itself, so its own active
    // flag is the one to read.
    SceneObject& lockMark = *card.Find("Icon")->FindDescendant("Lock")->Parent();
    auto& widget = *card.GetComponent<SoldierInfoSheetAbilityWidget>();
    const auto type = SoldierInfoSheetAbilityWidget::AbilityType::ACTIVE_ABILITY;

    widget.SetAbilityData(true, "Shield wall", true, nullptr, "", Color(1, 0, 0, 1), type);
    EXPECT_FLOAT_EQ(ability.Find("Icon")->GetComponent<Image>()->GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(ability.Find("Outline")->GetComponent<Image>()->GetColor().a, 0.4f);
    EXPECT_TRUE(lockMark.IsActiveSelf());

    // The same card is used again with the first argument turned to false, which proves that the
    // dimming and the lock are undone and not merely left unset.
    widget.SetAbilityData(false, "Shield wall", true, nullptr, "", Color(1, 0, 0, 1), type);
    EXPECT_FLOAT_EQ(ability.Find("Icon")->GetComponent<Image>()->GetColor().a, 1.0f);
    EXPECT_FALSE(lockMark.IsActiveSelf());
}

} // namespace
} // namespace Testing
