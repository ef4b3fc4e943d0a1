/*
 * Drives the tier line, the soldier portrait and the bonus icon on their own, without the game's
 * screens. The constructor mounts small shapes and templates, `Make` instantiates one of them by
 * name, and the tests call the widget's setters and read back colours, sprites, texts and
 * visibility. Each test keeps using one widget through several states, so a look or an id left
 * over from an earlier call makes it fail. A threshold of 0 stands for a tier that the bonus
 * doesn't have.
 */
#include "game/ui/deployment/bonuses/TeamBonusWidgets.h"
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/abilities/TeamBonusConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using enum TeamBonusTierStateEnum;

// Both colours are repeated as text in the templates below, the locked one as `colorToApply` and
// the own one as the image's colour, so they have to be changed together.
constexpr Color LOCKED_LOOK = Color::FromHex(0x405060);
constexpr Color OWN_LOOK = Color::FromHex(0xC0FFEE);

/// The team bonus widgets on small templates whose images can be told apart.
class TeamBonusWidgetsTest : public Testing::GameTest
{
protected:
    TeamBonusWidgetsTest()
    {
        UseEmptyScenes();
        // The shapes differ in their fill alone and are told apart by sprite name, which is the
        // file's name without its extension. The tier line lists three of them from Shape1, while
        // the icon lists four, with Shape0 in front for a bonus that has reached no tier.
        content.Mount({
            {"Shape0.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><path d="M0 0H4V4H0Z" fill="#000"/></svg>)"},
            {"Shape1.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><path d="M0 0H4V4H0Z" fill="#111"/></svg>)"},
            {"Shape2.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><path d="M0 0H4V4H0Z" fill="#222"/></svg>)"},
            {"Shape3.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><path d="M0 0H4V4H0Z" fill="#333"/></svg>)"},
            {"Tier.template.yaml", R"(
RectTransform:
TeamBonusTierDescriptionWidget:
  root: .
  swapMaterialBehaviour: Background
  threshold: Threshold
  thresholdBackGround: Background
  shortGlow: Glow
  tierDescription: Description
  factionBackground: [Shape1, Shape2, Shape3]
  traitBackground: [Shape1, Shape2, Shape3]
/Background:
  Image: {color: "#C0FFEE"}
  SwapColorMaterialBehaviour: {image: ., colorToApply: "#405060"}
/Threshold: {CustomText: {}}
/Glow: {Image: {}}
/Description: {CustomText: {}}
)"},
            {"Portrait.template.yaml", R"(
RectTransform:
TeamBonusSoldierPortraitWidget:
  portrait: Portrait
  swapMaterialBehaviour: Portrait
  button: .
  highlightSceneObject: Highlight
Image: {fillAmount: 0}
HB_BaseButton:
/Portrait:
  Image: {color: "#C0FFEE"}
  SwapColorMaterialBehaviour: {image: ., colorToApply: "#405060"}
/Highlight: {RectTransform: {}}
)"},
            {"Icon.template.yaml", R"(
RectTransform:
TeamBonusIconWidget:
  root: .
  iconImage: Icon
  backgroundImage: Background
  badgeImage: Badge
  shortGlowImage: Glow
  wideGlowImage: Glow
  topText: Count
  bottomText: Thresholds
  button: .
  factionBackground: [Shape0, Shape1, Shape2, Shape3]
  traitBackground: [Shape0, Shape1, Shape2, Shape3]
  badgeBackground: [Shape0, Shape1, Shape2, Shape3]
Image: {fillAmount: 0}
HB_BaseButton:
/Icon: {Image: {}}
/Background: {Image: {}}
/Badge: {Image: {}}
/Glow: {Image: {}}
/Count: {CustomText: {}}
/Thresholds: {CustomText: {}}
)"},
        });
    }

    // `T` has to sit on the template's root object, since the component is asked of the
    // instantiated object itself.
    template <class T>
    static T& Make(std::string_view name)
    {
        return Instantiate(*Resources::Require<Template>(name)).RequireComponent<T>();
    }

    // Only the first two tiers get a description, with markup in it so that a test can see whether
    // the tags are kept. The id 77 is what a click on the icon is expected to report.
    static Ref<TeamBonusConfig> Bonus(int t1, int t2, int t3)
    {
        auto bonus = New<TeamBonusConfig>();
        bonus->idCrc = 77;
        bonus->bonusType = TeamBonusType::FACTION;
        bonus->t1Threshold = t1;
        bonus->t2Threshold = t2;
        bonus->t3Threshold = t3;
        bonus->locT1Description = "<b>+8%</b> health";
        bonus->locT2Description = "<b>+14%</b> health";
        return bonus;
    }

    static std::string SpriteName(SceneObject& object)
    {
        const Ref<Sprite>& sprite = object.RequireComponent<Image>().GetSprite();
        // An image without a sprite gives an empty name, so the comparison fails with a readable
        // message instead of dereferencing null.
        return sprite ? sprite->name : "";
    }

    static Color ColorOf(SceneObject& object) { return object.RequireComponent<Image>().GetColor(); }

    // A model of the fixture's own, which the tests pass on without filling it.
    SoldiersConfigModel soldiers;
    Testing::ScratchContent content;
};

TEST_F(TeamBonusWidgetsTest, ATierLineTakesTheLockedLookOnlyWhileItIsLocked)
{
    auto& line = Make<TeamBonusTierDescriptionWidget>("Tier");
    SceneObject& background = *line.Owner().Find("Background");
    CustomText& description = line.Owner().Find("Description")->RequireComponent<CustomText>();
    const Ref<TeamBonusConfig> bonus = Bonus(2, 3, 4);

    // Tier 2's description is `<b>+14%</b> health`; a locked line is expected to drop the tags,
    // which leaves `+14% health` at the end.
    line.SetTierDescription(2, *bonus, soldiers, Disactivated);
    EXPECT_EQ(ColorOf(background), LOCKED_LOOK);
    // The keys have no text here, so the key itself is shown.
    EXPECT_TRUE(description.GetText().ends_with(" +14% health")) << description.GetText();
    EXPECT_EQ(description.GetColor(), CustomColorHelper::LOCKED_BLUE_02);

    // The same line, reused for a tier that is reached, gets its own look back and keeps the markup.
    line.SetTierDescription(1, *bonus, soldiers, Highligted);
    // The own colour is the one that the image had in the template, so the swap made by the call
    // before has to be undone.
    EXPECT_EQ(ColorOf(background), OWN_LOOK);
    EXPECT_TRUE(description.GetText().ends_with(" <b>+8%</b> health")) << description.GetText();
    EXPECT_EQ(description.GetColor(), CustomColorHelper::PUR_WHITE);
    EXPECT_TRUE(line.Owner().IsActiveSelf());

    // A tier that the bonus lacks hides the line, which still takes the locked look.
    line.SetTierDescription(3, *Bonus(2, 3, 0), soldiers, Disactivated);
    EXPECT_FALSE(line.Owner().IsActiveSelf());
    // The line had its own look just before, so this shows that the state is applied even though
    // the line is hidden.
    EXPECT_EQ(ColorOf(background), LOCKED_LOOK);
}

TEST_F(TeamBonusWidgetsTest, APortraitTakesTheLockedLookOnlyForASoldierWhoDoesNotCount)
{
    auto& portrait = Make<TeamBonusSoldierPortraitWidget>("Portrait");
    SceneObject& image = *portrait.Owner().Find("Portrait");
    std::vector<uint32_t> pressed;
    // The callback hears of both presses and releases; releases are filtered out, so `pressed`
    // holds one id for each press reported.
    portrait.onPortraitPressed.Bind({&portrait, [&](bool isPressed, uint32_t id, TeamBonusSoldierPortraitWidget*) {
                                         if (isPressed) {
                                             pressed.push_back(id);
                                         }
                                     }});

    // The soldier who doesn't count comes first, so the second call has to bring the own colour
    // back and not merely leave it alone.
    portrait.SetPortrait(11, nullptr, false);
    EXPECT_EQ(ColorOf(image), LOCKED_LOOK);
    EXPECT_FALSE(portrait.Owner().Find("Highlight")->IsActiveSelf());
    portrait.SetPortrait(12, nullptr, true);
    EXPECT_EQ(ColorOf(image), OWN_LOOK);
    EXPECT_TRUE(portrait.Owner().Find("Highlight")->IsActiveSelf());

    portrait.Owner().RequireComponent<HB_BaseButton>().Press(true);
    // Clearing must also forget the soldier: the same press right after it may report nothing.
    portrait.ClearPortrait();
    portrait.Owner().RequireComponent<HB_BaseButton>().Press(true);
    // The single 12 shows that the later soldier replaced 11 and that the press after clearing
    // wasn't reported.
    EXPECT_EQ(pressed, std::vector<uint32_t>{12});
    EXPECT_FALSE(portrait.Owner().IsActiveSelf());
}

TEST_F(TeamBonusWidgetsTest, AnIconTakesTheColourOfItsTierAmongTheTiersThatTheBonusHas)
{
    struct Case
    {
        int t2;
        int t3;
        int tier;
        const char* shape;
    };
    // The highest tier that a bonus has takes Shape3 and lower ones count down from it. With t2 3
    // and t3 0 there are two tiers, so tier 1 takes Shape2 and tier 2 takes Shape3; with three
    // tiers, tier 2 takes Shape2. Tier 0 takes Shape0.
    const Case cases[] = {
        {0, 0, 1, "Shape3"}, {3, 0, 1, "Shape2"}, {3, 0, 2, "Shape3"}, {3, 4, 2, "Shape2"}, {3, 4, 0, "Shape0"},
    };
    auto& icon = Make<TeamBonusIconWidget>("Icon");
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "t2 " << test.t2 << ", t3 " << test.t3 << ", tier " << test.tier);
        // The second argument stays 2 even where tier 2 starts at 3, so the expected shape follows
        // the tier passed in and isn't worked out from the thresholds reached.
        icon.SetBonus(*Bonus(2, test.t2, test.t3), 2, test.tier);
        EXPECT_EQ(SpriteName(*icon.Owner().Find("Background")), test.shape);
        EXPECT_EQ(SpriteName(*icon.Owner().Find("Badge")), test.shape);
    }
}

TEST_F(TeamBonusWidgetsTest, TheThresholdsReachedTakeTheColourOfTheTierReachedAndAnEmptyIconSaysNothing)
{
    auto& icon = Make<TeamBonusIconWidget>("Icon");
    const Ref<TeamBonusConfig> bonus = Bonus(2, 4, 6);
    const std::string color = CustomColorHelper::GetTeamBonusTierColor(2).ToHtmlRgba();
    // Both reached thresholds carry the colour of tier 2, the first one too, and each has tags of
    // its own; the 6 that isn't reached stays plain.
    EXPECT_EQ(icon.FormatThresholds(*bonus, 2), "<color=#" + color + ">2</color>/<color=#" + color + ">4</color>/6");
    EXPECT_EQ(icon.FormatThresholds(*bonus, 0), "2/4/6");
    // Tiers that the bonus lacks are left out together with their slashes, so this doesn't read
    // 3/0/0.
    EXPECT_EQ(icon.FormatThresholds(*Bonus(3, 0, 0), 0), "3");

    std::vector<std::pair<uint32_t, int>> clicks;
    icon.bonusIconClicked.Bind({&icon, [&](uint32_t id, int tier) { clicks.emplace_back(id, tier); }});
    // With thresholds 2/4/6, 4 is just enough for tier 2, so the arguments agree with each other.
    icon.SetBonus(*bonus, 4, 2);
    icon.Owner().RequireComponent<HB_BaseButton>().Click();
    icon.ClearBonus();
    EXPECT_FALSE(icon.HasBonus());
    EXPECT_FALSE(icon.Owner().IsActiveSelf());
    // The button is clicked again although the icon is hidden, to show that a cleared icon passes
    // no click on; the list below therefore still holds one entry, the id 77 with tier 2.
    icon.Owner().RequireComponent<HB_BaseButton>().Click();
    EXPECT_EQ(clicks, (std::vector<std::pair<uint32_t, int>>{{77, 2}}));
}

} // namespace
} // namespace Halberd
